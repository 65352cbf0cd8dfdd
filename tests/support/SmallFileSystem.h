#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A size-capped tmpfs mounted on a fresh temporary folder for one test, for disks that fill up
// or turn read-only. Mounting needs root (or CAP_SYS_ADMIN); where it is not allowed,
// Mounted() is false and SkipReason() says why, for GTEST_SKIP.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return _mounted; }
    const std::string& SkipReason() const { return _skipReason; }
    const std::filesystem::path& Path() const { return _path; }

    // Remounts the file system read-only (true when it worked).
    bool MakeReadOnly();
    // Fills the free space with one file, so that the next write of any size fails.
    void Fill();

  private:
    std::filesystem::path _path;
    bool _mounted = false;
    std::string _skipReason;
};

// While it lives, temporary folders (std::filesystem::temp_directory_path) are made under
// `root`: a test world built meanwhile keeps its data folder on a SmallFileSystem.
class ScopedTempRoot {
  public:
    explicit ScopedTempRoot(const std::filesystem::path& root);
    ~ScopedTempRoot();
    ScopedTempRoot(const ScopedTempRoot&) = delete;
    ScopedTempRoot& operator=(const ScopedTempRoot&) = delete;

  private:
    bool _hadValue = false;
    std::string _oldValue;
};

}  // namespace testing_support
