#pragma once

#include <string>

namespace engine {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// this object goes, and also when the process is stopped by SIGTERM, SIGINT, SIGHUP, SIGQUIT or
// a failed check (SIGABRT). A process killed outright leaves its folder behind; the folder holds
// a lock file that its owner keeps locked, so that a later start can tell such a stale one and
// sweep it up.
class ThrowawayFolder {
public:
    ThrowawayFolder() = default;
    ~ThrowawayFolder();
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;

    // Makes the folder (named prefix-XXXXXX); false, with nothing made, on failure.
    bool create(const std::string& prefix);
    const std::string& path() const { return path_; }

    // Removes the folders named prefix-XXXXXX in the temporary folder whose owner process is
    // gone (their lock file is not held); a live owner's folder, and one too young to have its
    // lock yet, are left. Returns how many it removed.
    static int sweepStale(const std::string& prefix);
    // The lock file's name inside the folder.
    static constexpr const char* kOwnerFile = ".owner";

private:
    std::string path_;
    int ownerLock_ = -1;
    int slot_ = -1;  // in the list the signal handler empties
};

}  // namespace engine
