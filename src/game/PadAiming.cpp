/*
 * Turns controller input into throws, strikes and a drawn aiming mark. Button and stick events
 * arrive through a listener and run the callbacks of the setup, while the left stick and the D-pad
 * are polled in the tick, so the mark moves for as long as they are held. The mark is kept as an
 * offset from the captain and so travels with him; each tick brings it back within reach and
 * inside the sea.
 */
#include "game/PadAiming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/input/GamepadListener.h"
#include "engine/render/DrawNode.h"

using namespace engine;

namespace {

// The focus ring's gold on a dark line, so that the mark shows over sea and sky alike.
constexpr Color4F kMarkGold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color4F kMarkShadow{0.1f, 0.05f, 0.0f, 0.7f};
constexpr Color4F kAimLine{1.0f, 0.84f, 0.3f, 0.35f};
constexpr float kMarkRadius = 34.0f;
constexpr int kRingPieces = 24;

// One point more than there are pieces: the last, at the full turn, falls on the first and closes
// the ring.
std::vector<Vec2> circle(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i <= kRingPieces; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kRingPieces;
        points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

}  // namespace

PadAiming* PadAiming::createPadAiming(PadAimingSetup setup) {
    return createWith<PadAiming>(
        [&setup](PadAiming* aiming) { return aiming->initPadAiming(std::move(setup)); });
}

bool PadAiming::initPadAiming(PadAimingSetup setup) {
    // The captain's position is called without a check everywhere else, so it must be set; the
    // other callbacks may be empty.
    if (!Node::init() || !setup.captainPosition) return false;
    setup_ = std::move(setup);
    mark_ = DrawNode::create();
    if (!mark_) return false;
    mark_->setVisible(false);
    // Built when a frame is drawn, as the rope is: the mark moves every tick.
    mark_->setBuilder([this](DrawNode& node) { drawMark(node); });
    addChild(mark_);
    GamepadListener* listener = GamepadListener::create();
    listener->onButton = [this](GamepadButton button, bool pressed) {
        return onButton(button, pressed);
    };
    listener->onStick = [this](GamepadStick stick, Vec2 value) { return onStick(stick, value); };
    listener->onConnected = [this](bool connected) {
        // Like a lost focus: the player cannot play on, so the run waits for them.
        if (!connected && setup_.pause) setup_.pause();
    };
    GamepadDispatcher::instance().addListener(listener, this);
    scheduleUpdate();
    return true;
}

Vec2 PadAiming::getMark() const {
    return setup_.captainPosition() + offset_;
}

void PadAiming::showMark() {
    shown_ = true;
    mark_->setVisible(true);
    mark_->markStale();
}

// True means the button was taken, on release as on press, though only a press throws or strikes.
bool PadAiming::onButton(GamepadButton button, bool pressed) {
    switch (button) {
        case GamepadButton::A:
            if (pressed && setup_.throwAt) setup_.throwAt(getMark());
            break;
        case GamepadButton::X:
        case GamepadButton::RightTrigger:
            if (pressed && setup_.strike) setup_.strike();
            break;
        case GamepadButton::DpadUp:
        case GamepadButton::DpadDown:
        case GamepadButton::DpadLeft:
        case GamepadButton::DpadRight:
            break;  // held, they move the mark (update)
        default:
            return false;  // B, Start and the rest: their keys
    }
    showMark();
    return true;
}

bool PadAiming::onStick(GamepadStick stick, Vec2 value) {
    if (value.x != 0.0f || value.y != 0.0f) showMark();
    if (stick == GamepadStick::Right) {
        const float push = value.length();
        // Between the two thresholds nothing changes: a push of 0.9 throws, easing to 0.6 keeps
        // the flick spent, and 0.3 arms it again.
        if (push < kFlickRearm) {
            flickArmed_ = true;
        } else if (push >= kFlick && flickArmed_) {
            flickArmed_ = false;
            if (setup_.throwAt)
                setup_.throwAt(setup_.captainPosition() + value.normalized() * kReach);
        }
    }
    return true;
}

void PadAiming::clampOffset() {
    const float length = offset_.length();
    // Shortens the offset but keeps its direction: (600, 800) is 1000 long, so it becomes (360,
    // 480).
    if (length > kReach) offset_ = offset_ * (kReach / length);
    const Rect& sea = setup_.sea;
    // An empty sea sets no bounds.
    if (sea.size.width <= 0.0f || sea.size.height <= 0.0f) return;
    const Vec2 captain = setup_.captainPosition();
    const Vec2 mark = captain + offset_;
    // With the captain inside the sea this can only bring the mark nearer to him, so the reach
    // still holds.
    const Vec2 kept{std::clamp(mark.x, sea.minX(), sea.maxX()),
                    std::clamp(mark.y, sea.minY(), sea.maxY())};
    offset_ = kept - captain;
}

void PadAiming::update(float dt) {
    const GamepadDispatcher& pads = GamepadDispatcher::instance();
    Vec2 push = pads.stick(GamepadStick::Left);
    if (pads.isButtonDown(GamepadButton::DpadRight)) push.x += 1.0f;
    if (pads.isButtonDown(GamepadButton::DpadLeft)) push.x -= 1.0f;
    if (pads.isButtonDown(GamepadButton::DpadUp)) push.y += 1.0f;
    if (pads.isButtonDown(GamepadButton::DpadDown)) push.y -= 1.0f;
    // The D-pad adds to the stick: right and up give (1, 1), cut here to length 1, while a half
    // push of 0.5 stays and moves the mark at 550 units a second.
    if (push.length() > 1.0f) push = push.normalized();
    offset_ += push * (kMarkSpeed * dt);
    clampOffset();
    if (shown_) mark_->markStale();
}

void PadAiming::drawMark(DrawNode& node) const {
    const Vec2 captain = setup_.captainPosition();
    const Vec2 mark = captain + offset_;
    node.setLineWidth(3.0f);
    node.drawLine(captain, mark, kAimLine);
    // The dark ring goes first and is 5 wider, so 2.5 of it shows on either side of the gold.
    node.setLineWidth(9.0f);
    node.drawPolyline(circle(mark, kMarkRadius), kMarkShadow);
    node.setLineWidth(4.0f);
    node.drawPolyline(circle(mark, kMarkRadius), kMarkGold);
    node.drawDot(mark, 6.0f, kMarkGold);
}
