#include "engine/storage/AsideFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool PathTaken(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::optional<std::string> MoveFileAside(const std::string& path,
                                         const std::vector<std::string>& companionSuffixes) {
    // A bounded search: thousands of earlier copies mean something else is wrong.
    for (int n = 1; n <= 10000; ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        bool taken = PathTaken(candidate);
        for (const auto& suffix : companionSuffixes) taken = taken || PathTaken(candidate + suffix);
        if (taken) continue;

        if (std::rename(path.c_str(), candidate.c_str()) != 0) {
            Log::Error("Could not move the damaged file " + path + " to " + candidate + ": " +
                       std::strerror(errno) + ".");
            return std::nullopt;
        }
        for (const auto& suffix : companionSuffixes) {
            const std::string from = path + suffix;
            if (!PathTaken(from)) continue;
            const std::string to = candidate + suffix;
            if (std::rename(from.c_str(), to.c_str()) != 0) {
                Log::Warning("Could not move " + from + " to " + to + ": " +
                             std::strerror(errno) + "; removing it.");
                std::remove(from.c_str());
            }
        }
        return candidate;
    }
    Log::Error("Too many earlier copies of the damaged file " + path + "; it was left in place.");
    return std::nullopt;
}

}  // namespace engine
