#pragma once

#include <cstdio>
#include <string>

namespace engine {

// A numbered asset path, "images/Drops/bloodDrop%d.png" with 2 -> "images/Drops/bloodDrop2.png".
// The format is always one of the game's own literals; only whole numbers are filled in.
inline std::string formatPath(const char* format, int first) {
    char path[256];
    std::snprintf(path, sizeof path, format, first);
    return path;
}

inline std::string formatPath(const char* format, int first, int second) {
    char path[256];
    std::snprintf(path, sizeof path, format, first, second);
    return path;
}

}  // namespace engine
