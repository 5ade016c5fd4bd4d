#pragma once

#include <string>

namespace engine {

// Read-only access to the game's asset tree ("images/...", "conf/...", ...).
class AssetFiles {
public:
    // The whole file as text; a missing or unreadable file reads as empty. Absolute paths and
    // paths that climb out of the asset root read as missing (and are reported).
    static std::string readText(const std::string& path);
    static bool exists(const std::string& path);
    // The folder the asset paths are relative to.
    static void setRoot(const std::string& root);
    static const std::string& getRoot();
    // The full file-system path of an asset path, or empty when the path is refused.
    static std::string fullPath(const std::string& path);
};

}  // namespace engine
