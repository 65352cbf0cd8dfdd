/*
 * Checks how folder options are settled for a run: a demo gets fresh temporary folders, a normal
 * run gets the player's own, and a folder named on the command line is kept as given. The fixture
 * builds a sandbox with its own home and temporary folder and points the environment there before
 * the test body starts. A test then parses a command line into options and passes them to
 * ResolveFolders, which fills in the folder fields in place and returns ok, error and freshRoot.
 * The tests compare those fields with paths in the sandbox and look at what was created on disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Folders.h"
#include "app/Options.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

// A sandbox for the player's folders (HOME and every XDG variable) and for the temporary
// folder, put back as they were afterwards.
class FoldersTest : public ::testing::Test {
  protected:
    // The sandbox path is taken from the temporary folder in force before TMPDIR is changed, so
    // the order matters. Both home and tmp are created here because later checks list what is
    // inside them, and listing a folder that does not exist would throw.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sweetduo-folders-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer itself, so the pattern has to be a
        // writable string and holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        fs::create_directories(_root / "home");
        fs::create_directories(_root / "tmp");
        Set("HOME", (_root / "home").string());
        Set("XDG_DATA_HOME", (_root / "home" / "data").string());
        Set("XDG_CACHE_HOME", (_root / "home" / "cache").string());
        Set("XDG_CONFIG_HOME", (_root / "home" / "config").string());
        Set("XDG_PICTURES_DIR", (_root / "home" / "pictures").string());
        Set("TMPDIR", (_root / "tmp").string());
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // The overload with an error code keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    // Puts a program name in front because the parser takes its arguments in the form main gets
    // them. A failed parse is recorded with the parser's output, and default options are returned
    // so that the caller still has a value.
    static app::Options Parse(std::vector<const char*> args) {
        args.insert(args.begin(), "sweetduo");
        auto parsed = app::ParseOptions(static_cast<int>(args.size()), args.data());
        EXPECT_TRUE(parsed.options) << parsed.output;
        return parsed.options.value_or(app::Options{});
    }
    // Compares the paths as text only, so neither has to exist. With the folder /r/tmp, the path
    // /r/tmp/a gives "a" and passes, while /r/home gives "../home" and fails. The folder itself
    // gives "." and counts as under.
    static bool Under(const fs::path& path, const fs::path& folder) {
        const auto rel = fs::path(path).lexically_normal().lexically_relative(folder);
        return !rel.empty() && *rel.begin() != "..";
    }

    fs::path _root;
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(FoldersTest, TheDemoNeverResolvesToThePlayersFolders) {
    app::Options first = Parse({"--headless", "--demo", "shots"});
    const app::FolderResult made = app::ResolveFolders(first);
    ASSERT_TRUE(made.ok) << made.error;
    ASSERT_FALSE(made.freshRoot.empty());
    EXPECT_TRUE(Under(made.freshRoot, _root / "tmp")) << made.freshRoot;
    EXPECT_TRUE(fs::is_directory(made.freshRoot));
    EXPECT_TRUE(fs::is_empty(made.freshRoot));
    for (const std::string& dir : {first.dataDir, first.cacheDir, first.picturesDir}) {
        EXPECT_TRUE(Under(dir, made.freshRoot)) << dir;
        EXPECT_FALSE(Under(dir, _root / "home")) << dir;
    }
    // The default folders are worked out while the sandbox variables are set, so these lines
    // compare with the sandbox player's folders.
    EXPECT_NE(fs::path(first.dataDir), engine::DefaultDataDir("sweetduo"));
    EXPECT_NE(fs::path(first.cacheDir), engine::DefaultCacheDir("sweetduo"));
    EXPECT_NE(fs::path(first.picturesDir), engine::DefaultPicturesDir());
    // Data and cache sit side by side under one parent, yet no two uses may share a folder.
    EXPECT_EQ(fs::path(first.dataDir).parent_path(), fs::path(first.cacheDir).parent_path());
    EXPECT_NE(first.dataDir, first.cacheDir);
    EXPECT_NE(first.dataDir, first.picturesDir);

    // A second demo on the same day starts from nothing again.
    app::Options second = Parse({"--headless", "--demo", "shots"});
    const app::FolderResult again = app::ResolveFolders(second);
    ASSERT_TRUE(again.ok) << again.error;
    // The first root still exists at this point, so the second run has to pick another name.
    EXPECT_NE(again.freshRoot, made.freshRoot);
    EXPECT_NE(second.dataDir, first.dataDir);
    // An empty home shows that neither run created even an empty data or cache folder there.
    EXPECT_TRUE(fs::is_empty(_root / "home"));
}

TEST_F(FoldersTest, FoldersNamedOnTheCommandLineAreKept) {
    const fs::path mine = _root / "mine";
    struct Case {
        std::vector<const char*> args;
        const char* data;  // nullptr: fresh for the demo
        const char* cache;
        const char* pictures;
        // True as soon as one of the three folders is left unnamed, because that one needs a
        // temporary root.
        bool fresh;
    };
    // The cases keep bare pointers into these strings, so the strings must live as long as the
    // table.
    const std::string data = (mine / "d").string(), cache = (mine / "c").string(),
                      pictures = (mine / "p").string();
    const std::vector<Case> cases = {
        {{"--demo", "shots", "--data-dir", data.c_str()}, data.c_str(), nullptr, nullptr, true},
        {{"--demo", "shots", "--cache-dir", cache.c_str(), "--pictures-dir", pictures.c_str()},
         nullptr,
         cache.c_str(),
         pictures.c_str(),
         true},
        {{"--demo", "shots", "--data-dir", data.c_str(), "--cache-dir", cache.c_str(),
          "--pictures-dir", pictures.c_str()},
         data.c_str(),
         cache.c_str(),
         pictures.c_str(),
         false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        app::Options options = Parse(c.args);
        const app::FolderResult result = app::ResolveFolders(options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(!result.freshRoot.empty(), c.fresh);
        const std::pair<const std::string&, const char*> checks[] = {
            {options.dataDir, c.data},
            {options.cacheDir, c.cache},
            {options.picturesDir, c.pictures}};
        for (const auto& [got, named] : checks) {
            // A named folder must come back letter for letter; the others only have to lie
            // somewhere in the fresh root.
            if (named) {
                EXPECT_EQ(got, named);
            } else {
                EXPECT_TRUE(Under(got, result.freshRoot)) << got;
            }
        }
    }
    // A demo with every folder named makes no temporary one.
    EXPECT_TRUE(fs::is_directory(_root / "tmp"));
    // Two of the three cases need a fresh root and each makes one entry in tmp, so the count is 2.
    // The sandbox is new for each test, so nothing else adds to it.
    size_t made = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(_root / "tmp")) ++made;
    EXPECT_EQ(made, 2u);
}

// Neither running headless nor playing a script moves the folders; the demo option is what does
// that in the tests above.
TEST_F(FoldersTest, ANormalRunPlaysInThePlayersFolders) {
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{}, {"--headless"}, {"--headless", "--script", "tour.txt"}}) {
        app::Options options = Parse(args);
        const app::FolderResult result = app::ResolveFolders(options);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.freshRoot.empty());
        EXPECT_EQ(fs::path(options.dataDir), _root / "home" / "data" / "sweetduo");
        EXPECT_EQ(fs::path(options.cacheDir), _root / "home" / "cache" / "sweetduo");
        // The pictures folder is used as it is, while data and cache get a subfolder with the
        // game's name.
        EXPECT_EQ(fs::path(options.picturesDir), _root / "home" / "pictures");
    }
    EXPECT_TRUE(fs::is_empty(_root / "tmp"));
}

TEST_F(FoldersTest, ATemporaryFolderThatCannotBeMadeIsAnError) {
    Set("TMPDIR", (_root / "no" / "such" / "folder").string());
    app::Options options = Parse({"--demo", "shots"});
    const app::FolderResult result = app::ResolveFolders(options);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("temporary folder"), std::string::npos);
    // A failed call leaves the data folder unset instead of falling back to the player's.
    EXPECT_TRUE(options.dataDir.empty());
}

}  // namespace
