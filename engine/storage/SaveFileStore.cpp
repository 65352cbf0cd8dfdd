/*
 * Reads, writes and deletes save files in one folder, each named by an identifier that is checked
 * before it becomes part of a path. Writing goes through a temporary file that is flushed and then
 * renamed over the target, so a failure before the rename leaves the old content in place. Reading
 * rejects anything but a regular file of limited size holding UTF-8 text; oversized, non-UTF-8 or
 * unparsable files are moved aside and read as absent. The constructor settles whether the folder
 * can be written, which Write() depends on, and clears temporary files from interrupted saves.
 */
#include "engine/storage/SaveFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AsideFile.h"
#include "engine/storage/FolderAccess.h"
#include "engine/storage/SaveJson.h"
#include "engine/storage/Utf8.h"

namespace engine {
namespace {

// Leaves room for the temporary name, which adds a dot, the five-character marker and six random
// characters: 200 + 12 = 212 bytes, below the usual limit of 255 for a file name.
constexpr std::size_t kMaxIdentifierBytes = 200;
constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;  // the XXXXXX of mkstemp
// Far above any real save file; anything larger is not ours and is not read into memory.
constexpr off_t kMaxFileBytes = off_t{64} * 1024 * 1024;

std::string ErrnoText() {
    // Has to be called right after the failing call, since later library calls may overwrite
    // errno.
    return std::strerror(errno);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// What stands at a save file's place when it is not a file that can be read: nothing when
// the place is empty or holds a regular file (directly or through a link).
std::optional<std::string> NotAFile(const std::string& path) {
    struct stat link {};
    // lstat looks at the link itself, which is what allows links to be told apart here. A failure
    // is taken as an empty place.
    if (::lstat(path.c_str(), &link) != 0 || S_ISREG(link.st_mode)) {
        return std::nullopt;
    }
    if (!S_ISLNK(link.st_mode)) {
        return KindOf(link.st_mode);
    }
    struct stat target {};
    // stat follows the link, so it fails when the target is missing or the links form a loop;
    // errno says which.
    if (::stat(path.c_str(), &target) != 0) {
        return "a link to nothing (" + ErrnoText() + ")";
    }
    if (S_ISREG(target.st_mode)) {
        return std::nullopt;
    }
    return std::string("a link to ") + KindOf(target.st_mode);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    bool Close() {
        if (_fd < 0) {
            return true;
        }
        // The descriptor is forgotten even when close fails, because its number may already be
        // reused and a second close could hit another file. Write() needs the result; the
        // destructor ignores it.
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0;
    }

  private:
    int _fd;
};

bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may accept less than asked. If 4096 of 10000 bytes are taken, the pointer advances
        // by 4096 and the loop continues with 5904. An interruption by a signal before any byte
        // was written is simply retried.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, std::string& out) {
    struct stat info {};
    // The size is just a hint to avoid reallocations. The loop reads until the end of the file, so
    // a size that is wrong or changes does no harm. After a failure, out may hold part of the
    // content.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        out.reserve(static_cast<size_t>(info.st_size));
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

SaveFileStore::SaveFileStore(std::string folder) : _folder(std::move(folder)) {
    // "saves//" becomes "saves", while "/" alone keeps its slash and stays the root folder.
    while (_folder.size() > 1 && _folder.back() == '/') {
        _folder.pop_back();
    }
    if (_folder.empty()) {
        _folder.push_back('.');  // the current folder
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        Log::Error("Could not create the save folder " + _folder + ": " + error.message() + ".");
        return;
    }
    _writable = IsFolderWritable(_folder);
    if (_writable) {
        RemoveLeftoverTemporaryFiles();
    }
}

bool SaveFileStore::IsValidIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > kMaxIdentifierBytes) {
        return false;
    }
    // Temporary files start with a dot, so this also keeps an identifier from naming one of them.
    if (identifier.front() == '.') {
        return false;
    }
    if (identifier.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : identifier) {
        // Where char is signed, the byte 0xC3 would be -61 and fall below 0x20, so accented
        // letters would be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return IsValidUtf8(identifier);
}

std::string SaveFileStore::PathOf(std::string_view identifier) const {
    // Does no checking of its own; its callers have had the identifier validated by then.
    std::string path = _folder;
    path += '/';
    path += identifier;
    return path;
}

bool SaveFileStore::CheckIdentifier(std::string_view identifier, const char* operation) const {
    if (IsValidIdentifier(identifier)) {
        return true;
    }
    // Quoted through JSON so that control characters or bad bytes cannot garble the log.
    Log::Error(std::string("Refused to ") + operation + " the save file " +
               nlohmann::json(std::string(identifier))
                   .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
               ": not a valid save identifier.");
    return false;
}

bool SaveFileStore::Write(std::string_view identifier, std::string_view text) {
    if (!CheckIdentifier(identifier, "write")) {
        return false;
    }
    const std::string path = PathOf(identifier);
    if (!IsValidUtf8(text)) {
        Log::Error("Refused to write the save file " + path + ": the text is not valid UTF-8.");
        return false;
    }
    if (!_writable) {
        // Said once: the folder was found read-only when the store opened.
        if (_writesFailed++ == 0) {
            Log::Info("The save folder " + _folder +
                      " cannot be written; no save file is written this run.");
        }
        return false;
    }

    // Placed in the same folder because rename cannot cross file systems. For "slot1" the template
    // is ".slot1.tmp-XXXXXX", and mkostemp fills in the last six characters in place, so tempPath
    // then holds the real name.
    std::string tempPath = _folder + "/." + std::string(identifier) + std::string(kTempMarker) +
                           std::string(kTempRandomChars, 'X');
    FileDescriptor file(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        ++_writesFailed;
        Log::Error("Could not create a temporary file for the save file " + path + ": " +
                   ErrnoText() + "; its old content is kept.");
        return false;
    }
    auto fail = [&](const char* step) {
        // Saved first, because closing and unlinking can both change errno. The lambda returns
        // false so that each step below can leave with it directly.
        const std::string reason = ErrnoText();
        file.Close();
        ::unlink(tempPath.c_str());
        ++_writesFailed;
        Log::Error("Could not write the save file " + path + " (" + step + "): " + reason +
                   "; its old content is kept.");
        return false;
    };
    // mkstemp makes the file private (0600); save files get the usual permissions.
    if (::fchmod(file.Get(), 0644) != 0) {
        return fail("permissions");
    }
    if (!WriteAll(file.Get(), text)) {
        return fail("write");
    }
    // Must come before the rename: otherwise a power cut could leave the new name in place with
    // its content not yet on disk.
    if (::fsync(file.Get()) != 0) {
        return fail("flush");
    }
    // Closed explicitly because some file systems report a failed write only at this point, while
    // the old file is still untouched.
    if (!file.Close()) {
        return fail("close");
    }
    // Replaces the target in one step, so anyone opening the path gets either the complete old
    // file or the complete new one.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        return fail("rename");
    }
    ++_writesDone;
    if (!SyncFolder()) {
        // The new content is in place; only its survival of a power cut is in doubt.
        Log::Warning("Could not flush the save folder " + _folder + " after writing " + path +
                     ": " + ErrnoText() + ".");
    }
    return true;
}

bool SaveFileStore::WriteJson(std::string_view identifier, const nlohmann::ordered_json& value) {
    // Write() checks again, but testing here saves turning the value into text for a refused
    // identifier.
    if (!CheckIdentifier(identifier, "write")) {
        return false;
    }
    return Write(identifier, SaveJson::Write(value));
}

std::optional<std::string> SaveFileStore::Read(std::string_view identifier) {
    if (!CheckIdentifier(identifier, "read")) {
        return std::nullopt;
    }
    const std::string path = PathOf(identifier);
    // Not blocking: a named pipe in the file's place would otherwise wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        // A missing save is normal and stays silent. A link to nothing gives ENOENT too, and
        // ReportNotAFile() picks that case out.
        if (errno == ENOENT) {
            ReportNotAFile(path);
        } else {
            Log::Error("Could not open the save file " + path + ": " + ErrnoText() + ".");
        }
        return std::nullopt;
    }
    struct stat info {};
    // A folder can be opened for reading and a pipe opens without waiting, so the kind is checked
    // on the open descriptor, the same object that would then be read.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (!ReportNotAFile(path)) {
            Log::Error("The save file " + path + " is not a regular file; read as empty.");
        }
        return std::nullopt;
    }
    // The limit is 64 * 1024 * 1024 = 67108864 bytes; a file of exactly that size is still read.
    if (info.st_size > kMaxFileBytes) {
        file.Close();
        MoveAside(path,
                  "it is larger than any save file (" + std::to_string(info.st_size) + " bytes)");
        return std::nullopt;
    }
    std::string text;
    if (!ReadAll(file.Get(), text)) {
        // An I/O error says nothing about the content, so the file is left in place and can be
        // tried again later.
        Log::Error("Could not read the save file " + path + ": " + ErrnoText() + ".");
        return std::nullopt;
    }
    file.Close();
    if (!IsValidUtf8(text)) {
        MoveAside(path, "it is not UTF-8 text");
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::ordered_json> SaveFileStore::ReadJson(std::string_view identifier) {
    auto text = Read(identifier);
    if (!text) {
        return std::nullopt;
    }
    std::string error;
    auto value = SaveJson::Parse(*text, &error);
    // Reached just for text that Read() accepted, so a missing file returns above without being
    // moved.
    if (!value) {
        MoveAside(PathOf(identifier), "it is not valid JSON (" + error + ")");
        return std::nullopt;
    }
    return value;
}

bool SaveFileStore::Exists(std::string_view identifier) const {
    if (!CheckIdentifier(identifier, "look up")) {
        return false;
    }
    const std::string path = PathOf(identifier);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        return true;
    }
    ReportNotAFile(path);
    return false;
}

bool SaveFileStore::ReportNotAFile(const std::string& path) const {
    const std::optional<std::string> kind = NotAFile(path);
    if (!kind) {
        return false;
    }
    // insert reports whether the path is new, so repeated reads and lookups log each path once.
    if (_reportedNotAFile.insert(path).second) {
        Log::Error("The save file " + path + " is " + *kind +
                   ", not a file: it is read as missing and left as it is.");
    }
    return true;
}

bool SaveFileStore::Delete(std::string_view identifier) {
    if (!CheckIdentifier(identifier, "delete")) {
        return false;
    }
    const std::string path = PathOf(identifier);
    if (::unlink(path.c_str()) != 0) {
        // The file being gone is what was asked for, so deleting an absent file succeeds.
        if (errno == ENOENT) {
            return true;
        }
        Log::Error("Could not delete the save file " + path + ": " + ErrnoText() + ".");
        return false;
    }
    // The result is not used: the file is already gone from the folder, and only whether that
    // outlasts a power cut is open.
    SyncFolder();
    return true;
}

void SaveFileStore::MoveAside(const std::string& path, const std::string& reason) {
    if (auto aside = MoveFileAside(path)) {
        Log::Warning("The save file " + path + " is unreadable: " + reason + ". Kept it as " +
                     *aside + " and read it as empty.");
    } else {
        Log::Warning("The save file " + path + " is unreadable: " + reason + ". Read it as empty.");
    }
}

void SaveFileStore::RemoveLeftoverTemporaryFiles() {
    std::error_code error;
    std::filesystem::directory_iterator it(_folder, error);
    if (error) {
        return;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // Only names this store makes: "." + identifier + ".tmp-" + six random characters.
        if (name.size() < 1 + kTempMarker.size() + kTempRandomChars || name.front() != '.') {
            continue;
        }
        // The size test above keeps this from going below zero. ".slot1.tmp-a1B2c3" has 17
        // characters, so markerAt is 17 - 6 - 5 = 6, and the five characters from position 1 are
        // "slot1".
        const std::size_t markerAt = name.size() - kTempRandomChars - kTempMarker.size();
        if (name.compare(markerAt, kTempMarker.size(), kTempMarker) != 0) {
            continue;
        }
        if (!IsValidIdentifier(std::string_view(name).substr(1, markerAt - 1))) {
            continue;
        }
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) {
            Log::Info("Removed " + entry.path().string() + ", left by an interrupted save.");
        }
    }
}

bool SaveFileStore::SyncFolder() const {
    // A rename or unlink changes the folder, not the file, so the folder needs its own fsync for
    // the change to survive a power cut.
    FileDescriptor folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) {
        return false;
    }
    const bool synced = ::fsync(folder.Get()) == 0;
    // Kept across the close so that Write() can print the reason why fsync failed.
    const int syncError = errno;
    folder.Close();
    errno = syncError;
    return synced;
}

}  // namespace engine
