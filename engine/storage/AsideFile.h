#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Moves a damaged file out of the way so that its content stays available for recovery:
// `path` becomes `path.corrupt-N` with the smallest N for which no such file exists yet, so an
// earlier copy is never overwritten. Companion files (for example the "-wal" and "-shm" files
// of a database) named `path + suffix` move along to `path.corrupt-N + suffix`.
// Returns the new path, or nothing when the main file could not be moved.
std::optional<std::string> MoveFileAside(const std::string& path,
                                         const std::vector<std::string>& companionSuffixes = {});

// As MoveFileAside, but the file stays where it is: a copy of it is kept as `path.corrupt-N`
// (for a file that is still read in part and will be rewritten). Returns the copy's path.
std::optional<std::string> CopyFileAside(const std::string& path);

}  // namespace engine
