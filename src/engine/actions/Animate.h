#pragma once

#include <string>
#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;

// Flips a sprite through a list of pictures, each shown for delay seconds, and puts the first
// picture back when a pass ends (so a repeated animation starts and rests on it). Pictures come
// through the texture cache when first shown; a missing one is reported once and skipped (the
// sprite keeps what it showed). On a node that is not a sprite it only takes its time.
class Animate : public ActionInterval {
public:
    // Null for an empty list. frameInPixels: the rectangle of every picture to show (from its
    // top-left corner), for frames framed alike; empty shows each picture whole.
    static Animate* create(const std::vector<std::string>& pictures, float delay,
                           Rect frameInPixels = {});

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;

    const std::vector<std::string>& getPictures() const { return pictures_; }
    float getDelayPerFrame() const { return delay_; }
    Rect getFrameRect() const { return frame_; }
    // The picture shown last, -1 before the first.
    int getCurrentFrameIndex() const { return shown_; }

private:
    void show(int index);

    std::vector<std::string> pictures_;
    std::vector<RefPtr<Texture>> textures_;  // looked up once each
    std::vector<bool> lookedUp_;
    float delay_ = 0.0f;
    Rect frame_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace engine
