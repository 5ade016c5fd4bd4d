#include "engine/storage/SettingsFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::settings_files {

bool moveAside(const std::string& path, std::string& keptAs) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A number is taken when its database or its -wal exists: with only .broken-1 on disk, the
    // result is .broken-2.
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = path + ".broken-" + std::to_string(n);
        if (fs::exists(candidate, error) || fs::exists(candidate + "-wal", error)) continue;
        if (fs::exists(path, error)) {
            fs::rename(path, candidate, error);
            if (error) return false;
        }
        // SQLite finds the side files by the database's name plus the suffix, so a log left behind
        // would be read as belonging to the next database created at path.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(path + suffix, error))
                fs::rename(path + suffix, candidate + suffix, error);
        }
        keptAs = candidate;
        return true;
    }
    return false;
}

std::string accessProblem(const std::string& path) {
    namespace fs = std::filesystem;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        if (!fs::exists(status)) continue;
        // A folder in the database's own place is left to SQLite: it is moved aside like a
        // broken file, so that progress can be kept again.
        if (*suffix == '\0' && fs::is_directory(status)) continue;
        if (fs::is_directory(status)) return "\"" + file + "\" is a folder, not a file";
        if (!fs::is_regular_file(status)) return "\"" + file + "\" is not a regular file";
        // Opening is the test itself; without O_CREAT it makes no file. Closing a descriptor drops
        // this process's POSIX locks on that file, so call this before SQLite opens the database.
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return "\"" + file + "\" cannot be opened for reading and writing (" +
                   std::strerror(errno) + ")";
        ::close(fd);
    }
    return {};
}

int lockFolder(const std::string& folder, bool& heldElsewhere) {
    heldElsewhere = false;
#if defined(__EMSCRIPTEN__)
    // The browser's page holds a Web Lock for the same purpose; a file lock means nothing there.
    (void)folder;
    return INT_MAX;
#else
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    // Never waits: a copy that finds the folder taken plays on from memory at once.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
#endif
}

void releaseFolder(int handle) {
#if !defined(__EMSCRIPTEN__)
    if (handle >= 0) ::close(handle);  // closing the only descriptor lets go of the lock
#else
    (void)handle;
#endif
}

}  // namespace engine::settings_files
