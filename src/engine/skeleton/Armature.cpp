/*
 * Poses one armature and turns its slots into textured quads. The constructor fits each slot
 * picture to its atlas region once, in bone space, so showing a pose afterwards takes only matrix
 * products. A pose is changed through the bones' local transforms and the slots' picture and
 * opacity; updateWorldTransforms() then carries the locals into armature space. computeBounds()
 * and appendQuads() read just the world transforms, so a changed local has no effect on them until
 * that update has run.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>

namespace engine {

Armature::Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data,
                   std::shared_ptr<const TextureAtlasData> atlas, Size texturePixels)
    : skeleton_(std::move(skeleton)), data_(&data), atlas_(std::move(atlas)) {
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    // Turns atlas pixels into armature units: with a skeleton scale of 0.5 and 2 pixels per unit,
    // a region 100 pixels wide becomes 25 units wide.
    const float unitsPerPixel =
        (skeleton_ ? skeleton_->scale : 1.0f) / (atlas_ ? atlas_->pixelsPerUnit : 1.0f);
    // A texture without a size gives zero coordinates instead of a division by zero.
    const float uScale = texturePixels.width > 0 ? 1.0f / texturePixels.width : 0.0f;
    const float vScale = texturePixels.height > 0 ? 1.0f / texturePixels.height : 0.0f;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const SlotData& slotData = data_->slots[s];
        for (const SlotPictureData& pictureData : slotData.pictures) {
            Quad quad;
            const AtlasPicture* picture = atlas_ ? atlas_->findPicture(pictureData.name) : nullptr;
            if (!picture) {
                // Several slots may use the same absent picture; its name is listed once.
                if (std::find(missing_.begin(), missing_.end(), pictureData.name) ==
                    missing_.end()) {
                    missing_.push_back(pictureData.name);
                }
                // The unbound quad keeps the place of the absent picture, because a slot's picture
                // number indexes quads directly. Without it the later pictures would move down by
                // one.
                slots_[s].quads.push_back(quad);
                continue;
            }
            // The frame is centred on the placement; a trimmed part sits where it was cut from.
            const Rect& r = picture->region;
            // With one unit per pixel, a frame of 100 x 80, an offset of (10, 5) and a region of
            // 60 x 50, left is -40, top 35, right 20 and bottom -15. The offset counts down from
            // the frame's top, while armature space has y up.
            float left = (picture->frameOffset.x - picture->frameSize.width * 0.5f) * unitsPerPixel;
            float top = (picture->frameSize.height * 0.5f - picture->frameOffset.y) * unitsPerPixel;
            float right = left + r.size.width * unitsPerPixel;
            float bottom = top - r.size.height * unitsPerPixel;
            AffineTransform place = pictureData.placement.matrix();
            quad.corners[0] = place.apply({left, bottom});
            quad.corners[1] = place.apply({right, bottom});
            quad.corners[2] = place.apply({right, top});
            quad.corners[3] = place.apply({left, top});
            float u0 = r.minX() * uScale, u1 = r.maxX() * uScale;
            float v0 = r.minY() * vScale, v1 = r.maxY() * vScale;
            // Picture rows run downwards, so the lower corners take the larger v.
            quad.uv[0] = {u0, v1};
            quad.uv[1] = {u1, v1};
            quad.uv[2] = {u1, v0};
            quad.uv[3] = {u0, v0};
            quad.bound = true;
            slots_[s].quads.push_back(quad);
        }
    }
    // The rest locals have to be in place before the world transforms are computed from them;
    // after both calls computeBounds() gives the box of the rest pose.
    resetToRest();
    updateWorldTransforms();
}

void Armature::resetToRest() {
    for (std::size_t b = 0; b < bones_.size(); ++b) bones_[b].local = data_->bones[b].rest;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        slots_[s].picture = data_->slots[s].restPicture;
        slots_[s].opacity = data_->slots[s].opacity;
    }
}

// One forward pass is enough as long as each parent stands before its children in the bone list:
// the parent's world transform is then already the new one when a child multiplies its local onto
// it. A child placed first would use its parent's previous pose.
void Armature::updateWorldTransforms() {
    for (std::size_t b = 0; b < bones_.size(); ++b) {
        int parent = data_->bones[b].parent;
        AffineTransform local = bones_[b].local.matrix();
        bones_[b].world =
            parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
    }
}

// A picture number outside the slot's list hides the slot: with two pictures, 0 and 1 show, while
// 2 and -1 are both stored as -1. The slot number itself has to be valid.
void Armature::setSlotPicture(int slot, int picture) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    s.picture = picture >= 0 && picture < static_cast<int>(s.quads.size()) ? picture : -1;
}

void Armature::setSlotOpacity(int slot, float opacity) {
    slots_[static_cast<std::size_t>(slot)].opacity = std::clamp(opacity, 0.0f, 255.0f);
}

// Null stands both for a slot showing no picture and for a picture absent from the atlas, so
// callers skip the two alike.
const Armature::Quad* Armature::shownQuad(const Slot& slot) const {
    if (slot.picture < 0) return nullptr;
    const Quad& quad = slot.quads[static_cast<std::size_t>(slot.picture)];
    return quad.bound ? &quad : nullptr;
}

Rect Armature::computeBounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const Quad* quad = shownQuad(slots_[s]);
        if (!quad) continue;
        const AffineTransform& world = bones_[static_cast<std::size_t>(data_->slots[s].bone)].world;
        for (const Vec2& corner : quad->corners) {
            Vec2 p = world.apply(corner);
            // The first corner starts the box; starting from zero would stretch it to the origin.
            // Opacity plays no part, so a slot faded to 0 still counts.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Armature::appendQuads(const AffineTransform& toTarget, Color3B color, float opacity,
                           std::vector<Vertex>& vertices, std::vector<int>& indices) const {
    for (int s : data_->drawOrder) {
        const Slot& slot = slots_[static_cast<std::size_t>(s)];
        const Quad* quad = shownQuad(slot);
        if (!quad) continue;
        // Slot opacity runs from 0 to 255 and acts as a fraction: 200 with a slot at 127.5 gives
        // 100.
        float alpha = opacity * slot.opacity / 255.0f;
        if (alpha <= 0.0f) continue;
        const AffineTransform m =
            toTarget *
            bones_[static_cast<std::size_t>(data_->slots[static_cast<std::size_t>(s)].bone)].world;
        // The cast cuts off decimals, so the added half rounds to nearest: 99.7 becomes 100.
        Color4B c{color.r, color.g, color.b,
                  static_cast<std::uint8_t>(std::clamp(alpha + 0.5f, 0.0f, 255.0f))};
        // The vectors may already hold quads, so indices count from the present end: after 8
        // vertices the two triangles are 8, 9, 10 and 8, 10, 11.
        int first = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) vertices.push_back({m.apply(quad->corners[k]), c, quad->uv[k]});
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) indices.push_back(first + k);
    }
}

}  // namespace engine
