#include "app/ContentDir.h"

#include <system_error>

// The install rules set this from the prefix's layout; bin/ and share/ by default.
#ifndef SWEET_INSTALLED_CONTENT
#define SWEET_INSTALLED_CONTENT "../share/sweetduo"
#endif

namespace app {

std::filesystem::path DefaultContentDir(const std::filesystem::path& executableDir) {
    std::filesystem::path beside = executableDir / "content";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    std::filesystem::path installed = (executableDir / SWEET_INSTALLED_CONTENT).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return beside;
}

}  // namespace app
