#include "engine/platform/ThrowawayFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

ThrowawayFolder::~ThrowawayFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ThrowawayFolder::create(const std::string& prefix) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    // A TMPDIR that names no folder is a slip of the environment, not a reason to refuse.
    if (error) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        reportAlways("cannot make a temporary folder in " + base.string());
        return false;
    }
    path_ = pattern;
    return true;
}

}  // namespace engine
