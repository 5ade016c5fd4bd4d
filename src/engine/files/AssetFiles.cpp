#include "engine/files/AssetFiles.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

// Where an installed program's asset tree lies, from the program's own folder (set by the build
// from its install folders: bin/ and share/ give "../share/brinehook").
#ifndef BRINEHOOK_INSTALLED_ASSETS
#define BRINEHOOK_INSTALLED_ASSETS "../share/brinehook"
#endif

namespace engine {

namespace {

std::string& rootFolder() {
    static std::string root;
    return root;
}

std::string withoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

std::string defaultRoot() {
    if (const char* configured = std::getenv("BRINEHOOK_ASSET_DIR"); configured && *configured)
        return withoutTrailingSeparator(configured);
    char* base = SDL_GetBasePath();
    if (!base) return "assets";
    const std::filesystem::path folder(base);
    SDL_free(base);
    // Installed, the tree lies beside the program's folder, wherever the whole was moved to; in
    // the build tree it is the folder "assets" beside the program.
    const std::filesystem::path installed =
        (folder / BRINEHOOK_INSTALLED_ASSETS).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) {
        return withoutTrailingSeparator(installed.string());
    }
    return (folder / "assets").string();
}

bool isAbsolute(const std::string& path) {
    if (path.empty()) return false;
    if (path[0] == '/' || path[0] == '\\') return true;
    // A drive letter ("C:..."), for the day this runs on Windows.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// The root with its links resolved, worked out again only when the root changes. Empty when the
// root is no folder on disk (an Android package), where links cannot lead anywhere. Pictures
// may be decoded on other threads, hence the lock.
std::string realRoot() {
    static std::mutex lock;
    static std::string root;
    static std::string real;
    const std::lock_guard<std::mutex> guard(lock);
    if (root != AssetFiles::getRoot()) {
        root = AssetFiles::getRoot();
        std::error_code error;
        const std::filesystem::path canonical = std::filesystem::canonical(root, error);
        real = error ? std::string() : canonical.string();
    }
    return real;
}

// Whether the file's real location, after every link, is still inside the asset root. A text
// check of the path alone would let a link inside the tree lead anywhere.
bool staysInside(const std::string& full) {
    const std::string root = realRoot();
    if (root.empty()) return true;
    std::error_code error;
    const std::string real = std::filesystem::weakly_canonical(full, error).string();
    if (error) return false;
    return real.size() > root.size() && real.compare(0, root.size(), root) == 0 &&
           (real[root.size()] == '/' || root.back() == '/');
}

// Checks the path; tells why it is refused, or leaves why empty.
bool resolveQuietly(const std::string& path, std::string& full, std::string& why) {
    std::string normalized;
    if (!AssetFiles::normalize(path, normalized)) {
        why = "asset path refused (empty, absolute or outside the asset folder)";
        return false;
    }
    full = AssetFiles::getRoot() + "/" + normalized;
    if (!staysInside(full)) {
        why = "asset path refused (a link leads outside the asset folder)";
        return false;
    }
    return true;
}

// The same, reporting a refusal, so that the report says what is wrong.
bool resolve(const std::string& path, std::string& full) {
    std::string why;
    if (resolveQuietly(path, full, why)) return true;
    reportProblem(why + ": \"" + quoteInput(path) + "\"");
    return false;
}

// What is in a file's place when it is no regular file, looked at without opening it: opening a
// pipe waits for a writer, and a device may never end. Empty when it is a file, or not on the
// file system at all (a packaged asset, which SDL opens from the package).
std::string kindProblem(const std::string& full) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(full, error);
    // A folder is told from a file when it is opened, as it always was.
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
        std::filesystem::is_directory(status))
        return {};
    return "not a regular file (a pipe, a device or a socket)";
}

// Opens a file for reading; a folder is no file, though some systems open one and then report a
// huge size and read nothing.
SDL_RWops* openResolved(const std::string& full) {
    if (!kindProblem(full).empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromFile(full.c_str(), "rb");
    if (!stream) return nullptr;
    if (SDL_RWsize(stream) != 0) {
        char first = 0;
        if (SDL_RWread(stream, &first, 1, 1) != 1 || SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) {
            SDL_RWclose(stream);
            return nullptr;
        }
    }
    return stream;
}

bool readAll(SDL_RWops* stream, std::string& contents) {
    contents.clear();
    const Sint64 size = SDL_RWsize(stream);
    if (size > 0 && size <= AssetFiles::kLargestTextBytes)
        contents.reserve(static_cast<std::size_t>(size));
    char buffer[16384];
    for (;;) {
        const std::size_t got = SDL_RWread(stream, buffer, 1, sizeof buffer);
        if (got == 0) break;
        contents.append(buffer, got);
        // A stream that does not know its size is cut off where a file would be refused.
        if (static_cast<long long>(contents.size()) > AssetFiles::kLargestTextBytes) break;
    }
    // A read that ends short of the known size is a failure, not a shorter file.
    return size < 0 || contents.size() >= static_cast<std::size_t>(size);
}

std::string readText(const std::string& path, bool reportMissing) {
    std::string full;
    if (!resolve(path, full)) return {};
    if (const std::string kind = kindProblem(full); !kind.empty()) {
        reportProblem("asset file \"" + quoteInput(path) + "\" is " + kind);
        return {};
    }
    SDL_RWops* stream = openResolved(full);
    if (!stream) {
        if (reportMissing) reportProblem("missing asset file: \"" + quoteInput(path) + "\"");
        return {};
    }
    const Sint64 size = SDL_RWsize(stream);
    if (size > AssetFiles::kLargestTextBytes) {
        SDL_RWclose(stream);
        reportProblem("asset file \"" + quoteInput(path) + "\" is too large to be read: " +
                      std::to_string(size) + " bytes, where a text file may hold at most " +
                      std::to_string(AssetFiles::kLargestTextBytes / (1024 * 1024)) + " MB");
        return {};
    }
    std::string contents;
    const bool complete = readAll(stream, contents);
    SDL_RWclose(stream);
    if (static_cast<long long>(contents.size()) > AssetFiles::kLargestTextBytes) {
        reportProblem("asset file \"" + quoteInput(path) +
                      "\" is too large to be read: more than " +
                      std::to_string(AssetFiles::kLargestTextBytes / (1024 * 1024)) + " MB");
        return {};
    }
    if (!complete) {
        reportProblem("asset file could not be read: \"" + quoteInput(path) + "\"");
        return {};
    }
    return contents;
}

}  // namespace

bool AssetFiles::normalize(const std::string& path, std::string& normalized) {
    normalized.clear();
    if (path.empty() || isAbsolute(path) || path.find('\0') != std::string::npos) return false;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // Nothing left names the asset folder itself, which is no file.
    if (parts.empty()) return false;
    for (const std::string& part : parts) {
        if (!normalized.empty()) normalized += '/';
        normalized += part;
    }
    return true;
}

std::string AssetFiles::readText(const std::string& path) {
    return engine::readText(path, true);
}

std::string AssetFiles::readOptionalText(const std::string& path) {
    return engine::readText(path, false);
}

bool AssetFiles::exists(const std::string& path) {
    std::string full;
    if (!resolve(path, full)) return false;
    SDL_RWops* stream = openResolved(full);
    if (!stream) return false;
    SDL_RWclose(stream);
    return true;
}

std::string AssetFiles::problemWith(const std::string& path) {
    std::string full, why;
    if (!resolveQuietly(path, full, why)) return why;
    if (std::string kind = kindProblem(full); !kind.empty()) return kind;
    SDL_RWops* stream = openResolved(full);
    if (!stream) return "no such file";
    SDL_RWclose(stream);
    return {};
}

SDL_RWops* AssetFiles::openFile(const std::string& path) {
    std::string full;
    if (!resolve(path, full)) return nullptr;
    if (const std::string kind = kindProblem(full); !kind.empty()) {
        reportProblem("asset file \"" + quoteInput(path) + "\" is " + kind);
        return nullptr;
    }
    return openResolved(full);
}

void AssetFiles::setRoot(const std::string& root) {
    rootFolder() = root.empty() ? defaultRoot() : withoutTrailingSeparator(root);
}

const std::string& AssetFiles::getRoot() {
    if (rootFolder().empty()) rootFolder() = defaultRoot();
    return rootFolder();
}

std::string AssetFiles::fullPath(const std::string& path) {
    std::string full;
    if (!resolve(path, full)) return {};
    return full;
}

}  // namespace engine
