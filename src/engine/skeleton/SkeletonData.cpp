/*
 * Builds a bone's matrix and finds loaded parts by name, scanning the vectors of a skeleton but
 * going through a hash map for an atlas.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/TextureAtlasData.h"

namespace engine {

AffineTransform BoneTransform::matrix() const {
    // scaleX multiplies a and b, scaleY c and d, so the scale acts along the bone's own axes,
    // before the rotation.
    AffineTransform r = AffineTransform::rotationClockwise(rotation);
    return {r.a * scaleX, r.b * scaleX, r.c * scaleY, r.d * scaleY, x, y};
}

int ArmatureData::findBone(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int ArmatureData::findSlot(const std::string& slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer aims into animations, so it holds only until that vector changes or is destroyed.
const AnimationData* ArmatureData::findAnimation(const std::string& animationName) const {
    for (const AnimationData& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

const ArmatureData* SkeletonData::findArmature(const std::string& armatureName) const {
    for (const ArmatureData& armature : armatures) {
        if (armature.name == armatureName) return &armature;
    }
    return nullptr;
}

const AtlasPicture* TextureAtlasData::findPicture(const std::string& pictureName) const {
    auto found = index.find(pictureName);
    // The map holds positions in pictures, so the two must change together.
    return found == index.end() ? nullptr : &pictures[static_cast<std::size_t>(found->second)];
}

}  // namespace engine
