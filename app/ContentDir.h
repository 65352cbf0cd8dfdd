#pragma once
#include <filesystem>

namespace app {

// Where the game's content is when the command line names no folder: beside the executable in
// a build folder, else in the data folder of the prefix it was installed to
// (PREFIX/bin/sweetduo reads PREFIX/share/sweetduo). When neither exists the build folder's
// place is returned, so the message about the missing folder names the usual one.
std::filesystem::path DefaultContentDir(const std::filesystem::path& executableDir);

}  // namespace app
