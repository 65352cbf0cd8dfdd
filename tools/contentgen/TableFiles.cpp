/*
 * Loads, checks and copies JSON tables, and writes generated text. ReadJsonFile does the parsing:
 * CopyTables calls it purely as a check and drops the result, while the two list readers work on
 * an already parsed document. They test its shape before reading, so a wrong table ends in a
 * std::runtime_error that says what is lacking.
 */
#include "tools/contentgen/TableFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace contentgen {

namespace fs = std::filesystem;

nlohmann::json ReadJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read table " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error("table " + file.string() + " is not valid JSON: " + e.what());
    }
}

void CopyTables(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from)) {
        throw std::runtime_error("no table folder " + from.string());
    }
    // Directory order is unspecified, so the paths are gathered and sorted first; with several
    // broken tables, the same one is then reported on each run.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            if (it->is_directory()) {
                // Skipping the folder's own entry is not enough: the walk would still enter it and
                // find files without a leading dot.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file()) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Checking and copying alternate, so tables sorted before a broken one are already in
        // place when this throws. The extension must match exactly, lower case included.
        if (file.extension() == ".json") {
            ReadJsonFile(file);
        }
        const fs::path target = to / fs::relative(file, from);
        fs::create_directories(target.parent_path());
        fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    }
}

std::vector<std::string> ReadNameList(const nlohmann::json& table) {
    if (!table.is_object() || !table.contains("listName") || !table["listName"].is_array()) {
        throw std::runtime_error("the name list has no array \"listName\"");
    }
    std::vector<std::string> names;
    for (const nlohmann::json& entry : table["listName"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get_ref<const std::string&>().empty()) {
            // Each good entry has added one name, so the size is the zero-based index of the bad
            // one: a faulty third entry is reported as 2.
            throw std::runtime_error("name list entry " + std::to_string(names.size()) +
                                     " has no name");
        }
        names.push_back(entry["name"].get<std::string>());
    }
    return names;
}

int ReadAvatarCount(const nlohmann::json& table) {
    if (!table.is_object() || !table.contains("listAvatar") || !table["listAvatar"].is_array()) {
        throw std::runtime_error("the avatar list has no array \"listAvatar\"");
    }
    // Entries are counted without being examined, and an empty array gives 0.
    return static_cast<int>(table["listAvatar"].size());
}

void WriteTextFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace contentgen
