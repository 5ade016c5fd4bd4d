#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads the text of a NAME_ske.json (the format is described in docs/skeleton-format.md).
// Lengths are multiplied by scale. A file with any fault is refused as a whole: the result is
// null and error names the first fault and where it is.
std::shared_ptr<SkeletonData> parseSkeletonData(const std::string& text, float scale,
                                                std::string& error);

}  // namespace engine
