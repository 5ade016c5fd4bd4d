#pragma once

#include <string>

namespace engine {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// this object goes.
class ThrowawayFolder {
public:
    ThrowawayFolder() = default;
    ~ThrowawayFolder();
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;

    // Makes the folder (named prefix-XXXXXX); false, with nothing made, on failure.
    bool create(const std::string& prefix);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
