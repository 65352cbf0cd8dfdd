/*
 * Checks app::DefaultContentDir against real folders made under a temporary root. The order
 * expected is a content folder beside the executable, then share/sweetduo in the prefix above it,
 * and otherwise the place beside the executable, though nothing exists there.
 */
#include "app/ContentDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentDir, ABuildFolderAnInstalledPrefixOrTheBuildFoldersPlaceWhenNeitherExists) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // made under the temporary root
        std::string executableDir;
        std::string expected;
    };
    const Case cases[] = {
        {"build folder", {"build/content"}, "build", "build/content"},
        {"installed prefix", {"usr/bin", "usr/share/sweetduo"}, "usr/bin", "usr/share/sweetduo"},
        // A content folder beside the executable wins: a build tree is never mistaken for the
        // copy installed in some other prefix.
        {"both", {"usr/bin/content", "usr/share/sweetduo"}, "usr/bin", "usr/bin/content"},
        {"neither", {"usr/bin", "usr/share/other"}, "usr/bin", "usr/bin/content"},
        // Another game's share/ folder next door is not ours.
        {"share without ours", {"opt/bin", "opt/share/sweetduo-old"}, "opt/bin", "opt/bin/content"},
    };
    for (const Case& c : cases) {
        // Each case gets a root of its own, so folders made for one cannot decide the next.
        storage_test::TempFolder root;
        // An empty root would turn the paths below into relative ones and make the folders in the
        // working directory.
        ASSERT_FALSE(root.Path().empty());
        // Parents are made too, so build/content also gives the build folder that stands for the
        // executable's place.
        for (const auto& folder : c.folders) fs::create_directories(fs::path(root.Path()) / folder);
        EXPECT_EQ(app::DefaultContentDir(fs::path(root.Path()) / c.executableDir),
                  fs::path(root.Path()) / c.expected)
            << c.name;
    }
}

// A check for mere existence would stop at the file usr/bin/content; the installed folder is found
// only if the candidate must be a directory.
TEST(ContentDir, AFileNamedLikeTheContentFolderIsNotTaken) {
    storage_test::TempFolder root;
    ASSERT_FALSE(root.Path().empty());
    fs::create_directories(fs::path(root.Path()) / "usr/bin");
    fs::create_directories(fs::path(root.Path()) / "usr/share/sweetduo");
    storage_test::WriteBytes(root.File("usr/bin/content"), "not a folder");
    EXPECT_EQ(app::DefaultContentDir(fs::path(root.Path()) / "usr/bin"),
              fs::path(root.Path()) / "usr/share/sweetduo");
}

}  // namespace
