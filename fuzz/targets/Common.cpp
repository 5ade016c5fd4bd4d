/*
 * Pairs each reader's name with its function in one table for callers to walk, and loads source
 * tree files whole.
 */
#include <fstream>
#include <sstream>

#include "FuzzTargets.h"

namespace fuzz_targets {

std::string sourceFile(const std::string& relativePath) {
    std::ifstream in(std::string(BRINEHOOK_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    // When the file did not open, this inserts nothing and only sets a fail bit, so the result is
    // an empty string.
    text << in.rdbuf();
    return text.str();
}

const std::vector<Target>& allTargets() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<Target> targets = {
        {"sequences", sequencesTable},
        {"levels", levelsTable},
        {"island_positions", islandPositionsTable},
        {"language", languageFile},
        {"skeleton", skeletonData},
        {"atlas", textureAtlas},
        {"settings", storedSettings},
        {"store", storeTable},
        {"preload", preloadList},
        {"picture", pictureFile},
        {"steps", storedSteps},
        {"recording", recordingFile},
    };
    return targets;
}

}  // namespace fuzz_targets
