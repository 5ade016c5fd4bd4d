#pragma once

#include <string>

struct SDL_RWops;

namespace engine {

// Read-only access to the game's asset tree ("images/...", "conf/...", ...). Files are read
// through SDL's RWops so that the same code reads from an Android package.
//
// Asset paths are relative, with "/" between folders. A path that is empty, absolute, or that
// climbs out of the asset root with ".." is refused: it reads as missing, and is reported once.
// "a/../b" stays inside and is the same as "b". Links are followed only as far as they stay in
// the asset root: a path whose real location (links resolved) is outside it is refused too.
class AssetFiles {
public:
    // Text files (tables, lists, texts, animation data) larger than this are refused unread.
    static constexpr long long kLargestTextBytes = 4LL * 1024 * 1024;

    // The whole file as text; a missing or unreadable file reads as empty and is reported once.
    static std::string readText(const std::string& path);
    // The same for a file that may legitimately be absent (a translation, say): missing is not
    // reported, a refused path still is.
    static std::string readOptionalText(const std::string& path);
    static bool exists(const std::string& path);
    // Why the path names no file the game can read, without reporting it: empty when the file is
    // there, else what is wrong ("refused (...)", "no such file").
    static std::string problemWith(const std::string& path);
    // An open stream on the file for the SDL loaders (IMG_Load_RW, Mix_LoadWAV_RW, ...), or null
    // when the path is refused or the file cannot be opened (only a refusal is reported). The
    // caller closes it.
    static SDL_RWops* openFile(const std::string& path);
    // The folder the asset paths are relative to. By default the environment variable
    // BRINEHOOK_ASSET_DIR, else the installed tree (share/brinehook beside the bin/ folder that
    // holds the executable), else the folder "assets" beside the executable.
    static void setRoot(const std::string& root);
    static const std::string& getRoot();
    // The full file-system path of an asset path, or empty when the path is refused.
    static std::string fullPath(const std::string& path);
    // The path in its plain form ("a/./b/../c" gives "a/c"), or false when it is refused.
    static bool normalize(const std::string& path, std::string& normalized);
};

}  // namespace engine
