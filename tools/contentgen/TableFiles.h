#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace contentgen {

// Reads and parses one JSON file; throws std::runtime_error naming the file when it cannot.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

// Copies every hand-written table under `from` to the same relative path under `to`, so that a
// table at content/Json/ListName.json is the resource "Json/ListName". JSON files are parsed
// first: a broken table fails the build instead of the game. Hidden files are skipped.
void CopyTables(const std::filesystem::path& from, const std::filesystem::path& to);

// The names of a "Json/ListName" table ({"listName": [{"name": ...}, ...]}), in order. Entries
// are matched to leaderboard rows by position, so a malformed entry is an error, not skipped.
std::vector<std::string> ReadNameList(const nlohmann::json& table);

// The number of profile pictures of a "Json/ListAvatar" table ({"listAvatar": [path, ...]}).
int ReadAvatarCount(const nlohmann::json& table);

// Writes text to a file, creating its folder; throws std::runtime_error when it cannot.
void WriteTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace contentgen
