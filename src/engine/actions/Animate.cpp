/*
 * Turns the fraction of time gone by into a picture index and gives that picture's texture to a
 * sprite. Starting a run finds the sprite and shows the first picture; after that update works out
 * the index, and show sets a texture only when the index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animate* Animate::create(const std::vector<std::string>& pictures, float delay,
                         Rect frameInPixels) {
    if (pictures.empty()) return nullptr;
    return createWith<Animate>([&](Animate* a) {
        a->pictures_ = pictures;
        a->frame_ = frameInPixels;
        a->textures_.resize(pictures.size());
        a->lookedUp_.assign(pictures.size(), false);
        // A delay of 0 makes the duration 0, so the run ends as it starts, on the first picture.
        a->delay_ = (std::isfinite(delay) && delay > 0.0f) ? delay : 0.0f;
        a->setDuration(a->delay_ * static_cast<float>(pictures.size()));
        return true;
    });
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) reportProblem("a frame animation runs on a node that is not a sprite");
    // Forgetting the last index makes show(0) set the texture again even if the previous run ended
    // on picture 0.
    shown_ = -1;
    show(0);
    applyIfInstant();
}

void Animate::stop() {
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        show(0);  // the end of a pass rests on the first picture
        return;
    }
    const int count = static_cast<int>(pictures_.size());
    // A frame falls due in the tick in which its time is reached, float rounding aside.
    double frames = std::max(0.0f, t) * static_cast<double>(count);
    int index = static_cast<int>(std::floor(frames + 1e-4));
    // With 4 pictures, t = 0.75 gives index 3; just below t = 1 the added 1e-4 can give 4, hence
    // the cap.
    show(std::min(index, count - 1));
}

void Animate::show(int index) {
    if (index == shown_) return;
    shown_ = index;
    if (!sprite_) return;
    auto i = static_cast<std::size_t>(index);
    if (!lookedUp_[i]) {
        // Marked before the load, so a picture that fails is not tried again on later passes.
        lookedUp_[i] = true;
        textures_[i] = TextureCache::instance().addImage(pictures_[i]);
    }
    if (!textures_[i]) return;
    sprite_->setTexture(textures_[i].get());
    if (frame_.size.width > 0 && frame_.size.height > 0) sprite_->setTextureRect(frame_);
}

Animate* Animate::clone() const {
    return create(pictures_, delay_);
}

}  // namespace engine
