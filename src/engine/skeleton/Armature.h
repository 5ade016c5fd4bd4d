#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Renderer.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlasData.h"

namespace engine {

// One posed instance of an armature: the current transform of every bone and the picture and
// opacity of every slot, with the slot pictures bound to their places in the atlas. Armature
// space has its origin at the armature's origin, y up, rotation clockwise.
class Armature {
public:
    Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data,
             std::shared_ptr<const TextureAtlasData> atlas, Size texturePixels);

    const std::string& getName() const { return data_->name; }
    const ArmatureData& getData() const { return *data_; }

    int findBone(const std::string& name) const { return data_->findBone(name); }
    int findSlot(const std::string& name) const { return data_->findSlot(name); }
    std::size_t getBoneCount() const { return bones_.size(); }
    std::size_t getSlotCount() const { return slots_.size(); }

    // --- the pose; updateWorldTransforms() brings the world transforms up to date
    void resetToRest();
    BoneTransform& boneLocal(int bone) { return bones_[static_cast<std::size_t>(bone)].local; }
    const BoneTransform& boneLocal(int bone) const {
        return bones_[static_cast<std::size_t>(bone)].local;
    }
    void updateWorldTransforms();
    // Bone to armature space.
    const AffineTransform& getBoneWorldTransform(int bone) const {
        return bones_[static_cast<std::size_t>(bone)].world;
    }
    int getSlotPicture(int slot) const { return slots_[static_cast<std::size_t>(slot)].picture; }
    void setSlotPicture(int slot, int picture);
    float getSlotOpacity(int slot) const { return slots_[static_cast<std::size_t>(slot)].opacity; }
    void setSlotOpacity(int slot, float opacity);

    // The box around every picture showing in the current pose, in armature space; an empty
    // rect at the origin when nothing shows.
    Rect computeBounds() const;
    // Appends one quad per showing slot, back to front, mapped by toTarget from armature space.
    // Vertex colours are color with alpha opacity x the slot's opacity / 255.
    void appendQuads(const AffineTransform& toTarget, Color3B color, float opacity,
                     std::vector<Vertex>& vertices, std::vector<int>& indices) const;
    // Names of slot pictures the atlas does not have (such slots draw nothing).
    const std::vector<std::string>& getMissingPictures() const { return missing_; }

private:
    struct Bone {
        BoneTransform local;
        AffineTransform world;
    };
    // A slot picture as a quad in its bone's space, corners from lower-left anticlockwise.
    struct Quad {
        Vec2 corners[4];
        Vec2 uv[4];
        bool bound = false;
    };
    struct Slot {
        int picture = -1;
        float opacity = 255.0f;
        std::vector<Quad> quads;  // one per slot picture
    };

    const Quad* shownQuad(const Slot& slot) const;

    std::shared_ptr<const SkeletonData> skeleton_;  // keeps data_ alive
    const ArmatureData* data_;
    std::shared_ptr<const TextureAtlasData> atlas_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<std::string> missing_;
};

}  // namespace engine
