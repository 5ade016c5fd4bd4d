/*
 * Makes a uniquely named temporary folder and removes it with the object. path_ stays empty until
 * create succeeds, so the destructor then has nothing to remove.
 */
#include "engine/platform/ThrowawayFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

ThrowawayFolder::~ThrowawayFolder() {
    if (path_.empty()) return;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ThrowawayFolder::create(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        reportAlways("no temporary folder: " + error.message());
        return false;
    }
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique letters over the X's in pattern itself, so path_ must be taken
    // from it afterwards.
    if (!mkdtemp(pattern.data())) {
        reportAlways("cannot make a temporary folder in " + base.string());
        return false;
    }
    path_ = pattern;
    return true;
}

}  // namespace engine
