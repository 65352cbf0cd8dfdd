#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store: typed values by key in one SQLite database file. Every set is its own
// committed transaction (write-ahead log, synchronous=NORMAL), so a value survives a crash of
// the game as soon as the set returns; Flush() also moves it into the main file and makes it
// survive a power cut. The store holds the database exclusively while it is open: a second
// store on the same file meanwhile is busy and falls back to memory (below). Main thread only.
//
// A get returns the default when the key is absent or holds a value of another type. Keys are
// any valid UTF-8 text; a key or string value that is not valid UTF-8 is logged and refused.
// A database that is damaged or is not one is moved aside (prefs.db.corrupt-N, never
// overwriting an earlier copy) and the store starts with every value that could still be read
// from it. When the folder cannot hold a
// database at all, the store keeps its values in memory for this run and says so in the log.
class PreferenceStore {
  public:
    enum class Type { Int, Float, String };
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        Type GetType() const { return static_cast<Type>(value.index()); }
    };

    static constexpr const char* kDefaultFileName = "prefs.db";

    // ReadWrite: the game's store. ReadOnly: a look at a store that changes nothing on disk
    // (no folder or file made, a damaged file left where it is), for diagnostics.
    enum class Access { ReadWrite, ReadOnly };
    // How the store was opened.
    enum class Status {
        Opened,        // the file itself, as asked
        ReadOnlyCopy,  // the folder can't be written: the file's values were copied into memory
        Missing,       // (ReadOnly) there is no store there
        Damaged,       // (ReadOnly) the file is not a sound store
        InMemory,      // the file could not be opened; values of this run stay in memory
    };

    // Opens (or creates) folder/fileName; the folder is created when missing. When the folder
    // or the file cannot be written, the stored values are still read: they are copied into
    // memory, changes last for this run only and the status says so.
    explicit PreferenceStore(const std::string& folder,
                             const std::string& fileName = kDefaultFileName,
                             Access access = Access::ReadWrite);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const std::string& Path() const { return _path; }
    // False when the values are only kept in memory (see above).
    bool IsPersistent() const { return _persistent; }
    Status GetStatus() const { return _status; }
    // Why the status is not Opened; empty otherwise.
    const std::string& Problem() const { return _problem; }
    // Where a damaged store found at opening was moved to; empty when none was. The values
    // that could still be read from it are in this store, the others read as their defaults.
    const std::string& MovedAside() const { return _movedAside; }

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // NaN and infinities are refused (logged); the old value stays.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Booleans are ints: stored as 1 or 0, read as true only when the int is exactly 1.
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    bool GetBool(std::string_view key, bool defaultValue) const {
        return GetInt(key, defaultValue ? 1 : 0) == 1;
    }

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything committed so far into the database file itself (a checkpoint of the
    // write-ahead log). Called when the game regains focus.
    bool Flush();

    // Sets and deletes that reached the database and failed there (a full disk); each is
    // logged. Refused keys and values are not counted.
    size_t WritesFailed() const { return _writesFailed; }

    // Every readable key in ascending byte order of the key.
    std::vector<Entry> Entries() const;
    // Entries() as one compact JSON object: {"key":{"type":"int","value":1},...}; types are
    // "int", "float" and "string"; floats in the save-file float form.
    std::string DumpJson() const;

    static const char* TypeName(Type type);

  private:
    enum class OpenResult { Ok, Unusable, Failed };

    OpenResult Open(const std::string& path, std::string& error, bool readOnly = false);
    // Opens the file read-only, also on a read-only file system.
    OpenResult OpenForReading(std::string& error);
    // Opens the file read-only, copies its values into a new in-memory database and uses that.
    bool OpenReadOnlyCopy(std::string& error);
    // Every row of a damaged store at path that can still be read.
    static std::vector<Entry> Salvage(const std::string& path);
    void Put(const Entry& entry);
    void Close();
    bool CheckKey(std::string_view key, const char* operation) const;
    // Runs a prepared statement to its end after binding the key (and a value bound by the
    // caller); logs failures.
    bool Execute(sqlite3_stmt* statement, const char* what, std::string_view key) const;
    // Positions _get on the key's row; false when the key is absent or on error.
    bool Find(std::string_view key) const;

    std::string _path;
    bool _persistent = false;
    Status _status = Status::Opened;
    std::string _problem;
    std::string _movedAside;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _all = nullptr;
    mutable size_t _writesFailed = 0;
};

}  // namespace engine
