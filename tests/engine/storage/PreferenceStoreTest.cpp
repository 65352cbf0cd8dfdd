/*
 * Checks PreferenceStore, a typed key-value store kept in an SQLite file named prefs.db, against
 * real files in a temporary folder. Most tests write through the setters and then read back,
 * either from the same store, from a second one opened on the folder, or from the raw bytes on
 * disk. A store holds its database for as long as it lives, so tests that reopen, damage or
 * inspect the file first let the earlier store go out of scope. The later tests alter the file
 * from outside and check what the next opening recovers, moves aside and logs.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestLog.h"

namespace {

using engine::PreferenceStore;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
using Type = PreferenceStore::Type;

// Picks the setter from the alternative the variant holds. The lambda is instantiated for each
// alternative, so the branches have to be `if constexpr`: with a plain `if`, SetInt would also be
// compiled with a std::string argument and fail. An alternative added to Value without a branch
// here would compile and store nothing.
void Store(PreferenceStore& store, const std::string& key, const PreferenceStore::Value& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) {
                store.SetInt(key, v);
            }
            if constexpr (std::is_same_v<V, float>) {
                store.SetFloat(key, v);
            }
            if constexpr (std::is_same_v<V, std::string>) {
                store.SetString(key, v);
            }
        },
        value);
}

// Runs a statement on the database file from outside, as another program (or damage) would.
void ExecuteDirectly(const std::string& path, const std::string& sql) {
    // sqlite3_open creates the file when it is missing, which the ForeignDatabase case relies on.
    // A failed ASSERT here leaves only this helper, not the test that called it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The name becomes the suffix of the generated test's name, so it must be unique within the table
// and made of letters, digits or underscores.
struct TypedCase {
    const char* name;
    PreferenceStore::Value stored;  // what was set; monostate-like absence is a separate test
};

class PreferenceStoreTyped : public testing::TestWithParam<TypedCase> {};

// A get returns the stored value only when asked for the type it was stored with; every other
// getter returns its default.
TEST_P(PreferenceStoreTyped, GetReturnsValueOnlyForItsOwnType) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    const auto& stored = GetParam().stored;
    Store(store, "key", stored);

    EXPECT_TRUE(store.HasKey("key"));
    // Works only while the order of the alternatives in Value matches the order of the enumerators
    // in Type; reordering one without the other would make the test expect the wrong getter to
    // succeed.
    const Type type = static_cast<Type>(stored.index());
    if (type == Type::Int) {
        // The defaults passed to the getters (-77, -7.5 and "fallback") occur nowhere in the
        // table, so a returned default cannot be mistaken for the stored value.
        EXPECT_EQ(store.GetInt("key", -77), std::get<int>(stored));
    } else {
        EXPECT_EQ(store.GetInt("key", -77), -77);
    }
    if (type == Type::Float) {
        EXPECT_EQ(store.GetFloat("key", -7.5f), std::get<float>(stored));
    } else {
        EXPECT_EQ(store.GetFloat("key", -7.5f), -7.5f);
    }
    if (type == Type::String) {
        EXPECT_EQ(store.GetString("key", "fallback"), std::get<std::string>(stored));
    } else {
        EXPECT_EQ(store.GetString("key", "fallback"), "fallback");
    }
}

// The values are ones whose type is easily lost: 3.0f must not come back as an int, nor "12" as a
// number. Zero values must still count as present, and 1e-38f lies below the smallest normal
// float, so it shows that subnormals are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceStoreTyped,
    testing::Values(TypedCase{"Zero", 0}, TypedCase{"Negative", -5},
                    TypedCase{"IntMax", std::numeric_limits<int>::max()},
                    TypedCase{"IntMin", std::numeric_limits<int>::min()},
                    TypedCase{"FloatFraction", 0.35f}, TypedCase{"FloatWhole", 3.0f},
                    TypedCase{"FloatTiny", 1e-38f}, TypedCase{"FloatZero", 0.0f},
                    TypedCase{"EmptyString", std::string()},
                    TypedCase{"DigitsString", std::string("12")},
                    TypedCase{"Unicode", std::string("Pl\xc3\xa4yer \xe2\x98\x85")},
                    TypedCase{"QuotesString", std::string("it's \"x\"; DROP TABLE prefs;--")}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// Both booleans are asked for with opposite defaults, so a getter that answered with a constant
// would fail one of them.
TEST(PreferenceStore, AbsentKeysGiveDefaults) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("gem"));
    EXPECT_EQ(store.GetInt("numReset", 5), 5);
    EXPECT_EQ(store.GetFloat("gem", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("userName", "Player"), "Player");
    EXPECT_TRUE(store.GetBool("isMusic", true));
    EXPECT_FALSE(store.GetBool("isDoneRating", false));
}

// A key has one value whatever its type. The single entry at the end shows that the three sets
// replaced each other instead of leaving one row per type.
TEST(PreferenceStore, SettingAnotherTypeReplacesTheValue) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetInt("k", 4);
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "text");
    store.SetFloat("k", 1.25f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetFloat("k"), 1.25f);
    ASSERT_EQ(store.Entries().size(), 1u);
}

// Booleans share storage with ints: SetBool writes 1 or 0, and GetBool is true for a stored 1
// alone.
TEST(PreferenceStore, BooleansAreOneOrZeroAndOnlyOneIsTrue) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetBool("flag", true);
    EXPECT_EQ(store.GetInt("flag"), 1);
    store.SetBool("flag", false);
    EXPECT_EQ(store.GetInt("flag", 9), 0);
    EXPECT_FALSE(store.GetBool("flag", true));
    // The default passed is true, so a false answer proves that the stored int decided. The
    // default applies only when the key holds no int, as the string "1" shows further down.
    for (int stored : {2, -1, 100}) {
        store.SetInt("flag", stored);
        EXPECT_FALSE(store.GetBool("flag", true)) << stored;
    }
    store.SetString("flag", "1");
    EXPECT_TRUE(store.GetBool("flag", true));  // not an int: the default
    EXPECT_FALSE(store.GetBool("flag", false));
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    store.DeleteKey("b");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetFloat("b", 9.0f), 9.0f);
    EXPECT_TRUE(store.HasKey("a"));
    // Deleting a key that was never set must do nothing and leave the store usable.
    store.DeleteKey("never-set");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("a", 7);  // still usable afterwards
    EXPECT_EQ(store.GetInt("a"), 7);
}

TEST(PreferenceStore, KeysAreArbitraryTextBoundAsData) {
    TempFolder folder;
    // The key with an embedded NUL is built with an explicit length of 10, because the constructor
    // without a length would stop at the NUL and yield just "nul".
    const std::string keys[] = {"'",
                                "a'); DROP TABLE prefs; --",
                                "\"quoted\"",
                                "",
                                "with space",
                                "\xe3\x81\x82\xe3\x81\x84",
                                std::string("nul\0inside", 10),
                                "?1",
                                "%_*"};
    {
        // The inner scope closes this store before the folder is opened again; while it is open, a
        // second store would fall back to memory and find none of the keys.
        PreferenceStore store(folder.Path());
        for (size_t i = 0; i < std::size(keys); ++i) {
            store.SetInt(keys[i], static_cast<int>(i));
        }
    }
    PreferenceStore reopened(folder.Path());
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(reopened.GetInt(keys[i], -1), static_cast<int>(i)) << i;
    }
    // "nul" must not be taken for the key with an embedded NUL.
    EXPECT_FALSE(reopened.HasKey("nul"));
    // An equal count means that no two keys were merged and no additional ones appeared.
    EXPECT_EQ(reopened.Entries().size(), std::size(keys));
}

TEST(PreferenceStore, InvalidUtf8KeysAndValuesAreRefusedAndLogged) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    testing_support::ScopedLogCapture capture;
    // The byte 0xff cannot occur anywhere in UTF-8, so the key is refused and nothing is stored.
    store.SetInt("bad\xff", 1);
    EXPECT_FALSE(store.HasKey("bad\xff"));
    EXPECT_TRUE(capture.Sink().Contains("not valid UTF-8"));

    store.SetString("name", "Player");
    // Clearing the capture keeps the message about the bad key from satisfying the check on the
    // bad value below.
    capture.Sink().Clear();
    store.SetString("name", "\xc0\xaf");  // overlong '/'
    EXPECT_EQ(store.GetString("name"), "Player");
    EXPECT_TRUE(capture.Sink().Contains("not valid UTF-8"));
}

TEST(PreferenceStore, NonFiniteFloatsAreRefusedAndLogged) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetFloat("gem", 10.0f);
    testing_support::ScopedLogCapture capture;
    store.SetFloat("gem", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("gem", std::numeric_limits<float>::infinity());
    // A refused set leaves the earlier value in place instead of deleting or zeroing it; each of
    // the two refusals is logged once.
    EXPECT_EQ(store.GetFloat("gem"), 10.0f);
    EXPECT_EQ(capture.Sink().Count("not a finite number"), 2u);
}

TEST(PreferenceStore, ValuesSurviveARestart) {
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("numWin", 12);
        store.SetFloat("gem", 150.35f);
        store.SetString("userName", "Mika");
        store.SetInt("gone", 1);
        // Deletions must reach the disk as well, so a key set and deleted before the restart has
        // to stay absent.
        store.DeleteKey("gone");
    }
    PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("numWin"), 12);
    // The comparison is exact on purpose: the float has to come back as the same value, without
    // rounding on the way to disk and back.
    EXPECT_EQ(store.GetFloat("gem"), 150.35f);
    EXPECT_EQ(store.GetString("userName"), "Mika");
    EXPECT_FALSE(store.HasKey("gone"));
}

// Write-through: a value is on disk when the set returns, even if the game is killed right
// after without closing anything.
TEST(PreferenceStore, ASetSurvivesTheProcessBeingKilled) {
    TempFolder folder;
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one. SIGKILL ends it with no destructor or exit handler run, so nothing gets a chance
    // to write late.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(folder.Path());
        store.SetInt("numWin", 3);
        store.SetString("userName", "Killed");
        store.SetFloat("gem", 0.5f);
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child died by a signal; had it reached _exit, this would fail. Waiting for
    // the child first also means its file locks are gone before the parent opens the store.
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("numWin"), 3);
    EXPECT_EQ(store.GetString("userName"), "Killed");
    EXPECT_EQ(store.GetFloat("gem"), 0.5f);
}

TEST(PreferenceStore, WritesThroughAWriteAheadLog) {
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("numMix", 4);
        // Has to be checked while the store is open, because SQLite normally removes the log when
        // the last connection closes.
        EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.db-wal")));
    }
    // Bytes 18 and 19 of the header are 2 once a database is in write-ahead-log mode.
    const std::string header = ReadBytes(folder.File("prefs.db")).substr(0, 20);
    // substr returns fewer bytes for a short file, so the size is asserted before bytes 18 and 19
    // are indexed.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

// A store that is in use elsewhere is busy, not damaged: it must not be moved aside.
TEST(PreferenceStore, AStoreInUseIsLeftAloneAndTheSecondOpenerFallsBackToMemory) {
    TempFolder folder;
    PreferenceStore first(folder.Path());
    first.SetString("userName", "First");
    testing_support::ScopedLogCapture capture;
    PreferenceStore second(folder.Path());
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_TRUE(capture.Sink().Contains("kept in memory only"));
    EXPECT_FALSE(capture.Sink().Contains("corrupt"));
    second.SetString("userName", "Second");
    EXPECT_EQ(first.GetString("userName"), "First");
    // The exact listing shows that no .corrupt copy was made, and also that no -shm file lies
    // beside the database.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prefs.db", "prefs.db-wal"}));
}

// After Flush the main database file alone holds every value (the log has been checkpointed).
TEST(PreferenceStore, FlushMovesValuesIntoTheDatabaseFile) {
    TempFolder folder;
    TempFolder copyFolder;
    PreferenceStore store(folder.Path());
    store.SetInt("today", 17);
    store.SetString("currentVersion", "1.2.0");
    ASSERT_TRUE(store.Flush());

    // Only the main file is copied, while the store is still open and without its -wal file, so a
    // value that was still in the log alone would be missing from the copy.
    std::filesystem::copy_file(store.Path(), copyFolder.File("prefs.db"));
    PreferenceStore copy(copyFolder.Path());
    EXPECT_EQ(copy.GetInt("today"), 17);
    EXPECT_EQ(copy.GetString("currentVersion"), "1.2.0");
}

TEST(PreferenceStore, DumpJsonListsEveryKeyWithTypeAndValue) {
    TempFolder folder;
    PreferenceStore store(folder.Path());
    store.SetString("userName", "A \"B\"");
    store.SetFloat("gem", 0.35f);
    store.SetInt("isMusic", 1);
    store.SetFloat("whole", 2.0f);
    // Keys come out sorted, not in the order they were set. Floats are written in short form
    // (0.35, not the 0.34999999... that the float really holds), and a whole float keeps its ".0",
    // which sets it apart from an int.
    EXPECT_EQ(store.DumpJson(),
              "{\"gem\":{\"type\":\"float\",\"value\":0.35},"
              "\"isMusic\":{\"type\":\"int\",\"value\":1},"
              "\"userName\":{\"type\":\"string\",\"value\":\"A \\\"B\\\"\"},"
              "\"whole\":{\"type\":\"float\",\"value\":2.0}}");
    store.DeleteAll();
    EXPECT_EQ(store.DumpJson(), "{}");
}

// Values written by something else: the getters and the listing agree on what is readable.
TEST(PreferenceStore, ForeignValuesReadAsDefaults) {
    TempFolder folder;
    { PreferenceStore store(folder.Path()); }
    // The store was opened and closed just before so that the prefs table exists. 5000000000 is
    // above the int maximum of 2147483647, and 1e300 is far above the largest float, about 3.4e38.
    ExecuteDirectly(folder.File("prefs.db"),
                    "INSERT INTO prefs VALUES ('big', 5000000000), ('blob', x'0102'), "
                    "('null', NULL), ('huge', 1e300), ('ok', 4)");
    testing_support::ScopedLogCapture capture;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_TRUE(capture.Sink().Contains("outside the int range"));
    EXPECT_EQ(store.GetString("blob", "d"), "d");
    EXPECT_EQ(store.GetInt("null", -1), -1);
    EXPECT_EQ(store.GetFloat("huge", -1.0f), -1.0f);
    // HasKey reports that a row exists, not that its value can be read, so it is true here
    // although the getters return defaults.
    EXPECT_TRUE(store.HasKey("blob"));
    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "ok");
    // Five rows went in and one is listed, so four are skipped. The count covers the whole test,
    // so the getter calls above must not log this wording themselves.
    EXPECT_EQ(capture.Sink().Count("Skipped the preference"), 4u);
}

// The damage is a plain function pointer, so the lambdas in the table cannot capture anything and
// get the file's path as their argument.
struct DamageCase {
    const char* name;
    void (*damage)(const std::string& path);
};

class PreferenceStoreDamaged : public testing::TestWithParam<DamageCase> {};

// A damaged database is kept aside byte for byte, the store starts with defaults and the log
// says what happened.
TEST_P(PreferenceStoreDamaged, IsKeptAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        PreferenceStore store(folder.Path());
        // 200 values of 100 characters make at least 20000 bytes, enough for the several 4096-byte
        // pages that the truncating and overwriting cases need.
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
    }
    GetParam().damage(path);
    // Read after the damage but before the reopening, since this is the content that the moved
    // copy must match.
    const std::string damaged = ReadBytes(path);

    testing_support::ScopedLogCapture capture;
    PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_EQ(store.GetInt("numReset", 5), 5);
    EXPECT_TRUE(capture.Sink().Contains("damaged or not a database"));
    EXPECT_TRUE(capture.Sink().Contains("prefs.db.corrupt-1"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files in full.
    EXPECT_TRUE(ReadBytes(folder.File("prefs.db.corrupt-1")) == damaged);

    store.SetInt("fresh", 1);
    EXPECT_EQ(store.GetInt("fresh"), 1);
}

// The cases fail at different depths: some files are no database at all, one is cut to a full page
// plus 100 bytes, one keeps only its first page, and one is a sound database with other columns.
// All must end in the same way.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceStoreDamaged,
    testing::Values(
        DamageCase{"Garbage",
                   [](const std::string& path) {
                       std::string bytes(8192, '\0');
                       for (size_t i = 0; i < bytes.size(); ++i) {
                           // A fixed pattern, so each run damages the file identically: i = 0
                           // gives 0, and i = 1 gives 2654435761 >> 13 = 324027, whose low byte is
                           // 187.
                           bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
                       }
                       WriteBytes(path, bytes);
                   }},
        DamageCase{"Text", [](const std::string& path) { WriteBytes(path, "{\"gem\":5}\n"); }},
        DamageCase{"Truncated",
                   [](const std::string& path) { std::filesystem::resize_file(path, 4096 + 100); }},
        DamageCase{"OverwrittenPages",
                   [](const std::string& path) {
                       std::string bytes = ReadBytes(path);
                       ASSERT_GT(bytes.size(), 3 * 4096u);
                       // Starts at the second page, so the header and the schema on the first stay
                       // intact and the file still looks like a database until its rows are read.
                       for (size_t i = 4096; i < bytes.size(); ++i) {
                           bytes[i] = '\x5a';
                       }
                       WriteBytes(path, bytes);
                   }},
        DamageCase{"ForeignDatabase",
                   [](const std::string& path) {
                       // The old file has to go first, otherwise CREATE TABLE would fail because
                       // prefs already exists.
                       std::filesystem::remove(path);
                       ExecuteDirectly(path, "CREATE TABLE prefs (name TEXT, data BLOB)");
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// One page of the table damaged: the rows on the other pages come back into the new store
// with their types, the ones on it are lost, and the damaged file is kept aside whole.
TEST(PreferenceStore, ADamagedStoreGivesBackEveryRowThatCanStillBeRead) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        PreferenceStore store(folder.Path());
        store.SetFloat("gem", 250.5f);
        store.SetString("userName", "Mina");
        for (int i = 0; i < 200; ++i) {
            // Starting at 1000 gives each number four digits, so key order equals insertion order.
            // "gem" comes first and "zNumWin" last in either order, which puts them on opposite
            // sides of a page damaged in the middle.
            store.SetString("key" + std::to_string(1000 + i), std::string(100, 'v'));
        }
        store.SetInt("zNumWin", 7);
        store.Flush();
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 6 * 4096u);
    // A leaf page in the middle of the table.
    const size_t page = bytes.size() / 4096 / 2;
    // Overwrites exactly one page: a file of 32768 bytes has 8 pages, so page is 4 and bytes 16384
    // to 20479 are replaced.
    std::fill(bytes.begin() + static_cast<long>(page * 4096),
              bytes.begin() + static_cast<long>((page + 1) * 4096), '\x5a');
    WriteBytes(path, bytes);

    // Declared outside the block so that the count can be compared again after the recovered store
    // has been closed and reopened.
    size_t kept = 0;
    {
        testing_support::ScopedLogCapture capture;
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.MovedAside(), folder.File("prefs.db.corrupt-1"));
        EXPECT_TRUE(ReadBytes(folder.File("prefs.db.corrupt-1")) == bytes);
        EXPECT_FLOAT_EQ(store.GetFloat("gem", -1), 250.5f) << "rows before the damaged page";
        EXPECT_EQ(store.GetString("userName"), "Mina");
        EXPECT_EQ(store.GetInt("zNumWin", -1), 7) << "and after it";
        kept = store.Entries().size();
        EXPECT_GT(kept, 3u);
        // 203 rows were written, the 200 numbered ones and three named ones. Together the bounds
        // demand that some numbered rows survive and that some are lost.
        EXPECT_LT(kept, 203u) << "the rows of the damaged page are gone";
        EXPECT_TRUE(capture.Sink().Contains(std::to_string(kept) + " value(s) could be read"));
    }
    PreferenceStore again(folder.Path());
    EXPECT_TRUE(again.MovedAside().empty()) << "the new store is sound";
    EXPECT_EQ(again.Entries().size(), kept);
}

TEST(PreferenceStore, EarlierDamagedCopiesAreNeverOverwritten) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    WriteBytes(path, "first garbage");
    { PreferenceStore store(folder.Path()); }
    // Overwrites the new database that the first opening created after moving its predecessor to
    // corrupt-1. As that name is now taken, the next copy has to become corrupt-2.
    WriteBytes(path, "second garbage");
    WriteBytes(path + "-wal", "stale log");
    {
        testing_support::ScopedLogCapture capture;
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(capture.Sink().Contains("prefs.db.corrupt-2"));
    }
    EXPECT_EQ(ReadBytes(folder.File("prefs.db.corrupt-1")), "first garbage");
    EXPECT_EQ(ReadBytes(folder.File("prefs.db.corrupt-2")), "second garbage");
    // The log is moved along with its database under the same number, so the pair stays together
    // and the new database does not start beside a foreign log.
    EXPECT_EQ(ReadBytes(folder.File("prefs.db.corrupt-2-wal")), "stale log");
}

TEST(PreferenceStore, AnUnusableFolderFallsBackToMemory) {
    TempFolder folder;
    // A regular file stands where the folder should be, so no database can be created inside it.
    WriteBytes(folder.File("not-a-folder"), "x");
    testing_support::ScopedLogCapture capture;
    PreferenceStore store(folder.File("not-a-folder"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(capture.Sink().Contains("kept in memory only"));
    store.SetInt("a", 2);
    EXPECT_EQ(store.GetInt("a"), 2);
    // Flush reports success for a store in memory, so callers need not check IsPersistent first.
    // The file in the way must be left unchanged.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadBytes(folder.File("not-a-folder")), "x");
}

}  // namespace
