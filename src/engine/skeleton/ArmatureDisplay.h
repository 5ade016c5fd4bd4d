#pragma once

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/Armature.h"

namespace engine {

// The node that shows one armature. It draws its slots back to front as textured quads from
// its one atlas texture, in a single batch, with its displayed opacity (so opacity cascades
// from the node and its parents as for any node) and its colour.
//
// Geometry: the armature's origin sits on the node's position. The content size is the box of
// the rest pose, and the anchor point is where the armature origin lies in that box, so
// getBoundingBox() is the rest pose's box in the parent's space.
//
// Time: while the node is in the running scene, every tick advances its animation by the
// tick's length (a per-frame step). The clock holds while the display or any of its ancestors
// is paused: a creature freezes with the node that owns it.
class ArmatureDisplay : public Node {
public:
    // Use ArmatureFactory::buildArmatureDisplay, which finds the data and the atlas.
    static ArmatureDisplay* create(std::shared_ptr<const SkeletonData> skeleton,
                                   const ArmatureData& armature,
                                   std::shared_ptr<const TextureAtlasData> atlas, Texture* texture);

    Armature* getArmature() const { return armature_.get(); }
    AnimationPlayer* getAnimation() const { return player_.get(); }
    Texture* getTexture() const { return texture_.get(); }
    // The rest pose's box in armature space.
    Rect getRestBounds() const { return restBounds_; }

    // Advances the animation now by dt seconds, whatever the node's state (tools, tests).
    void advanceTime(float dt);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) override;

    ArmatureDisplay() = default;

protected:
    ~ArmatureDisplay() override;

private:
    bool initWithArmature(std::shared_ptr<const SkeletonData> skeleton,
                          const ArmatureData& armature,
                          std::shared_ptr<const TextureAtlasData> atlas, Texture* texture);
    bool ownerPaused() const;

    std::unique_ptr<Armature> armature_;
    std::unique_ptr<AnimationPlayer> player_;
    RefPtr<Texture> texture_;
    Rect restBounds_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
