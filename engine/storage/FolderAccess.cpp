/*
 * Looks for the read-only mount flag with statvfs, then asks access for permission to write and
 * enter the folder.
 */
#include "engine/storage/FolderAccess.h"

#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {

bool IsFolderWritable(const std::string& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0) {
        return false;
    }
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace engine
