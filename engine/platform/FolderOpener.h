#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

// Shows a folder to the player in the desktop's file manager.
class FolderOpener {
  public:
    virtual ~FolderOpener() = default;
    // True when the request went out; whether a file manager then shows up is the desktop's.
    virtual bool Open(const std::filesystem::path& folder) = 0;
};

// The desktop's standard opener (`xdg-open FOLDER`), started as its own process with an
// argument list: the folder is one argument whatever characters it holds, and no shell ever
// reads it. The call does not wait for the program; finished children are reaped on the next
// Open and when the opener goes.
class SpawnFolderOpener : public FolderOpener {
  public:
    static constexpr const char* kProgram = "xdg-open";
    // `program` is looked up on PATH when it holds no slash.
    explicit SpawnFolderOpener(std::string program = kProgram) : _program(std::move(program)) {}
    ~SpawnFolderOpener() override;
    SpawnFolderOpener(const SpawnFolderOpener&) = delete;
    SpawnFolderOpener& operator=(const SpawnFolderOpener&) = delete;

    bool Open(const std::filesystem::path& folder) override;
    // The argument list the program is started with: the program, then the folder.
    std::vector<std::string> Arguments(const std::filesystem::path& folder) const;
    // Waits for every child still running; for tests, which need the child's output.
    void WaitForChildren();

  private:
    void ReapFinished();

    std::string _program;
    std::vector<pid_t> _children;
};

// A run without a desktop (headless, tests): the request is logged and kept, no process runs.
class RecordingFolderOpener : public FolderOpener {
  public:
    bool Open(const std::filesystem::path& folder) override;
    std::vector<std::filesystem::path> opened;
    bool succeed = true;
};

}  // namespace engine
