#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalendarClock.h"

// Names of exported pictures. New pictures are "Photo-yyyyMMdd-HHmmss.png", so that a folder
// sorted by name is sorted by date; pictures exported by earlier versions are named
// "Photo" + ddMMyyyyHHmmss + ".png" and are still read. Either form may carry the "_N" the album
// adds to a second picture of the same second.
namespace PhotoName {

std::string Make(const engine::DateTime& when);
// The moment a picture's name records, for both forms; nothing for any other file name or a
// date that does not exist.
std::optional<engine::DateTime> Read(std::string_view fileName);

// Leaves the newest `keep` pictures in `folder` (by the dates of their names, both forms, the
// name breaking ties) and removes the older ones; files whose names are no picture's are never
// touched. The number of files removed.
size_t KeepNewest(const std::filesystem::path& folder, size_t keep);

}  // namespace PhotoName
