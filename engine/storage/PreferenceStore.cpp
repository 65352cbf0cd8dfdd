/*
 * Keeps typed values by key in one SQLite table and reads them back without converting between
 * types. The constructor picks a path: read-only look, in-memory copy, normal open, salvage after
 * damage, or a plain in-memory database. Open() may leave a half-built handle behind on failure,
 * so Close() has to run before the next Open(), which overwrites _db and the statement pointers.
 * Keyed calls pass CheckKey() first, then share prepared statements that a StatementReset guard
 * rewinds. A null _db means that gets return defaults and sets and deletes do nothing.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/AsideFile.h"
#include "engine/storage/FolderAccess.h"
#include "engine/storage/SaveJson.h"
#include "engine/storage/Utf8.h"

namespace engine {
namespace {

// Resets a statement when the caller is done with its row, so that no read stays open.
class StatementReset {
  public:
    explicit StatementReset(sqlite3_stmt* statement) : _statement(statement) {}
    // Clearing the bindings matters as much as the reset: text is bound with SQLITE_STATIC, so
    // SQLite holds pointers into the caller's memory that must be gone before the caller returns.
    ~StatementReset() {
        sqlite3_clear_bindings(_statement);
        sqlite3_reset(_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

  private:
    sqlite3_stmt* _statement;
};

// Keys in log lines are quoted through JSON so that odd characters cannot garble the line.
std::string Quoted(std::string_view text) {
    // The replace handler substitutes bad UTF-8 bytes where dump() would otherwise throw, so keys
    // that have just been refused can still be logged. A key a"b appears as "a\"b".
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLite gets a pointer and a length, not a copy, so the view needs no terminating zero but
    // must outlive the binding.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// The path as an SQLite file URI that opens the database as unchanging: nothing is created
// beside it and no lock is taken.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // In a URI, '?' starts the parameters, '#' the fragment and '%' an escape, so these three
        // must be encoded. For '#', 0x23, the high half gives 2 and the low half 3: "a#b.db"
        // becomes "file:a%23b.db?immutable=1".
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool IsDamage(int code) {
    // Open() turns extended result codes on, and these carry the primary code in their low byte.
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xFF is 11, SQLITE_CORRUPT, so the detailed variants
    // count as damage too.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The value column has no declared type, so SQLite keeps each value's own storage class
// (INTEGER, REAL or TEXT) and that class is the preference's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

}  // namespace

PreferenceStore::PreferenceStore(const std::string& folder, const std::string& fileName,
                                 Access access) {
    // Without the ".", an empty folder would give "/" plus the file name, a path in the root
    // folder.
    const std::string base = folder.empty() ? std::string(".") : folder;
    _path = base + "/" + fileName;

    // This branch returns before anything below can create or move a file. On success _status
    // keeps its initial Opened while _persistent stays false. A set on such a store fails when its
    // statement runs, and Execute() logs and counts it.
    if (access == Access::ReadOnly) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(_path, error)) {
            _status = Status::Missing;
            _problem = "there is no preference store at " + _path;
            return;
        }
        std::string reason;
        const OpenResult result = OpenForReading(reason);
        if (result != OpenResult::Ok) {
            // Drops the handle of the failed open. With _db null, the gets return their defaults
            // instead of using statements that were not prepared.
            Close();
            _status = Status::Damaged;
            _problem = "the preference store " + _path + " cannot be read: " + reason;
        }
        return;
    }

    // A folder that can only be read still holds the player's values: they are shown, and
    // nothing is moved aside or created there.
    std::error_code existsError;
    const bool fileExists = std::filesystem::is_regular_file(_path, existsError);
    // A folder that does not exist yet fails the is_directory test and goes on to be created
    // below. A writable folder with a write-protected file still takes this branch, because SQLite
    // could not update the file.
    if (std::filesystem::is_directory(base, existsError) &&
        (!IsFolderWritable(base) || (fileExists && ::access(_path.c_str(), W_OK) != 0))) {
        std::string error;
        if (fileExists && OpenReadOnlyCopy(error)) {
            _status = Status::ReadOnlyCopy;
            _problem = "the folder " + base + " cannot be written";
            Log::Info("The preference store " + _path +
                      " was read into memory: its folder cannot be written.");
            return;
        }
        // OpenReadOnlyCopy() can fail with a handle still open, which must go before the in-memory
        // database takes its place.
        Close();
        if (fileExists) {
            Log::Error("Could not read the preference store " + _path + " (" + error + ").");
        }
        _status = Status::InMemory;
        _problem = "the folder " + base + " cannot be written";
        if (Open(":memory:", error) != OpenResult::Ok) {
            Close();
        }
        return;
    }

    std::error_code folderError;
    std::filesystem::create_directories(base, folderError);
    std::string error;
    // With no folder there is no point in trying the file; Failed leads straight to the in-memory
    // fallback below.
    OpenResult result = folderError ? OpenResult::Failed : Open(_path, error);
    if (folderError) {
        error = "the folder could not be created: " + folderError.message();
    }

    // Only Unusable, meaning the content itself is bad, leads to moving the file. A Failed result,
    // such as a lock held by another program, says nothing against the content, so the file stays
    // where it is.
    if (result == OpenResult::Unusable) {
        // Closing would otherwise fold the write-ahead log into the damaged file and delete
        // it; both are kept as they are for recovery.
        if (_db) {
            sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        Close();
        // The connection is closed by now, so the file and its two companions can be renamed
        // together. The log must travel with its database, since Salvage() reads rows from it too.
        if (auto aside = MoveFileAside(_path, {"-wal", "-shm"})) {
            const std::vector<Entry> salvaged = Salvage(*aside);
            Log::Warning("The preference store " + _path + " is damaged or not a database (" +
                         error + "). Kept it as " + *aside + "; " +
                         std::to_string(salvaged.size()) +
                         " value(s) could be read from it into a new store, the others start "
                         "with defaults.");
            // The path is free now, so this creates an empty database. The salvaged values enter
            // through Put() and are committed one by one like ordinary sets.
            result = Open(_path, error);
            if (result == OpenResult::Ok) {
                _movedAside = *aside;
                for (const Entry& entry : salvaged) {
                    Put(entry);
                }
            }
        } else {
            // Treated as Failed so that the damaged file stays in place and this run continues in
            // memory.
            result = OpenResult::Failed;
            error = "it is damaged and could not be moved aside";
        }
    }
    if (result == OpenResult::Ok) {
        // Set on this path alone; Flush() relies on it to tell a real file from an in-memory
        // database.
        _persistent = true;
        return;
    }
    Close();
    _status = Status::InMemory;
    _problem = error;
    Log::Error("Could not open the preference store " + _path + " (" + error +
               "); values of this run are kept in memory only.");
    std::string memoryError;
    if (Open(":memory:", memoryError) != OpenResult::Ok) {
        Close();
        Log::Error("Could not create an in-memory preference store (" + memoryError +
                   "); every value reads as its default.");
    }
}

PreferenceStore::~PreferenceStore() {
    Close();
}

PreferenceStore::OpenResult PreferenceStore::OpenForReading(std::string& error) {
    // Ok and Unusable are both final answers. Only Failed is worth the second attempt, because it
    // can come from the surroundings of the file rather than from its content.
    OpenResult result = Open(_path, error, true);
    if (result != OpenResult::Failed) {
        return result;
    }
    // A database in write-ahead-log mode can't be opened read-only where its log index can't
    // be made (a read-only file system). Opened as unchanging it reads the database file
    // itself, which holds everything once the game has closed the store.
    Close();
    std::string immutableError;
    result = Open(ImmutableUri(_path), immutableError, true);
    if (result != OpenResult::Ok) {
        // Both reasons are kept, since the first one usually explains why the fallback was needed
        // at all.
        error += "; " + immutableError;
    }
    return result;
}

bool PreferenceStore::OpenReadOnlyCopy(std::string& error) {
    if (OpenForReading(error) != OpenResult::Ok) {
        return false;
    }
    // The values must be held in a vector across the switch: Close() finalizes the statement that
    // reads them, and the store has one connection at a time.
    std::vector<Entry> entries = Entries();
    Close();
    std::string memoryError;
    if (Open(":memory:", memoryError) != OpenResult::Ok) {
        error = memoryError;
        return false;
    }
    // Goes through the normal setters. From here on, gets and sets work on the memory database and
    // the file is no longer involved.
    for (const Entry& entry : entries) {
        Put(entry);
    }
    return true;
}

void PreferenceStore::Put(const Entry& entry) {
    // The generic lambda is compiled once for each type in the variant, so the branches need if
    // constexpr: a plain if would also have to compile SetInt() with a string. Using the setters
    // means their checks apply to copied values as well.
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, int>) {
                SetInt(entry.key, value);
            } else if constexpr (std::is_same_v<V, float>) {
                SetFloat(entry.key, value);
            } else {
                SetString(entry.key, value);
            }
        },
        entry.value);
}

// Runs from harmless to modifying: open, lock mode, structural check, table, statements, journal
// mode. Unusable means the content is bad or foreign, Failed that the attempt did not work. After
// either one the caller must call Close(), because _db and some statements may already be set.
PreferenceStore::OpenResult PreferenceStore::Open(const std::string& path, std::string& error,
                                                  bool readOnly) {
    // NOMUTEX drops SQLite's own locking of the connection, which fits a store used from one
    // thread. The URI flag is needed for the name built by ImmutableUri(); without it, "file:"
    // would be taken as part of a file name.
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(path.c_str(), &_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails, and the message is read from
        // it. The handle is null when it could not be allocated, which leaves just the generic
        // text for the code.
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(_db, 1);
    // A lock held elsewhere is waited for up to 250 ms before SQLITE_BUSY comes back, so a short
    // overlap does not push the store into memory.
    sqlite3_busy_timeout(_db, 250);

    // Nothing is written until the file has proved to be a sound database holding our table
    // (or no table yet), so that a damaged or foreign file is kept aside exactly as found.
    // The structural check is the first access: a file that is not a database fails here with
    // SQLITE_NOTADB. The store is small, so a full check at start-up is cheap.
    // The game is the database's only user: holding the lock for the whole run spares every
    // get and set the locking calls and keeps the log index in memory instead of a shared
    // file. It must be set before the first access. A second program opening the same store
    // meanwhile fails with SQLITE_BUSY instead.
    code = sqlite3_exec(_db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return OpenResult::Failed;
    }
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return IsDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
    }
    std::string verdict;
    // A sound database gives one row with "ok"; otherwise the first row describes a problem, which
    // is enough to reject the file. The text belongs to the statement, so it is copied before the
    // finalize.
    code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = sqlite3_errmsg(_db);
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        error = "integrity check: " + verdict;
        // A row with any other text is a finding about the content, hence Unusable. Without a row
        // the check itself did not run, and the code decides: SQLITE_BUSY gives Failed,
        // SQLITE_NOTADB gives Unusable.
        return code == SQLITE_ROW || IsDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
    }

    // Creates the table in a new file and leaves an existing one alone.
    code = readOnly ? SQLITE_OK : sqlite3_exec(_db, kSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return IsDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
    }

    struct Prepared {
        sqlite3_stmt** statement;
        const char* sql;
    };
    // Pairs each member with its SQL; Close() must list the same five members. The upsert replaces
    // value and type together, so an int can become a string under the same key. Preparing also
    // tests the table's shape, as a missing table or column is reported here as SQLITE_ERROR.
    const Prepared statements[] = {
        {&_set,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&_get, "SELECT value FROM prefs WHERE key = ?1"},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM prefs"},
        {&_all, "SELECT key, value FROM prefs ORDER BY key"},
    };
    for (const auto& prepared : statements) {
        code = sqlite3_prepare_v3(_db, prepared.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                  prepared.statement, nullptr);
        if (code != SQLITE_OK) {
            // A table of that name with another shape: some other program's database.
            error = sqlite3_errmsg(_db);
            return code == SQLITE_ERROR || IsDamage(code) ? OpenResult::Unusable
                                                          : OpenResult::Failed;
        }
    }

    if (readOnly) {
        return OpenResult::Ok;
    }
    // Switching to write-ahead logging changes the file header, which is why it waits until the
    // content has been accepted. An in-memory database keeps its own journal mode and reports no
    // error, so the fallback passes through here as well.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        code = sqlite3_exec(_db, pragma, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            error = sqlite3_errmsg(_db);
            return IsDamage(code) ? OpenResult::Unusable : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

void PreferenceStore::Close() {
    // Statements go before the connection, since sqlite3_close_v2() would otherwise keep it alive
    // until the last one is finalized. Finalizing null does nothing and the pointers are nulled,
    // so Close() may be called repeatedly and on a partly opened store.
    for (sqlite3_stmt** statement : {&_set, &_get, &_delete, &_deleteAll, &_all}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db) {
        sqlite3_close_v2(_db);
    }
    _db = nullptr;
}

bool PreferenceStore::CheckKey(std::string_view key, const char* operation) const {
    // Silent on purpose of the fallback: the constructor has already dealt with the failed open,
    // and this test keeps the callers from touching null statements.
    if (!_db) {
        return false;
    }
    if (IsValidUtf8(key)) {
        return true;
    }
    Log::Warning(std::string("Refused to ") + operation + " the preference key " + Quoted(key) +
                 ": it is not valid UTF-8.");
    return false;
}

bool PreferenceStore::Execute(sqlite3_stmt* statement, const char* what,
                              std::string_view key) const {
    // Declared first so that it runs last: the error message below is read before the reset, and
    // the bound key and value are released on both outcomes.
    StatementReset reset(statement);
    const int code = sqlite3_step(statement);
    // A delete that matches no row also ends in SQLITE_DONE, so removing an absent key counts as
    // success.
    if (code == SQLITE_DONE) {
        return true;
    }
    ++_writesFailed;
    Log::Error(std::string("Could not ") + what + " the preference " + Quoted(key) + " in " +
               _path + ": " + sqlite3_errmsg(_db) + ".");
    return false;
}

// Leaves the statement standing on its row so that the caller can read column 0. The caller must
// therefore create its StatementReset before calling, or the read stays open and the key stays
// bound.
bool PreferenceStore::Find(std::string_view key) const {
    BindKey(_get, key);
    const int code = sqlite3_step(_get);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        Log::Error("Could not read the preference " + Quoted(key) + " from " + _path + ": " +
                   sqlite3_errmsg(_db) + ".");
    }
    return false;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    if (!CheckKey(key, "set")) {
        return;
    }
    BindKey(_set, key);
    // Stored as INTEGER, which GetFloat() does not accept: after SetInt("volume", 3),
    // GetFloat("volume", 1.0f) returns 1.0f.
    sqlite3_bind_int64(_set, 2, value);
    Execute(_set, "write", key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    if (!CheckKey(key, "read")) {
        return defaultValue;
    }
    StatementReset reset(_get);
    // The order matters, because the column can only be asked for its type once Find() has reached
    // a row.
    if (!Find(key) || sqlite3_column_type(_get, 0) != SQLITE_INTEGER) {
        return defaultValue;
    }
    const sqlite3_int64 stored = sqlite3_column_int64(_get, 0);
    // The file can hold 64-bit integers. A stored 2147483648 is one above the largest 32-bit int
    // and would come out as a different number after the cast, so the default is returned.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
        Log::Warning("The preference " + Quoted(key) + " holds " + std::to_string(stored) +
                     ", outside the int range; read as its default.");
        return defaultValue;
    }
    return static_cast<int>(stored);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!CheckKey(key, "set")) {
        return;
    }
    // SQLite turns a NaN into NULL, which would overwrite the old value with something that no
    // typed get accepts.
    if (!std::isfinite(value)) {
        Log::Warning("Refused to set the preference " + Quoted(key) +
                     " to a value that is not a finite number.");
        return;
    }
    BindKey(_set, key);
    // Each float has an exact double, so the cast back in GetFloat() returns the same float that
    // was set.
    sqlite3_bind_double(_set, 2, static_cast<double>(value));
    Execute(_set, "write", key);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!CheckKey(key, "read")) {
        return defaultValue;
    }
    StatementReset reset(_get);
    if (!Find(key) || sqlite3_column_type(_get, 0) != SQLITE_FLOAT) {
        return defaultValue;
    }
    const double stored = sqlite3_column_double(_get, 0);
    // A stored 1e39 is a valid double but lies above the float maximum of about 3.4e38, and
    // casting it would be undefined behaviour.
    if (!std::isfinite(stored) || std::fabs(stored) > std::numeric_limits<float>::max()) {
        Log::Warning("The preference " + Quoted(key) +
                     " holds a number outside the float range; read as its default.");
        return defaultValue;
    }
    return static_cast<float>(stored);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!CheckKey(key, "set")) {
        return;
    }
    if (!IsValidUtf8(value)) {
        Log::Warning("Refused to set the preference " + Quoted(key) +
                     " to text that is not valid UTF-8.");
        return;
    }
    BindKey(_set, key);
    // The text is not copied; it must stay alive until Execute() returns, whose guard clears both
    // bindings.
    sqlite3_bind_text(_set, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Execute(_set, "write", key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!CheckKey(key, "read")) {
        return std::string(defaultValue);
    }
    StatementReset reset(_get);
    if (!Find(key) || sqlite3_column_type(_get, 0) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
    // The byte count is read after the text, so it describes the UTF-8 form. Passing it explicitly
    // keeps zero bytes inside the text, which a plain C string would cut off.
    std::string stored(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_get, 0)));
    if (!IsValidUtf8(stored)) {
        Log::Warning("The preference " + Quoted(key) +
                     " holds text that is not valid UTF-8; read as its default.");
        return std::string(defaultValue);
    }
    return stored;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!CheckKey(key, "look up")) {
        return false;
    }
    StatementReset reset(_get);
    // Checks for a row and ignores its type, so this can be true for a key whose typed get still
    // returns the default.
    return Find(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (!CheckKey(key, "delete")) {
        return;
    }
    BindKey(_delete, key);
    Execute(_delete, "delete", key);
}

void PreferenceStore::DeleteAll() {
    // Tested here because there is no key to send through CheckKey(); the text passed below is
    // just a label for the log.
    if (!_db) {
        return;
    }
    Execute(_deleteAll, "delete", "(all keys)");
}

bool PreferenceStore::Flush() {
    // With no file behind the store there is nothing to move, and that counts as success.
    if (!_db || !_persistent) {
        return true;
    }
    // PASSIVE copies what it can without waiting for readers or writers.
    const int code =
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK) {
        return true;
    }
    Log::Warning("Could not flush the preference store " + _path + ": " + sqlite3_errmsg(_db) +
                 ".");
    return false;
}

namespace {

// One row (key, value) of the table as an entry; nothing, logged, for a key that is not UTF-8
// text or a value no get could return. The typed getters decide what is readable, so the
// listing matches what a get returns.
std::optional<PreferenceStore::Entry> ReadRow(sqlite3_stmt* statement) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string key(keyText ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || !IsValidUtf8(key)) {
        Log::Warning("Skipped a preference whose key is not UTF-8 text: " + Quoted(key) + ".");
        return std::nullopt;
    }
    // A value that does not fit its case breaks out to the shared warning below. The key is moved
    // just in the returns, so it is still intact for that message.
    switch (sqlite3_column_type(statement, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 stored = sqlite3_column_int64(statement, 1);
            if (stored >= std::numeric_limits<int>::min() &&
                stored <= std::numeric_limits<int>::max()) {
                return PreferenceStore::Entry{std::move(key), static_cast<int>(stored)};
            }
            break;
        }
        case SQLITE_FLOAT: {
            const double stored = sqlite3_column_double(statement, 1);
            if (std::isfinite(stored) && std::fabs(stored) <= std::numeric_limits<float>::max()) {
                return PreferenceStore::Entry{std::move(key), static_cast<float>(stored)};
            }
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            std::string value(text ? text : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
            if (IsValidUtf8(value)) {
                return PreferenceStore::Entry{std::move(key), std::move(value)};
            }
            break;
        }
        default:
            break;
    }
    Log::Warning("Skipped the preference " + Quoted(key) +
                 ": its value is not an int, float or UTF-8 text.");
    return std::nullopt;
}

}  // namespace

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
    std::vector<Entry> entries;
    if (!_db) {
        return entries;
    }
    StatementReset reset(_all);
    int code = SQLITE_ROW;
    // The last code outlives the loop to tell a complete listing, SQLITE_DONE, from one cut short
    // by an error. In the second case the rows read so far are still returned.
    while ((code = sqlite3_step(_all)) == SQLITE_ROW) {
        if (std::optional<Entry> entry = ReadRow(_all)) {
            entries.push_back(std::move(*entry));
        }
    }
    if (code != SQLITE_DONE) {
        Log::Error("Could not list the preferences of " + _path + ": " + sqlite3_errmsg(_db) + ".");
    }
    return entries;
}

std::vector<PreferenceStore::Entry> PreferenceStore::Salvage(const std::string& path) {
    // Keyed so that the two scans merge without duplicates and the result comes out in key order.
    std::map<std::string, Entry> found;
    sqlite3* db = nullptr;
    // Without a write-ahead log to read, as unchanging: nothing is made beside the copy.
    std::error_code error;
    const bool hasLog = std::filesystem::exists(path + "-wal", error);
    // The immutable form ignores a write-ahead log, so it would miss values that are committed
    // there but not yet copied into the main file. With a log present the plain path is opened
    // instead.
    const std::string name = hasLog ? path : ImmutableUri(path);
    if (sqlite3_open_v2(name.c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        // A damaged page ends a scan; reading from both ends gets the rows on either side.
        for (const char* sql : {"SELECT key, value FROM prefs ORDER BY key",
                                "SELECT key, value FROM prefs ORDER BY key DESC"}) {
            sqlite3_stmt* scan = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &scan, nullptr) != SQLITE_OK) {
                sqlite3_finalize(scan);
                break;  // not even the table can be found
            }
            // End of data and a read error both stop the scan, and what was found is kept. If keys
            // a to f have damage at c and d, the first pass yields a and b, the second f and e,
            // and the map ends with a, b, e and f.
            while (sqlite3_step(scan) == SQLITE_ROW) {
                if (std::optional<Entry> entry = ReadRow(scan)) {
                    // Copied first, because the entry that holds the key is moved in the same
                    // call. On an intact table the second scan meets the same keys again, and
                    // emplace keeps the first entry.
                    std::string key = entry->key;
                    found.emplace(std::move(key), std::move(*entry));
                }
            }
            sqlite3_finalize(scan);
        }
    }
    // Also needed after a failed open, which can still have handed out a handle.
    sqlite3_close_v2(db);
    std::vector<Entry> entries;
    entries.reserve(found.size());
    for (auto& [key, entry] : found) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string PreferenceStore::DumpJson() const {
    // The ordered variant keeps insertion order, so the output follows the key order of Entries().
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (auto& entry : Entries()) {
        nlohmann::ordered_json item;
        // GetType() casts the variant's index, so Type and Value must list their types in the same
        // order: index 1 is float in both.
        item["type"] = TypeName(entry.GetType());
        std::visit([&](const auto& value) { item["value"] = value; }, entry.value);
        all[entry.key] = std::move(item);
    }
    return SaveJson::Write(all);
}

const char* PreferenceStore::TypeName(Type type) {
    switch (type) {
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::String:
            return "string";
    }
    return "?";
}

}  // namespace engine
