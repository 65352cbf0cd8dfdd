/*
 * Checks how a folder is handed to the desktop's file opener without a shell in between. One list
 * of awkward folder names feeds two tests: the first looks at the argument vector the opener
 * builds, the second starts a small script in place of the real program and reads back what that
 * script recorded. The other tests cover an opener program that can't be started, the opener
 * chosen for a window run or a headless one, and the path the photo album gives for a named
 * folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/FolderOpener.h"
#include "tests/support/TestWorld.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Folder names a shell would read as more than one word, a second command or a substitution.
const char* const kAwkwardFolders[] = {
    "Sweet Duo",         "it's \"ours\"",    "a; touch INJECTED",
    "$(touch INJECTED)", "`touch INJECTED`", "-n starts like an option",
    "new\nline",
};

}  // namespace

TEST(FolderOpener, TheFolderIsOneArgumentAfterTheProgram) {
    // Built without a program name, so argv[0] shows the default one.
    const engine::SpawnFolderOpener opener;
    for (const char* name : kAwkwardFolders) {
        const std::filesystem::path folder = std::filesystem::path("/home/p/Pictures") / name;
        const std::vector<std::string> argv = opener.Arguments(folder);
        ASSERT_EQ(argv.size(), 2u) << name;
        EXPECT_EQ(argv[0], "xdg-open");
        EXPECT_EQ(argv[1], folder.string());
    }
}

// The opener started for real, with a stand-in for xdg-open that writes down the arguments it
// was given: the folder arrives as the one argument, byte for byte, and nothing in it runs.
TEST(FolderOpener, TheStartedProgramGetsTheFolderAsItsOnlyArgumentAndNoShellReadsIt) {
    testing_support::TestWorld world;
    const std::filesystem::path dir = world.DataDir() / "opener";
    std::filesystem::create_directories(dir);
    const std::filesystem::path record = dir / "arguments";
    const std::filesystem::path program = dir / "fake-xdg-open";
    {
        // Leaving this block closes the stream, so the whole script is on disk before it is made
        // executable and run.
        std::ofstream script(program);
        // Each argument on its own, ended by a NUL byte, so a newline inside one is kept.
        script << "#!/bin/sh\nprintf '%s' \"$#\" > '" << record.string()
               << "'\nfor a in \"$@\"; do printf '\\n%s\\0' \"$a\" >> '" << record.string()
               << "'; done\n";
    }
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    engine::SpawnFolderOpener opener(program.string());
    for (const char* name : kAwkwardFolders) {
        const std::filesystem::path folder = dir / name;
        // Without a record from the name before, a script that never ran leaves nothing to read
        // and can't pass on old data.
        std::filesystem::remove(record);
        ASSERT_TRUE(opener.Open(folder)) << name;
        // The script writes the record in its own process, so the read below has to wait until
        // that process has ended.
        opener.WaitForChildren();
        // The argument count, a newline, the full path and one NUL. The NUL is built with a length
        // because a plain "\0" literal would convert to an empty string.
        EXPECT_EQ(ReadAll(record), "1\n" + folder.string() + std::string(1, '\0')) << name;
    }
    // A relative touch creates its file in the working directory of whatever runs it, so the
    // test's own directory is looked at as well as the opener's folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "INJECTED"));
    EXPECT_FALSE(std::filesystem::exists("INJECTED"));
}

TEST(FolderOpener, AProgramThatIsNotThereIsALoggedFailure) {
    testing_support::TestWorld world;
    engine::SpawnFolderOpener opener((world.DataDir() / "no-such-opener").string());
    EXPECT_FALSE(opener.Open(world.DataDir()));
    EXPECT_TRUE(world.Logs().Contains("Could not start"));
    EXPECT_FALSE(opener.Open({})) << "no folder, nothing to start";
}

TEST(FolderOpener, AWindowRunGetsTheDesktopOpenerAndAHeadlessRunOnlyARecorder) {
    testing_support::TestWorld world;
    const auto desktop = engine::MakeDesktopPlatform({}, true, true);
    EXPECT_NE(dynamic_cast<engine::SpawnFolderOpener*>(desktop->folderOpener.get()), nullptr);
    const auto headless = engine::MakeDesktopPlatform({}, true, false);
    // The recorder reports success, keeps the path in `opened` and logs it, so a headless run can
    // be checked afterwards.
    auto* recorder = dynamic_cast<engine::RecordingFolderOpener*>(headless->folderOpener.get());
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->Open("/somewhere/Sweet Duo"));
    ASSERT_EQ(recorder->opened.size(), 1u);
    EXPECT_EQ(recorder->opened[0], "/somewhere/Sweet Duo");
    EXPECT_TRUE(world.Logs().Contains("/somewhere/Sweet Duo"));
}

TEST(DesktopPlatform, TheAlbumNamesItsFolder) {
    const engine::FolderPhotoAlbum album("/home/p/Pictures");
    EXPECT_EQ(album.Folder("Sweet Duo"), std::filesystem::path("/home/p/Pictures/Sweet Duo"));
}
