#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlasData.h"

namespace engine {

// Loads skeleton data (NAME_ske.json) and texture atlases (NAME_tex.json with its picture)
// from the asset tree, keeps them for its own life, and builds armature displays from them.
// Each creature owns one, by value. Displays share the data they were built from, so they
// stay valid after their factory is gone.
//
// Files are read once per process: their parsed data is shared, and the last few dozen files
// stay parsed after every factory and display has let go of them.
// Every problem (a missing, unreadable or broken file, an unknown armature) is reported once
// on stderr and gives null; nothing throws.
class ArmatureFactory {
public:
    // Loads skeleton data under dataName, lengths multiplied by scale; a second load under
    // the same name replaces the first.
    const SkeletonData* loadSkeletonData(const std::string& path, const std::string& dataName = "",
                                         float scale = 1.0f);
    // Loads a texture atlas and its picture under dataName.
    const TextureAtlasData* loadTextureAtlasData(const std::string& path,
                                                 const std::string& dataName = "");

    // The display of the armature armatureName, drawn from the atlas loaded under the same
    // data name as its skeleton data. With an empty dataName every loaded skeleton is searched,
    // in the order loaded. The display comes autoreleased, like any create... result.
    ArmatureDisplay* buildArmatureDisplay(const std::string& armatureName,
                                          const std::string& dataName = "") const;

    const SkeletonData* getSkeletonData(const std::string& dataName) const;
    const TextureAtlasData* getTextureAtlasData(const std::string& dataName) const;
    // Forgets everything loaded (built displays keep what they use).
    void clear();

private:
    struct SkeletonEntry {
        std::string name;
        std::shared_ptr<const SkeletonData> data;
    };
    struct AtlasEntry {
        std::string name;
        std::shared_ptr<const TextureAtlasData> data;
        RefPtr<Texture> texture;
    };

    const AtlasEntry* findAtlas(const std::string& dataName) const;

    std::vector<SkeletonEntry> skeletons_;
    std::vector<AtlasEntry> atlases_;
};

}  // namespace engine
