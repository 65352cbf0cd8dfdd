#pragma once
#include <string>

namespace engine {

// Whether files can be made in `folder`: false on a read-only file system and, for users other
// than root, without write permission. Checked once when a store opens, so that a folder that
// can only be read is read and not taken for a damaged one.
bool IsFolderWritable(const std::string& folder);

}  // namespace engine
