#include "app/ShowcaseScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/PirataOne-Regular.ttf";

// A round picture with a darker rim, for when the game's pictures are not built.
Texture* makeDisc(int size, Color4B color) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 0);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d > r) continue;
            float shade = d > r * 0.8f ? 0.6f : 1.0f;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = static_cast<std::uint8_t>(color.r * shade);
            p[1] = static_cast<std::uint8_t>(color.g * shade);
            p[2] = static_cast<std::uint8_t>(color.b * shade);
            p[3] = static_cast<std::uint8_t>(std::min(1.0f, r - d) * color.a);
        }
    }
    return Texture::createWithRgba(size, size, rgba.data(), "showcase disc");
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

Sprite* ShowcaseScene::makePicture(const char* path, int fallbackSize, Color4B fallbackColor) {
    if (AssetFiles::exists(path)) {
        if (Sprite* sprite = Sprite::create(path)) return sprite;
    }
    return Sprite::createWithTexture(makeDisc(fallbackSize, fallbackColor));
}

void ShowcaseScene::addBackground() {
    const Size visible = Stage::instance().getVisibleSize();
    if (AssetFiles::exists("images/tolvan-bg.png")) {
        if (Sprite* bg = Sprite::create("images/tolvan-bg.png")) {
            bg->setPosition(visible.width / 2, visible.height / 2);
            const Size size = bg->getContentSize();
            bg->setScale(std::max(visible.width / size.width, visible.height / size.height));
            addChild(bg, -10);
            return;
        }
    }
    // Sky over sea, in bands.
    DrawNode* sky = DrawNode::create();
    const int bands = 12;
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / bands;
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
    // A boat rocking on the sea, and coins circling over it.
    Sprite* boat = makePicture("images/UI/LevelSelection/little_boat.png", 160, {150, 90, 40, 255});
    boat->setPosition(visible.width * 0.25f, visible.height * 0.35f);
    boat->setName("boat");
    addChild(boat, 1);
    float time = 0.0f;
    boat->schedule(
        [boat, time](float dt) mutable {
            time += dt;
            boat->setRotation(8.0f * std::sin(time * 1.5f));
        },
        "rock");

    Node* ring = Node::create();
    ring->setPosition(visible.width * 0.62f, visible.height * 0.55f);
    ring->setCascadeOpacityEnabled(true);
    ring->setName("coins");
    addChild(ring, 2);
    for (int i = 0; i < 6; ++i) {
        Sprite* coin = makePicture("images/GameElements/coin.png", 72, {250, 200, 40, 255});
        float angle = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        coin->setPosition(220.0f * std::cos(angle), 220.0f * std::sin(angle));
        coin->setScale(1.0f, 0.8f + 0.1f * i);
        ring->addChild(coin);
    }
    ring->schedule([ring](float dt) { ring->setRotation(ring->getRotation() + 30.0f * dt); },
                   "spin");
}

void ShowcaseScene::addTitle() {
    const Size visible = Stage::instance().getVisibleSize();
    if (Label* title = Label::create("Brinehook", kFont, 140)) {
        title->setTextColor({250, 230, 180, 255});
        title->enableOutline({40, 20, 10, 255}, 6);
        title->setPosition(visible.width / 2, visible.height * 0.85f);
        addChild(title, 5);
    }
    if (Label* text = Label::create(
            "The engine at work: pictures, actions, text,\na button and a curve.", kFont, 44)) {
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
    float time = 0.0f;
    const Vec2 mast{visible.width * 0.25f, visible.height * 0.55f};
    rope->schedule(
        [rope, mast, visible, time](float dt) mutable {
            time += dt;
            Vec2 end{visible.width * (0.45f + 0.05f * std::sin(time)), visible.height * 0.3f};
            Vec2 control{(mast.x + end.x) / 2,
                         visible.height * (0.15f + 0.05f * std::cos(time * 1.3f))};
            rope->clear();
            rope->setLineWidth(10);
            rope->drawQuadBezier(mast, control, end, 24, {0.35f, 0.22f, 0.1f, 1});
            rope->setLineWidth(3);
            rope->drawQuadBezier(mast, control, end, 24, {0.75f, 0.6f, 0.35f, 1});
        },
        "swing");
}

void ShowcaseScene::addButton() {
    const Size visible = Stage::instance().getVisibleSize();
    counter_ = Label::create("Taps: 0", kFont, 56);
    if (counter_) {
        counter_->enableOutline({0, 0, 0, 255}, 3);
        counter_->setPosition(visible.width * 0.85f, visible.height * 0.12f);
        addChild(counter_, 6);
    }
}
