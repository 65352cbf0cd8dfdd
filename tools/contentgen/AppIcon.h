#pragma once
#include <filesystem>
#include <vector>

namespace contentgen {

// The edge lengths of the launcher icon, the sizes desktops look up in the hicolor theme.
const std::vector<int>& AppIconSizes();

// Draws the launcher icon at every size into dir/hicolor/NxN/apps/sweetduo.png. Each size is
// drawn from the vectors rather than scaled down, so the small ones stay sharp.
void GenerateAppIcons(const std::filesystem::path& dir);

}  // namespace contentgen
