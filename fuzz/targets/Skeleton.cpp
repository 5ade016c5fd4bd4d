// The skeleton data and atlas files: parsed, then posed and drawn into a vertex list, and every
// animation played through, so that what the parsers accept is also safe to use.
#include "FuzzTargets.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/TextureAtlasParser.h"

namespace fuzz_targets {

namespace {

void poseAndPlay(const std::shared_ptr<const engine::SkeletonData>& skeleton,
                 const std::shared_ptr<const engine::TextureAtlasData>& atlas) {
    const engine::Size pixels =
        atlas ? engine::Size{atlas->width, atlas->height} : engine::Size{256.0f, 256.0f};
    for (const engine::ArmatureData& data : skeleton->armatures) {
        engine::Armature armature(skeleton, data, atlas, pixels);
        engine::AnimationPlayer player(armature);
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        const auto draw = [&] {
            armature.computeBounds();
            vertices.clear();
            indices.clear();
            armature.appendQuads(engine::AffineTransform(), {255, 255, 255}, 255.0f, vertices,
                                 indices);
        };
        draw();
        for (const std::string& name : player.getAnimationNames()) {
            player.play(name, 2);
            // Steps of the game's tick, and a few odd ones the clock never gives but a
            // stalled frame might.
            for (float dt : {1.0f / 120, 1.0f / 120, 0.5f, 0.0f, 1.0f / 120, 3.0f, 100.0f}) {
                player.advanceTime(dt);
                draw();
            }
            player.stop();
        }
        player.play("no such animation");
    }
}

// Stands in for a skeleton that shows every picture of an atlas, one slot each.
std::shared_ptr<const engine::SkeletonData> skeletonShowing(const engine::TextureAtlasData& atlas) {
    auto skeleton = std::make_shared<engine::SkeletonData>();
    engine::ArmatureData armature;
    armature.name = "all";
    armature.bones.push_back({"root", -1, {}});
    for (const engine::AtlasPicture& picture : atlas.pictures) {
        engine::SlotData slot;
        slot.name = picture.name;
        slot.restPicture = 0;
        slot.pictures.push_back({picture.name, {}});
        armature.drawOrder.push_back(static_cast<int>(armature.slots.size()));
        armature.slots.push_back(slot);
    }
    skeleton->armatures.push_back(std::move(armature));
    return skeleton;
}

}  // namespace

int skeletonData(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::shared_ptr<engine::SkeletonData> skeleton =
        engine::parseSkeletonData(asText(data, size), 1.0f, error);
    if (!skeleton) return 0;
    poseAndPlay(skeleton, nullptr);
    return 0;
}

int textureAtlas(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::shared_ptr<engine::TextureAtlasData> atlas =
        engine::parseTextureAtlasData(asText(data, size), "animations", error);
    if (!atlas) return 0;
    poseAndPlay(skeletonShowing(*atlas), atlas);
    return 0;
}

}  // namespace fuzz_targets
