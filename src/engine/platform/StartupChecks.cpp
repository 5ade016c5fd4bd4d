/*
 * Both checks return a sentence saying what is wrong, or an empty string, and keep nothing between
 * calls. The folder check looks at the root before the files in it and gathers absent files into
 * one message, while the display check only compares driver names.
 */
#include "engine/platform/StartupChecks.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Matches whole entries of a comma-separated list, so "dummy" is not found in "dummy2". In
// "x11,dummy" the entries start at 0 and 4; the next start, 10, is past the size 9 and ends the
// search.
bool listed(const std::string& list, const std::string& name) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, name) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string StartupChecks::assetFolderProblem(const std::string& root,
                                              const std::vector<std::string>& requiredFiles) {
    namespace fs = std::filesystem;
    // With an error code the file system calls report instead of throwing, and a query that fails
    // counts as nothing being there.
    std::error_code error;
    const std::string named = "the asset folder \"" + root + "\"";
    if (!fs::exists(root, error)) return named + " does not exist";
    if (!fs::is_directory(root, error)) return named + " is not a folder";
    std::string lacking;
    int count = 0;
    for (const std::string& file : requiredFiles) {
        const fs::file_status status = fs::status(fs::path(root) / file, error);
        if (fs::is_regular_file(status)) continue;
        // Something there that is no file is named for what it is, not as missing.
        if (fs::is_directory(status)) return named + " has a folder in place of " + file;
        if (fs::exists(status))
            return named + " has no regular file (a pipe, a device or a socket) in place of " +
                   file;
        lacking += (count++ ? ", " : "") + file;
    }
    if (count == 0) return {};
    return named + " lacks " + lacking + (count == 1 ? ", a file" : ", files") +
           " the game cannot start without";
}

std::string StartupChecks::displayProblem(const char* startedDriver, const char* requestedDrivers) {
    const std::string started = startedDriver ? startedDriver : "";
    if (started.empty()) return "no video driver started";
    if (started != "offscreen" && started != "dummy") return {};
    if (requestedDrivers && listed(requestedDrivers, started)) return {};
    return "no display to open a window on (SDL fell back to its \"" + started +
           "\" driver, which shows nothing)";
}

}  // namespace engine
