#include "engine/skeleton/ArmatureDisplay.h"

#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

ArmatureDisplay* ArmatureDisplay::create(std::shared_ptr<const SkeletonData> skeleton,
                                         const ArmatureData& armature,
                                         std::shared_ptr<const TextureAtlasData> atlas,
                                         Texture* texture) {
    return createWith<ArmatureDisplay>([&](ArmatureDisplay* display) {
        return display->initWithArmature(std::move(skeleton), armature, std::move(atlas), texture);
    });
}

ArmatureDisplay::~ArmatureDisplay() = default;

bool ArmatureDisplay::initWithArmature(std::shared_ptr<const SkeletonData> skeleton,
                                       const ArmatureData& armature,
                                       std::shared_ptr<const TextureAtlasData> atlas,
                                       Texture* texture) {
    if (!init()) return false;
    texture_ = texture;
    // The atlas file says how large its picture is; the picture itself is the better
    // authority for texture coordinates, and a mismatch means a stale or foreign picture.
    Size pixels{atlas ? atlas->width : 0.0f, atlas ? atlas->height : 0.0f};
    if (texture) {
        Size actual = texture->getSize();
        if (atlas && actual != pixels) {
            reportProblem("atlas picture \"" + atlas->imagePath + "\" is " +
                          std::to_string(texture->getPixelWidth()) + "x" +
                          std::to_string(texture->getPixelHeight()) +
                          " pixels, not the size its atlas file gives");
        }
        pixels = actual;
    }
    armature_ = std::make_unique<Armature>(std::move(skeleton), armature, std::move(atlas), pixels);
    player_ = std::make_unique<AnimationPlayer>(*armature_);
    restBounds_ = armature_->computeBounds();
    setContentSize(restBounds_.size);
    setAnchorPoint(
        {restBounds_.size.width > 0 ? -restBounds_.origin.x / restBounds_.size.width : 0,
         restBounds_.size.height > 0 ? -restBounds_.origin.y / restBounds_.size.height : 0});
    scheduleUpdate();
    return true;
}

void ArmatureDisplay::onEnter() {
    Node::onEnter();
    // Removal with cleanup unschedules every step; a display put back keeps animating.
    scheduleUpdate();
}

bool ArmatureDisplay::ownerPaused() const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (node->isPaused()) return true;
    }
    return false;
}

void ArmatureDisplay::update(float dt) {
    if (ownerPaused()) return;
    player_->advanceTime(dt);
}

void ArmatureDisplay::advanceTime(float dt) {
    player_->advanceTime(dt);
}

void ArmatureDisplay::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {
    if (opacity == 0) return;
    vertices_.clear();
    indices_.clear();
    // Node space has its origin at the rest box's lower-left corner.
    AffineTransform toDesign =
        world * AffineTransform::translation(-restBounds_.origin.x, -restBounds_.origin.y);
    armature_->appendQuads(toDesign, getColor(), opacity, vertices_, indices_);
    if (indices_.empty()) return;
    // Every slot is a rectangle of the atlas: four corners each, in quad order.
    renderer.drawQuads(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size() / 4));
}

}  // namespace engine
