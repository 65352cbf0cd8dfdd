/*
 * Starts an external program to show a folder and keeps its process id until the child is reaped,
 * so that finished children don't pile up as zombies. The recording variant starts nothing and
 * returns a preset result.
 */
#include "engine/platform/FolderOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

SpawnFolderOpener::~SpawnFolderOpener() {
    ReapFinished();
}

std::vector<std::string> SpawnFolderOpener::Arguments(const std::filesystem::path& folder) const {
    return {_program, folder.string()};
}

bool SpawnFolderOpener::Open(const std::filesystem::path& folder) {
    ReapFinished();
    if (folder.empty()) {
        Log::Warning("There is no folder to open.");
        return false;
    }
    std::vector<std::string> arguments = Arguments(folder);
    // These pointers aim into the strings of arguments, which must stay alive and unchanged until
    // the spawn call; the closing null marks the end of the list.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns its error number directly, so errno is not consulted.
    const int error =
        posix_spawnp(&child, _program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("Could not start " + _program + " to open " + folder.string() + " (" +
                     std::strerror(error) + ").");
        return false;
    }
    _children.push_back(child);
    Log::Info("Opening the folder " + folder.string() + " with " + _program + ".");
    return true;
}

void SpawnFolderOpener::ReapFinished() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, which keeps it in the list.
        const pid_t done = waitpid(child, &status, WNOHANG);
        // Done, or no longer ours to wait for (ECHILD).
        return done == child || done < 0;
    });
}

void SpawnFolderOpener::WaitForChildren() {
    for (pid_t child : _children) {
        int status = 0;
        // A signal can interrupt the wait, so EINTR tries again; any other error moves on.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    _children.clear();
}

bool RecordingFolderOpener::Open(const std::filesystem::path& folder) {
    opened.push_back(folder);
    Log::Info("Folder to open (no desktop here, nothing started): " + folder.string());
    return succeed;
}

}  // namespace engine
