/*
 * Gives a test a disk of limited size and can point the temporary folder at it. The constructor
 * makes a folder and mounts a tmpfs there, or records why it could not; the destructor undoes
 * whichever steps succeeded. ScopedTempRoot swaps TMPDIR for the whole process and puts the old
 * state back.
 */
#include "tests/support/SmallFileSystem.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace testing_support {

SmallFileSystem::SmallFileSystem(size_t bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sweet-small-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        _skipReason = std::string("no temporary folder: ") + std::strerror(errno);
        return;
    }
    // Set only once the folder exists: the destructor takes an empty path to mean there is nothing
    // to remove.
    _path = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", _path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        _skipReason = std::string("mounting a small file system is not allowed here (") +
                      std::strerror(errno) + "); run as root to include this test";
        return;
    }
    _mounted = true;
}

SmallFileSystem::~SmallFileSystem() {
    std::error_code error;
    if (_mounted) {
        ::umount2(_path.c_str(), MNT_DETACH);
    }
    if (!_path.empty()) {
        std::filesystem::remove_all(_path, error);
    }
}

bool SmallFileSystem::MakeReadOnly() {
    // A remount replaces the mount flags, so MS_NOSUID and MS_NODEV are given again to keep them.
    return _mounted && ::mount(nullptr, _path.c_str(), nullptr,
                               MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

void SmallFileSystem::Fill() {
    const std::string filler = (_path / ".filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    const std::vector<char> block(4096, 'x');
    // The loops end only when a write fails, so the size cap of the mount is what bounds them.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Whatever is left is smaller than a page: fill it byte by byte.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

ScopedTempRoot::ScopedTempRoot(const std::filesystem::path& root) {
    // A variable that was unset is remembered apart from one that was empty, so each comes back as
    // it was.
    if (const char* old = std::getenv("TMPDIR")) {
        _hadValue = true;
        _oldValue = old;
    }
    ::setenv("TMPDIR", root.c_str(), 1);
}

ScopedTempRoot::~ScopedTempRoot() {
    if (_hadValue) {
        ::setenv("TMPDIR", _oldValue.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

}  // namespace testing_support
