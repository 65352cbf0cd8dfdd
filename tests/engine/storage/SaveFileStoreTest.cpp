/*
 * Exercises a store that keeps each saved text in its own file, named by an identifier, inside one
 * folder. The tests act on the store from one side and check the folder's raw bytes and names from
 * the other, so what was written and what is read back are judged separately. Files planted behind
 * the store's back stand for damage, leftovers and foreign objects. Captured log entries show
 * which outcomes must be reported and which must stay silent. One test forks a real writer process
 * and kills it, since an interrupted write can't be imitated within a single process.
 */
#include "engine/storage/SaveFileStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestLog.h"

namespace {

using engine::SaveFileStore;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
using Json = nlohmann::ordered_json;

TEST(SaveFileStore, WritesOneFilePerIdentifierWithoutExtension) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    // The ordered JSON type keeps insertion order, so SKIN stays ahead of EYE in the bytes
    // compared below; a key-sorted type would swap them.
    Json girl;
    girl["SKIN"] = "4101";
    girl["EYE"] = "44023";
    ASSERT_TRUE(store.WriteJson("dataGirl", girl));
    ASSERT_TRUE(store.Write("plain", "not json at all"));

    EXPECT_EQ(store.PathOf("dataGirl"), folder.Path() + "/dataGirl");
    EXPECT_EQ(ReadBytes(folder.File("dataGirl")), "{\"SKIN\":\"4101\",\"EYE\":\"44023\"}");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dataGirl", "plain"}));
    EXPECT_EQ(store.Read("plain"), "not json at all");
    auto back = store.ReadJson("dataGirl");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->dump(), girl.dump());
}

TEST(SaveFileStore, RewritingReplacesTheWholeContent) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    ASSERT_TRUE(store.Write("dataBoy", std::string(5000, 'a')));
    // The second text is far shorter than the first: overwriting 5000 bytes in place without
    // truncating would leave 4998 old ones behind the braces.
    ASSERT_TRUE(store.Write("dataBoy", "{}"));
    EXPECT_EQ(store.Read("dataBoy"), "{}");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dataBoy"}));
}

TEST(SaveFileStore, MissingFilesReadAsNothingWithoutNoise) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    testing_support::ScopedLogCapture capture;
    EXPECT_FALSE(store.Exists("galleryDataSaveName"));
    EXPECT_FALSE(store.Read("galleryDataSaveName").has_value());
    EXPECT_FALSE(store.ReadJson("galleryDataSaveName").has_value());
    // Deleting what isn't there counts as success, because the wanted state already holds; false
    // is left for refusals such as a bad identifier.
    EXPECT_TRUE(store.Delete("galleryDataSaveName"));
    EXPECT_TRUE(capture.Sink().Entries().empty());
}

TEST(SaveFileStore, ExistsAndDelete) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    ASSERT_TRUE(store.Write("cosplayDataSaveName", "[]"));
    EXPECT_TRUE(store.Exists("cosplayDataSaveName"));
    EXPECT_TRUE(store.Delete("cosplayDataSaveName"));
    EXPECT_FALSE(store.Exists("cosplayDataSaveName"));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveFileStore, CreatesAMissingFolder) {
    TempFolder folder;
    // Two levels are missing here, so creating only the last folder would not be enough.
    SaveFileStore store(folder.File("deeper/data"));
    ASSERT_TRUE(store.Write("dataGirl", "{}"));
    EXPECT_EQ(ReadBytes(folder.File("deeper/data/dataGirl")), "{}");
}

TEST(SaveFileStore, BadIdentifiersAreRefusedAndLogged) {
    TempFolder folder;
    WriteBytes(folder.File("outside"), "keep");
    const std::string inner = folder.File("inner");
    SaveFileStore store(inner);
    // Path parts, separators of both kinds, a leading dot, control characters, broken UTF-8 and
    // excess length are each refused. The NUL entry passes its length of 5 explicitly; built from
    // the bare literal it would end at "nul" and test nothing.
    const std::string bad[] = {"",
                               "..",
                               ".",
                               "../outside",
                               "a/b",
                               "/etc/passwd",
                               "a\\b",
                               "x..y",
                               ".hidden",
                               std::string("nul\0x", 5),
                               "tab\there",
                               "bad\xff",
                               std::string(201, 'a')};
    for (const auto& identifier : bad) {
        // A fresh capture for each identifier keeps the count below from adding up over the loop.
        testing_support::ScopedLogCapture capture;
        EXPECT_FALSE(SaveFileStore::IsValidIdentifier(identifier)) << identifier;
        EXPECT_FALSE(store.Write(identifier, "{}")) << identifier;
        EXPECT_FALSE(store.Read(identifier).has_value()) << identifier;
        EXPECT_FALSE(store.Exists(identifier)) << identifier;
        EXPECT_FALSE(store.Delete(identifier)) << identifier;
        // Five calls give exactly four messages: one for each store operation, with the static
        // check staying silent.
        EXPECT_EQ(capture.Sink().Count("not a valid save identifier"), 4u) << identifier;
    }
    EXPECT_TRUE(folder.Names() == (std::vector<std::string>{"inner", "outside"}));
    // The folder is there even though each write was refused; is_empty would throw on a missing
    // path.
    EXPECT_TRUE(std::filesystem::is_empty(inner));
    EXPECT_EQ(ReadBytes(folder.File("outside")), "keep");

    // A single dot is fine inside or at the end, unlike a leading or doubled one, and the accented
    // letter shows that valid UTF-8 beyond ASCII is accepted.
    for (const char* good : {"dataGirl", "a.b", "x-y_z 1", "caf\xc3\xa9", "a."}) {
        EXPECT_TRUE(SaveFileStore::IsValidIdentifier(good)) << good;
    }
}

TEST(SaveFileStore, RefusesTextThatIsNotUtf8AndKeepsTheOldContent) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    ASSERT_TRUE(store.Write("dataGirl", "{}"));
    testing_support::ScopedLogCapture capture;
    // Neither byte can occur anywhere in UTF-8. The refusal has to come before the existing file
    // is touched, or the old text would be lost.
    EXPECT_FALSE(store.Write("dataGirl", "\xfe\xff"));
    EXPECT_TRUE(capture.Sink().Contains("not valid UTF-8"));
    EXPECT_EQ(store.Read("dataGirl"), "{}");
}

struct GarbageCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters and digits.
    const char* name;
    // A std::string rather than a C string, so that a case may hold NUL bytes or be empty.
    std::string bytes;
    bool readAsText;  // false: only the JSON read rejects it
};

class SaveFileStoreGarbage : public testing::TestWithParam<GarbageCase> {};

TEST_P(SaveFileStoreGarbage, IsLoggedKeptAsideAndReadAsEmpty) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    const GarbageCase& c = GetParam();
    WriteBytes(folder.File("dataItemsNewGirl"), c.bytes);

    testing_support::ScopedLogCapture capture;
    EXPECT_FALSE(store.ReadJson("dataItemsNewGirl").has_value());
    EXPECT_TRUE(capture.Sink().Contains("is unreadable"));
    EXPECT_TRUE(capture.Sink().Contains("dataItemsNewGirl.corrupt-1"));
    // Moving the damaged file away frees its name, so the second JSON read takes the ordinary path
    // for a missing file.
    EXPECT_FALSE(store.Exists("dataItemsNewGirl"));
    EXPECT_EQ(ReadBytes(folder.File("dataItemsNewGirl.corrupt-1")), c.bytes);
    EXPECT_FALSE(store.ReadJson("dataItemsNewGirl").has_value());

    // The text read applies only the UTF-8 rule.
    WriteBytes(folder.File("other"), c.bytes);
    // The two results go together: a text read that accepts the bytes leaves the file in place,
    // and one that rejects them moves it aside.
    EXPECT_EQ(store.Read("other").has_value(), c.readAsText);
    EXPECT_EQ(store.Exists("other"), c.readAsText);
}

// An empty file is valid text but not valid JSON. The binary case also passes the text rule, since
// its seven bytes are all below 0x80 and NUL is legal UTF-8; only the case with 0xff and 0xfe
// fails both reads.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveFileStoreGarbage,
    testing::Values(GarbageCase{"Truncated", "{\"SKIN\":[1,2", true},
                    GarbageCase{"Empty", "", true},
                    GarbageCase{"TrailingText", "{} and more", true},
                    GarbageCase{"NotUtf8", "{\"SKIN\":\"\xff\xfe\"}", false},
                    GarbageCase{"Binary", std::string("\x00\x01\x02PNG\x1a", 7), true}),
    [](const testing::TestParamInfo<GarbageCase>& info) { return info.param.name; });

TEST(SaveFileStore, AnOversizedFileIsKeptAsideUnread) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    WriteBytes(folder.File("dataGirl"), "{}");
    // Extending the file raises its reported length to 68,157,440 bytes without writing that much
    // data.
    std::filesystem::resize_file(folder.File("dataGirl"),
                                 std::uintmax_t{65} * 1024 * 1024);  // sparse
    testing_support::ScopedLogCapture capture;
    EXPECT_FALSE(store.Read("dataGirl").has_value());
    EXPECT_TRUE(capture.Sink().Contains("larger than any save file"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("dataGirl.corrupt-1")));
    EXPECT_FALSE(store.Exists("dataGirl"));
}

TEST(SaveFileStore, EarlierAsideCopiesAreNeverOverwritten) {
    TempFolder folder;
    SaveFileStore store(folder.Path());
    WriteBytes(folder.File("dataBoy"), "{broken one");
    EXPECT_FALSE(store.ReadJson("dataBoy").has_value());
    // The first bad file has been moved away by now, so this creates a new one under the same
    // name, and its copy must take the next free number.
    WriteBytes(folder.File("dataBoy"), "{broken two");
    EXPECT_FALSE(store.ReadJson("dataBoy").has_value());
    EXPECT_EQ(ReadBytes(folder.File("dataBoy.corrupt-1")), "{broken one");
    EXPECT_EQ(ReadBytes(folder.File("dataBoy.corrupt-2")), "{broken two");
}

TEST(SaveFileStore, RemovesOnlyItsOwnLeftoverTemporaryFiles) {
    TempFolder folder;
    WriteBytes(folder.File(".dataGirl.tmp-Ab12Cd"), "{\"half");
    WriteBytes(folder.File(".config"), "theirs");
    WriteBytes(folder.File("dataGirl.tmp-Ab12Cd"), "not hidden: an identifier");
    WriteBytes(folder.File(".tmp-Ab12Cd"), "no identifier");
    // Built after the files are planted, because the sweep happens during construction. Only a
    // leading dot, then an identifier, then the temporary suffix marks a file as the store's own;
    // each survivor lacks one of these.
    SaveFileStore store(folder.Path());
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{".config", ".tmp-Ab12Cd", "dataGirl.tmp-Ab12Cd"}));
}

// The crash test: a writer process rewrites one save file in a loop, alternating two large
// contents, and is killed at random moments. Every time, the file must hold one of the two
// contents in full.
TEST(SaveFileStore, AKilledWriterLeavesTheOldOrTheNewContentInFull) {
    TempFolder folder;
    // The contents differ in letter and length (1,048,584 and 1,572,872 bytes), so a truncated or
    // mixed file can equal neither.
    const std::string first = "{\"a\":\"" + std::string(1 << 20, 'a') + "\"}";
    const std::string second = "{\"b\":\"" + std::string(3 << 19, 'b') + "\"}";
    {
        // A complete file exists before the first fork, so a child killed before finishing any
        // write still leaves valid content.
        SaveFileStore store(folder.Path());
        ASSERT_TRUE(store.Write("dataGirl", first));
    }

    // The fixed seed repeats the delays from run to run, though scheduling still shifts the exact
    // moment of each kill.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    for (int round = 0; round < 12; ++round) {
        // The child sends one byte through this pipe once its store is built, so the delay is
        // measured from the start of writing and not from the fork.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves this branch only by _exit or a signal, so it can't run the rest of the
        // test or destroy objects copied from the parent.
        if (child == 0) {
            ::close(ready[0]);
            ::alarm(20);  // never outlive a parent that died
            SaveFileStore store(folder.Path());
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) {
                ::_exit(2);
            }
            for (long i = 0;; ++i) {
                store.Write("dataGirl", i % 2 == 0 ? second : first);
            }
        }
        ::close(ready[1]);
        char go = 0;
        // With the parent's write end closed, a child that dies early makes this read return 0 and
        // fail instead of blocking forever.
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        // SIGKILL can't be caught, so no cleanup code in the child gets to run.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child first guarantees that nothing is still writing when the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Rules out a child that ended through _exit or the alarm, which would not have tested an
        // interrupted write.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string content = ReadBytes(folder.File("dataGirl"));
        const bool whole = content == first || content == second;
        ASSERT_TRUE(whole) << "round " << round << ": " << content.size() << " bytes";
    }
    // A new store sweeps away the temporary file of the write that was cut off.
    SaveFileStore store(folder.Path());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dataGirl"}));
}

}  // namespace

namespace {

// Something other than a file in a save file's place reads as missing without waiting on it,
// says what it is once, and is left where it is.
TEST(SaveFileStore, WhatIsNotAFileIsNamedOnceAndReadsAsMissing) {
    // The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* kind;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a named pipe",
         [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to nothing",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder folder;
        SaveFileStore saves(folder.Path());
        c.make(folder.File("galleryDataSaveName"));
        testing_support::ScopedLogCapture capture;
        EXPECT_FALSE(saves.Exists("galleryDataSaveName"));
        EXPECT_EQ(saves.Read("galleryDataSaveName"), std::nullopt);
        EXPECT_EQ(saves.ReadJson("galleryDataSaveName"), std::nullopt);
        // Three calls share this capture, yet the message may appear just once.
        EXPECT_EQ(capture.Sink().Count(std::string("galleryDataSaveName is ") + c.kind), 1u);
        // symlink_status looks at the link itself; following it would report the dangling link as
        // not found.
        EXPECT_TRUE(std::filesystem::symlink_status(folder.File("galleryDataSaveName")).type() !=
                    std::filesystem::file_type::not_found)
            << "left as it is";
    }
}

}  // namespace
