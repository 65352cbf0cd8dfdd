#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Reads a whole file into `out` (bytes or text, unchanged). False when it cannot be opened or
// read; `out` is then empty. The one way the engine and the executable read a file at once.
bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out);
bool ReadFile(const std::filesystem::path& path, std::string& out);

}  // namespace engine
