#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/Easing.h"

namespace engine {

// Position, clockwise rotation in degrees and scale of a bone in its parent's space (or of a
// picture in its bone's space). The matrix applies scale, then rotation, then translation.
struct BoneTransform {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    AffineTransform matrix() const;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, -1 for a root
    BoneTransform rest;
};

// One picture a slot can show, placed by its centre in the bone's space.
struct SlotPictureData {
    std::string name;  // a picture of the atlas
    BoneTransform placement;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int z = 0;               // draw order: lower first, ties in file order
    float opacity = 255.0f;  // 0..255 at rest
    int restPicture = -1;    // index into pictures, -1 shows nothing
    std::vector<SlotPictureData> pictures;
};

// Keys of one track, sorted by time. A key's easing shapes the way to the next key.
struct ScalarKey {
    float time = 0.0f;
    float value = 0.0f;
    KeyEasing ease;
};

struct PairKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    KeyEasing ease;
};

struct PictureKey {
    float time = 0.0f;
    int picture = -1;  // index into the slot's pictures, -1 hides the slot
};

// Bone tracks are relative to the rest pose: translation is added to the rest position,
// rotation to the rest rotation, and scale multiplies the rest scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<PairKey> translate;
    std::vector<ScalarKey> rotate;
    std::vector<PairKey> scale;
};

// Slot tracks are absolute: opacity 0..255, and which picture shows.
struct SlotTimeline {
    int slot = 0;
    std::vector<ScalarKey> opacity;
    std::vector<PictureKey> picture;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;  // seconds of one pass
    int playTimes = 1;      // passes when played with the default count; negative = endless
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // as listed in the file
    std::vector<int> drawOrder;   // slot indices, back to front
    std::vector<AnimationData> animations;

    int findBone(const std::string& boneName) const;
    int findSlot(const std::string& slotName) const;
    const AnimationData* findAnimation(const std::string& animationName) const;
};

// The contents of one NAME_ske.json, lengths already multiplied by the load scale.
struct SkeletonData {
    std::string name;
    float scale = 1.0f;
    std::vector<ArmatureData> armatures;

    const ArmatureData* findArmature(const std::string& armatureName) const;
};

}  // namespace engine
