#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Save files: one file per identifier directly in one folder, at folder + "/" + identifier,
// no extension. A write replaces the whole file atomically (temporary file in the same folder,
// flushed to disk, renamed over the old one, folder flushed), so a crash at any moment leaves
// either the old or the new content. A file whose content cannot be read is logged, kept
// aside as "<identifier>.corrupt-N" for recovery, and read as nothing.
//
// Identifiers come from code but are checked like outside input: not empty, at most 200 bytes
// of valid UTF-8, no '/', '\' or control characters, not starting with '.' (names starting
// with '.' are this store's temporary files), and not containing "..". A bad identifier is
// logged and the call does nothing.
class SaveFileStore {
  public:
    // Creates the folder when missing. Temporary files left by an interrupted write are
    // removed.
    explicit SaveFileStore(std::string folder);

    static bool IsValidIdentifier(std::string_view identifier);

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view identifier) const;

    // Replaces the file's content. Text that is not valid UTF-8 is refused. False (logged)
    // when the identifier is bad or the file could not be written; the old content then stays.
    bool Write(std::string_view identifier, std::string_view text);
    // Writes the compact save-file form (SaveJson) of the value.
    bool WriteJson(std::string_view identifier, const nlohmann::ordered_json& value);

    // The file's text; nothing when it is missing, the identifier is bad, the file cannot be
    // opened, or its content is not UTF-8 (that file is moved aside).
    std::optional<std::string> Read(std::string_view identifier);
    // As Read, and the text must parse as JSON; a file that does not is moved aside too.
    std::optional<nlohmann::ordered_json> ReadJson(std::string_view identifier);

    // True for a regular file (also through a link). Something else in the file's place (a
    // folder, a named pipe, a link to nothing) is logged once and reads as missing.
    bool Exists(std::string_view identifier) const;

    // False when the folder cannot be written (a read-only file system or no permission):
    // files are still read, writes are refused and only the first refusal is logged.
    bool IsWritable() const { return _writable; }
    // Files replaced so far, and writes that failed (the old content stayed each time).
    int WritesDone() const { return _writesDone; }
    int WritesFailed() const { return _writesFailed; }
    // True when no file is left under that identifier (also when there was none).
    bool Delete(std::string_view identifier);

  private:
    bool CheckIdentifier(std::string_view identifier, const char* operation) const;
    void MoveAside(const std::string& path, const std::string& reason);
    void RemoveLeftoverTemporaryFiles();
    bool SyncFolder() const;
    // Logs (once per path) what stands at the path when it is not a file; false when nothing
    // or a regular file is there.
    bool ReportNotAFile(const std::string& path) const;

    std::string _folder;
    bool _writable = true;
    int _writesDone = 0;
    int _writesFailed = 0;
    mutable std::set<std::string> _reportedNotAFile;
};

}  // namespace engine
