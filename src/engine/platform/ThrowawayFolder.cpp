#include "engine/platform/ThrowawayFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/syscall.h>
#endif
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The folders a signal handler removes. The handler may only use async-signal-safe calls, so the
// paths live in fixed buffers, published by their flag once written.
constexpr int kSlots = 4;
constexpr std::size_t kLongestPath = 4096;
struct Slot {
    std::atomic<bool> used{false};
    char path[kLongestPath] = {};
};
std::array<Slot, kSlots> slots;

constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT};
struct sigaction previousActions[std::size(kCleanedSignals)];

// Empties and removes one folder with plain system calls (no allocation, no locks): its files,
// and folders inside it when they are empty, then the folder itself.
void removeFlatFolder(const char* path) {
#ifdef __EMSCRIPTEN__
    // A page gets no signals, and its libc has no getdents system call: nothing to do here.
    (void)path;
#else
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (dir >= 0) {
        alignas(8) char buffer[4096];
        for (;;) {
            const long got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
            if (got <= 0) break;
            for (long at = 0; at < got;) {
                // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name.
                unsigned short length = 0;
                std::memcpy(&length, buffer + at + 16, sizeof length);
                const char* name = buffer + at + 19;
                const bool dot =
                    name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dot && ::unlinkat(dir, name, 0) != 0) ::unlinkat(dir, name, AT_REMOVEDIR);
                at += length;
            }
        }
        ::close(dir);
    }
    ::rmdir(path);
#endif
}

void removeOnSignal(int signal) {
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.used.exchange(false)) removeFlatFolder(slot.path);
    }
    // Then the signal does what it did before: the default (the process ends as killed by it)
    // or the handler that was there.
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
        if (kCleanedSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
    }
    errno = savedErrno;
    ::raise(signal);
}

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
            ::sigaction(kCleanedSignals[i], nullptr, &previousActions[i]);
            // A signal the process was told to ignore (nohup) stays ignored.
            if (previousActions[i].sa_handler == SIG_IGN) continue;
            struct sigaction action {};
            action.sa_handler = removeOnSignal;
            sigemptyset(&action.sa_mask);
            ::sigaction(kCleanedSignals[i], &action, nullptr);
        }
    });
}

int takeSlot(const std::string& path) {
    if (path.size() >= kLongestPath) return -1;
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots[static_cast<std::size_t>(i)];
        if (slot.used.load() || slot.path[0] != '\0') continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(true);
        return i;
    }
    return -1;
}

void releaseSlot(int index) {
    if (index < 0) return;
    Slot& slot = slots[static_cast<std::size_t>(index)];
    slot.used.store(false);
    slot.path[0] = '\0';
}

fs::path temporaryBase() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    // A TMPDIR that names no folder is a slip of the environment, not a reason to refuse.
    if (error) base = "/tmp";
    return base;
}

}  // namespace

ThrowawayFolder::~ThrowawayFolder() {
    if (path_.empty()) return;
    releaseSlot(slot_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (ownerLock_ >= 0) ::close(ownerLock_);
}

bool ThrowawayFolder::create(const std::string& prefix) {
    const fs::path base = temporaryBase();
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        reportAlways("cannot make a temporary folder in " + base.string());
        return false;
    }
    path_ = pattern;
    installHandlers();
    slot_ = takeSlot(path_);
    const std::string owner = path_ + "/" + kOwnerFile;
    ownerLock_ = ::open(owner.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (ownerLock_ >= 0) ::flock(ownerLock_, LOCK_EX | LOCK_NB);
    return true;
}

int ThrowawayFolder::sweepStale(const std::string& prefix) {
    const std::string start = prefix + "-";
    const fs::path base = temporaryBase();
    std::error_code error;
    fs::directory_iterator folders(base, error);
    if (error) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : folders) {
        // Only names this class makes: the prefix, a dash and mkdtemp's six characters.
        const std::string name = entry.path().filename().string();
        if (name.size() != start.size() + 6 || name.rfind(start, 0) != 0) continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::getuid())
            continue;
        const std::string owner = (entry.path() / kOwnerFile).string();
        const int lock = ::open(owner.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        bool stale = false;
        if (lock >= 0) {
            stale = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
        } else {
            // No lock file: a folder being made this moment, or one from a game that made none.
            // Only the second is old.
            const auto age = std::chrono::system_clock::now() -
                             std::chrono::system_clock::from_time_t(info.st_mtime);
            stale = age > std::chrono::hours(1);
        }
        if (stale) {
            std::error_code ignored;
            if (fs::remove_all(entry.path(), ignored) > 0) ++removed;
        }
        if (lock >= 0) ::close(lock);
    }
    return removed;
}

}  // namespace engine
