/*
 * Gives each storage test its own folder on the real disk, with helpers that read and write raw
 * bytes without going through the code under test. The folder lives exactly as long as the
 * TempFolder object.
 */
#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace storage_test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sweet-storage-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // path is valid only after the call succeeds.
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed cleanup through it instead of throwing a
        // filesystem error out of the destructor.
        std::error_code error;
        if (!_path.empty()) {
            std::filesystem::remove_all(_path, error);
        }
    }
    // A copy would share the path, and the first one destroyed would delete the folder under the
    // other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Lists one level only, hidden entries and subfolders included.
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::string _path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace storage_test
