/*
 * Builds a demonstration scene from the engine's sprites, labels, draw nodes and actions. init
 * runs the add methods once; they place their nodes at fractions of the visible size and mostly
 * start endless actions, so the scene keeps moving without an update method of its own. Pictures
 * come from the game's assets when those exist, else from discs and planks painted in memory and
 * kept in the texture cache. Layering rests on the z-orders, from -10 for the background up to 7
 * for the coin that jumps out of the button.
 */
#include "app/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "ui/GameFont.h"

using namespace engine;

namespace {

// A round picture with a darker rim, for when the game's pictures are not built yet.
Texture* makeDisc(int size, Color4B color) {
    // All zero means fully transparent, so the pixels skipped outside the circle stay clear.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 0);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The added half measures from the pixel's middle, which keeps the disc symmetrical
            // about its centre.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d > r) continue;
            // The outer fifth of the radius is the rim: at size 160 the radius is 80, and pixels
            // more than 64 from the centre get 60% of the colour.
            float shade = d > r * 0.8f ? 0.6f : 1.0f;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = static_cast<std::uint8_t>(color.r * shade);
            p[1] = static_cast<std::uint8_t>(color.g * shade);
            p[2] = static_cast<std::uint8_t>(color.b * shade);
            // Within the last pixel before the edge the alpha falls with the distance left, which
            // smooths the outline. With a radius of 80, a distance of 79.5 gives half the alpha.
            p[3] = static_cast<std::uint8_t>(std::min(1.0f, r - d) * color.a);
        }
    }
    return Texture::createWithRgba(size, size, rgba.data(), "showcase disc");
}

// A rounded bar with a rim, standing in for a button picture.
Texture* makePlank(int w, int h, Color4B color) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 0);
    const float radius = h * 0.3f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // How far the pixel lies beyond an inner rectangle that is inset by the radius, and 0
            // within it. A plank of 360 by 120 has a radius of 36, so column 0 gives 35.5 and
            // column 100 gives 0. Taking both axes together below is what rounds the corners.
            float dx = std::max({radius - (x + 0.5f), 0.0f, (x + 0.5f) - (w - radius)});
            float dy = std::max({radius - (y + 0.5f), 0.0f, (y + 0.5f) - (h - radius)});
            // Signed distance to the outline, negative inside the plank. In the middle of the top
            // row it is 35.5 - 36 = -0.5.
            float outside = std::hypot(dx, dy) - radius;
            if (outside > 0.5f) continue;
            bool rim = outside > -6.0f;
            // The rim, about 6 pixels wide, has one flat dark shade. The face darkens from full
            // colour at row 0 to nearly three quarters at the last row.
            float shade = rim ? 0.5f : 1.0f - 0.25f * static_cast<float>(y) / h;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = static_cast<std::uint8_t>(color.r * shade);
            p[1] = static_cast<std::uint8_t>(color.g * shade);
            p[2] = static_cast<std::uint8_t>(color.b * shade);
            // The alpha runs from full at half a pixel inside the outline to nothing at half a
            // pixel outside, where the test above stops drawing.
            p[3] = static_cast<std::uint8_t>(std::clamp(0.5f - outside, 0.0f, 1.0f) * color.a);
        }
    }
    return Texture::createWithRgba(w, h, rgba.data(), "showcase plank");
}

// The path of a game picture when it is built, else of a stand-in filed under a key.
std::string pictureOr(const char* path, const char* key, Texture* (*make)()) {
    if (AssetFiles::exists(path)) return path;
    if (!TextureCache::instance().getTextureForKey(key)) {
        TextureCache::instance().addTexture(key, make());
    }
    return key;
}

std::string boatPicture() {
    // The lambda captures nothing, and only such a lambda converts to the plain function pointer
    // that pictureOr takes.
    return pictureOr("images/UI/LevelSelection/little_boat.png", "showcase/boat", [] {
        return makeDisc(160, {150, 90, 40, 255});
    });
}
std::string coinPicture() {
    return pictureOr("images/GameElements/coin.png", "showcase/coin", [] {
        return makeDisc(72, {250, 200, 40, 255});
    });
}
std::string buttonPicture() {
    return pictureOr("images/UI/Next.png", "showcase/button", [] {
        return makePlank(360, 120, {60, 150, 70, 255});
    });
}

}  // namespace

ShowcaseScene* ShowcaseScene::create() {
    return createWith<ShowcaseScene>([](ShowcaseScene* s) { return s->init(); });
}

bool ShowcaseScene::init() {
    if (!Scene::init()) return false;
    addBackground();
    addCurve();
    addPictures();
    addTitle();
    addButton();
    return true;
}

void ShowcaseScene::addBackground() {
    const Size visible = Stage::instance().getVisibleSize();
    if (AssetFiles::exists("images/Environment/background1.png")) {
        if (Sprite* bg = Sprite::create("images/Environment/background1.png")) {
            bg->setPosition(visible.width / 2, visible.height / 2);
            const Size size = bg->getContentSize();
            // The larger ratio covers the whole view and lets the picture stick out along the
            // other axis. A picture of 1000 by 500 in a view of 1000 by 1000 is scaled by 2 and
            // becomes 2000 wide; the smaller ratio would leave bare strips.
            bg->setScale(std::max(visible.width / size.width, visible.height / size.height));
            addChild(bg, -10);
            // A cloud drifting to and fro across the sky.
            if (AssetFiles::exists("images/Environment/cloud1.png")) {
                if (Sprite* cloud = Sprite::create("images/Environment/cloud1.png")) {
                    cloud->setPosition(visible.width * 0.15f, visible.height * 0.82f);
                    cloud->setOpacity(220);
                    addChild(cloud, -9);
                    // The two moves cancel out, so each round of 12 seconds ends where it began
                    // and the cloud doesn't wander off. It swings between 0.15 and 0.45 of the
                    // width.
                    cloud->runAction(RepeatForever::create(Sequence::create({
                        EaseSineInOut::create(MoveBy::create(6.0f, {visible.width * 0.3f, 0})),
                        EaseSineInOut::create(MoveBy::create(6.0f, {-visible.width * 0.3f, 0})),
                    })));
                }
            }
            // Reached only when the background sprite was made. A picture that exists but yields
            // no sprite falls through to the painted bands.
            return;
        }
    }
    // Sky over sea, in bands.
    DrawNode* sky = DrawNode::create();
    const int bands = 12;
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / bands;
        // Each band ends where the next begins, so no gap shows. The sky takes the height from
        // 0.35 to the top and the sea below takes 0 to 0.35, so they meet at the horizon.
        float y0 = visible.height * (0.35f + 0.65f * t);
        float y1 = visible.height * (0.35f + 0.65f * (t + 1.0f / bands));
        sky->drawSolidRect({0, y0}, {visible.width, y1},
                           {0.45f + 0.3f * t, 0.7f + 0.2f * t, 0.95f, 1});
    }
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / bands;
        float y0 = visible.height * 0.35f * t;
        float y1 = visible.height * 0.35f * (t + 1.0f / bands);
        sky->drawSolidRect({0, y0}, {visible.width, y1},
                           {0.02f, 0.2f + 0.3f * t, 0.4f + 0.25f * t, 1});
    }
    addChild(sky, -10);
}

void ShowcaseScene::addPictures() {
    const Size visible = Stage::instance().getVisibleSize();
    // A boat rocking on the sea.
    if (Sprite* boat = Sprite::create(boatPicture())) {
        boat->setPosition(visible.width * 0.25f, visible.height * 0.35f);
        boat->setName("boat");
        addChild(boat, 1);
        // RotateTo names absolute angles: the first swing goes 8 degrees from rest, the later ones
        // 16 degrees from side to side.
        boat->runAction(RepeatForever::create(Sequence::create({
            EaseSineInOut::create(RotateTo::create(1.2f, 8.0f)),
            EaseSineInOut::create(RotateTo::create(1.2f, -8.0f)),
        })));
    }

    // Coins circling, the ring fading in and out as a whole (its opacity cascades).
    Node* ring = Node::create();
    // The ring draws nothing itself. It is the pivot: the coins are placed relative to it, so
    // turning or fading this one node moves or fades them together.
    ring->setPosition(visible.width * 0.62f, visible.height * 0.5f);
    ring->setCascadeOpacityEnabled(true);
    ring->setName("coins");
    addChild(ring, 2);
    for (int i = 0; i < 6; ++i) {
        Sprite* coin = Sprite::create(coinPicture());
        if (!coin) break;
        // Six coins stand 60 degrees apart on a circle of radius 220. Coin 1, for example, sits at
        // about (110, 190.5).
        float angle = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        coin->setPosition(220.0f * std::cos(angle), 220.0f * std::sin(angle));
        // Only the height differs, from 0.8 for the first coin to 1.3 for the sixth, which shows
        // scaling by separate factors.
        coin->setScale(1.0f, 0.8f + 0.1f * i);
        ring->addChild(coin);
    }
    ring->runAction(RepeatForever::create(RotateBy::create(6.0f, 360.0f)));
    // Runs beside the rotation, not after it. A fade round takes 4 seconds and a turn 6, so the
    // two line up again every 12 seconds.
    ring->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(2.0f), FadeTo::create(1.0f, 90), FadeTo::create(1.0f, 255)})));

    // A coin that flies along a curve, over and over.
    if (Sprite* flyer = Sprite::create(coinPicture())) {
        const Vec2 start{visible.width * 0.1f, visible.height * 0.6f};
        flyer->setPosition(start);
        flyer->setName("flyer");
        addChild(flyer, 3);
        // The last two steps undo the others: the shape returns to normal and the coin goes back
        // to its start, so each round of 4.1 seconds flies the same curve.
        flyer->runAction(RepeatForever::create(Sequence::create({
            BezierTo::create(2.5f, {visible.width * 0.3f, visible.height * 0.95f},
                             {visible.width * 0.7f, visible.height * 0.1f},
                             {visible.width * 0.9f, visible.height * 0.6f}),
            ScaleTo::create(0.3f, 1.5f, 0.5f),
            ScaleTo::create(0.3f, 1.0f),
            MoveTo::create(1.0f, start),
        })));
    }
}

void ShowcaseScene::addTitle() {
    const Size visible = Stage::instance().getVisibleSize();
    if (Label* title = Label::create("Brinehook", kGameFont, 140)) {
        title->setTextColor({250, 230, 180, 255});
        title->enableOutline({40, 20, 10, 255}, 6);
        title->setPosition(visible.width / 2, visible.height * 0.85f);
        title->setName("title");
        addChild(title, 5);
        // Both scales are absolute, so the title swells by 6% and returns to its exact size
        // however long this runs.
        title->runAction(RepeatForever::create(Sequence::create({
            EaseSineInOut::create(ScaleTo::create(1.5f, 1.06f)),
            EaseSineInOut::create(ScaleTo::create(1.5f, 1.0f)),
        })));
    }
    if (Label* text = Label::create(
            "The engine at work: pictures, actions, text,\na button and a curve.", kGameFont, 44)) {
        text->setAlignment(TextAlignment::Center);
        text->enableOutline({0, 0, 0, 200}, 3);
        text->setPosition(visible.width / 2, visible.height * 0.70f);
        addChild(text, 5);
    }
}

void ShowcaseScene::addCurve() {
    const Size visible = Stage::instance().getVisibleSize();
    DrawNode* rope = DrawNode::create();
    rope->setName("rope");
    addChild(rope, 0);
    // The swing's clock runs in the tick; the curve is built only when a frame is drawn.
    auto time = std::make_shared<float>(0.0f);
    const Vec2 mast{visible.width * 0.25f, visible.height * 0.55f};
    rope->setBuilder([mast, visible, time](DrawNode& canvas) {
        const float t = *time;
        // The free end sways between 0.40 and 0.50 of the width. The control point stays below
        // both ends, which makes the rope sag, and its factor of 1.3 keeps the two motions out of
        // step.
        Vec2 end{visible.width * (0.45f + 0.05f * std::sin(t)), visible.height * 0.3f};
        Vec2 control{(mast.x + end.x) / 2, visible.height * (0.15f + 0.05f * std::cos(t * 1.3f))};
        // The wide dark stroke must come first: the narrow light one covers its middle and leaves
        // a border of 3.5 on each side.
        canvas.setLineWidth(12);
        canvas.drawQuadBezier(mast, control, end, 24, {0.3f, 0.18f, 0.08f, 1});
        canvas.setLineWidth(5);
        canvas.drawQuadBezier(mast, control, end, 24, {0.8f, 0.65f, 0.4f, 1});
    });
    rope->schedule(
        [rope, time](float dt) {
            *time += dt;
            // Asks for the curve to be built again; without it the clock would advance while the
            // rope kept its old shape.
            rope->markStale();
        },
        "swing");
}

void ShowcaseScene::addButton() {
    const Size visible = Stage::instance().getVisibleSize();
    counter_ = Label::create("Taps: 0", kGameFont, 56);
    if (counter_) {
        counter_->enableOutline({0, 0, 0, 255}, 3);
        counter_->setPosition(visible.width * 0.85f, visible.height * 0.25f);
        counter_->setName("counter");
        addChild(counter_, 6);
    }
    Button* button = Button::create(buttonPicture());
    if (!button) return;
    button->setName("button");
    button->setPosition(visible.width * 0.85f, visible.height * 0.12f);
    // The same test that pictureOr makes for this path, so the title appears just when the plank
    // is used.
    if (!AssetFiles::exists("images/UI/Next.png")) {
        // The stand-in plank says what it is for; the game's arrow speaks for itself.
        button->setTitleFontName(kGameFont);
        button->setTitleFontSize(56);
        button->setTitleText("Tap me");
    }
    addChild(button, 6);
    // The visible size is captured by value because the local is gone when a tap comes.
    button->addClickEventListener([this, visible](Button*) {
        ++taps_;
        if (counter_) counter_->setString("Taps: " + std::to_string(taps_));
        // A coin jumps out of the button and fades away.
        if (Sprite* coin = Sprite::create(coinPicture())) {
            coin->setPosition(visible.width * 0.85f, visible.height * 0.12f);
            addChild(coin, 7);
            // The coin rises 260 and fades out over the same 0.6 seconds, then removes itself.
            // Without that last step each tap would leave an invisible sprite in the scene.
            coin->runAction(Sequence::create({
                Spawn::create({MoveBy::create(0.6f, {0, 260}), FadeOut::create(0.6f)}),
                RemoveSelf::create(),
            }));
        }
    });
}
