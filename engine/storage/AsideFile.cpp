/*
 * Keeps a damaged file under a free numbered name, either by renaming it or by copying it. Both
 * ways first search for a name that is free together with its companions' names, then act on the
 * main file, and log and return nothing if that fails. The search and the move are separate steps,
 * so the chosen name isn't reserved in between.
 */
#include "engine/storage/AsideFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// symlink_status doesn't follow links, so a dangling link counts as taken; so does a path whose
// check fails.
bool PathTaken(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

void MoveCompanion(const std::string& from, const std::string& to) {
    if (!PathTaken(from)) {
        return;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        // Left in place it would be taken for part of the new file.
        Log::Warning("Could not move " + from + " to " + to + ": " + std::strerror(errno) +
                     "; removing it.");
        std::remove(from.c_str());
    }
}

std::optional<std::string> FreeAsideName(const std::string& path,
                                         const std::vector<std::string>& companionSuffixes) {
    // A bounded search: thousands of earlier copies mean something else is wrong.
    for (int n = 1; n <= 10000; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        bool taken = PathTaken(candidate);
        for (const auto& suffix : companionSuffixes) {
            // A stale companion blocks the number too, since rename would replace it on POSIX
            // systems.
            taken = taken || PathTaken(candidate + suffix);
        }
        if (!taken) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MoveFileAside(const std::string& path,
                                         const std::vector<std::string>& companionSuffixes) {
    auto aside = FreeAsideName(path, companionSuffixes);
    if (!aside) {
        Log::Error("Too many earlier copies of the damaged file " + path +
                   "; it was left in place.");
        return std::nullopt;
    }
    if (std::rename(path.c_str(), aside->c_str()) != 0) {
        Log::Error("Could not move the damaged file " + path + " to " + *aside + ": " +
                   std::strerror(errno) + ".");
        return std::nullopt;
    }
    // Companions follow only after the main file has moved; had that failed, they would still be
    // beside it.
    for (const auto& suffix : companionSuffixes) {
        MoveCompanion(path + suffix, *aside + suffix);
    }
    return aside;
}

std::optional<std::string> CopyFileAside(const std::string& path) {
    auto aside = FreeAsideName(path, {});
    if (!aside) {
        Log::Error("Too many earlier copies of the damaged file " + path + "; no copy was kept.");
        return std::nullopt;
    }
    std::error_code error;
    // With copy_options::none an existing target is an error and isn't overwritten.
    std::filesystem::copy_file(path, *aside, std::filesystem::copy_options::none, error);
    if (error) {
        Log::Error("Could not keep a copy of the damaged file " + path + " as " + *aside + ": " +
                   error.message() + ".");
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
