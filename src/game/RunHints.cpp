/*
 * Teaches a newcomer the controls with tapping hands, a pulsing ring and captions laid over play.
 * Run events raise or end hints as they come, while update() polls what it gets no event for:
 * where the parrot is, whether the attack button can be used and how long the rum hint has left.
 * Each hint has an "up" flag, which must change before refreshCaption() runs, because the shared
 * caption is worked out from those flags. What was already shown is read into seen_ at the start
 * and from then on written together with the store.
 */
#include "game/RunHints.h"

#include <string>
#include <vector>

#include "data/NewcomerHints.h"
#include "data/TolvanI18n.h"
#include "engine/actions/Actions.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHints.h"
#include "game/Captain.h"
#include "game/PlayFieldView.h"
#include "game/RunEvents.h"
#include "game/RunOverlays.h"
#include "game/RunProgress.h"
#include "objects/GameTags.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/PirateParrot.h"
#include "ui/GUI.h"
#include "ui/GameFont.h"

using namespace engine;
using Hint = NewcomerHints::Hint;

namespace {

constexpr const char* kHand = "images/UI/Tutorial/hand.png";
constexpr const char* kRing = "images/UI/WeaponButton/buttonBg.png";
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color3B kGold{255, 236, 160};
constexpr float kHandScale = 0.6f;
// The crossing parrot waits where the boss islands' rescue parrot hovers: high on the boat's
// side, within the rope's reach (a fraction of the visible width).
constexpr float kHoverX = 0.2f;
// A parrot counts as on the screen once it is this far inside the right edge.
constexpr float kOnScreenMargin = 40.0f;
// Where the throw hand taps: ahead of the captain, over the open sea (fractions of the view).
constexpr Vec2 kThrowPoint{0.6f, 0.55f};
// A fraction of the visible height, measured to the caption's position.
constexpr float kCaptionHeight = 0.7f;

// Falls back to a sprite without a picture, because the callers place and show the hands without a
// null check. The hand starts hidden, yet its tapping already runs.
Sprite* tappingHand(Node* parent) {
    Sprite* hand = Sprite::create(kHand);
    if (!hand) hand = Sprite::create();
    hand->setAnchorPoint({0.22f, 0.97f});  // the fingertip
    hand->setScale(kHandScale);
    hand->setVisible(false);
    // ScaleTo takes a final scale, not a factor, hence the products: the hand goes from 0.6 to
    // 0.51 and back, then rests, 1.1 seconds a round.
    hand->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.3f, 0.85f * kHandScale),
                          ScaleTo::create(0.3f, kHandScale), DelayTime::create(0.5f)})));
    parent->addChild(hand, 2);
    return hand;
}

// Null when the label can't be made; callers check before they use it.
Label* outlined(const std::string& text, float size) {
    Label* label = Label::create(text, kGameFont, size);
    if (!label) return nullptr;
    label->setTextColor(kWhite);
    label->enableOutline(kBlack, 6);
    label->setAlignment(TextAlignment::Center);
    return label;
}

bool isWeaponPickup(const Node* node) {
    const auto* weapon = dynamic_cast<const BaseWeapon*>(node);
    return weapon && weapon->toCollect;
}

// The first child that can be collected, or null when the parrot carries no weapon or has already
// lost it.
const Node* loadOf(const PirateParrot* parrot) {
    for (Node* child : parrot->getChildren()) {
        if (isWeaponPickup(child)) return child;
    }
    return nullptr;
}

void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Without scheduleUpdate() the polled hints would not appear and the rum hint would not time out.
RunHints* RunHints::createRunHints(PlayFieldView& field, RunEvents& events,
                                   const RunProgress& progress, const RunOverlays& overlays,
                                   engine::Size visible) {
    RunHints* hints = createWith<RunHints>([&](RunHints* made) {
        return made->initRunHints(field, events, progress, overlays, visible);
    });
    if (hints) hints->scheduleUpdate();
    return hints;
}

// Builds the nodes hidden, then reads the store, then sets the starting flags, and only then
// subscribes, as the handlers use all of these.
bool RunHints::initRunHints(PlayFieldView& field, RunEvents& events, const RunProgress& progress,
                            const RunOverlays& overlays, engine::Size visible) {
    if (!init()) return false;
    field_ = &field;
    progress_ = &progress;
    overlays_ = &overlays;
    visible_ = visible;
    const bool firstIsland = progress.getLevel() == 1 && progress.getIsland() == 1;

    caption_ = outlined("", 64.0f);
    if (caption_) {
        caption_->setFitBox({0.8f * visible_.width, 0.0f}, 36.0f);
        caption_->setPosition(0.5f * visible_.width, kCaptionHeight * visible_.height);
        caption_->setVisible(false);
        addChild(caption_, 3);
    }

    throwHand_ = tappingHand(this);
    throwHand_->setPosition(kThrowPoint.x * visible_.width, kThrowPoint.y * visible_.height);
    parrotHand_ = tappingHand(this);
    rumHand_ = tappingHand(this);
    rumHand_->setRotation(180.0f);

    strikeRing_ = Sprite::create(kRing);
    if (strikeRing_) {
        // A copy of the button that swells out of it and fades, again and again.
        strikeRing_->setColor(kGold);
        strikeRing_->setVisible(false);
        // The 0.05 second step restores size and opacity before the next swell; a round takes 0.9
        // seconds.
        strikeRing_->runAction(RepeatForever::create(Sequence::create(
            {Spawn::create({ScaleTo::create(0.7f, 1.5f), FadeTo::create(0.7f, 0)}),
             Spawn::create({ScaleTo::create(0.05f, 1.0f), FadeTo::create(0.05f, 230)}),
             DelayTime::create(0.15f)})));
        addChild(strikeRing_, 1);
    }
    strikeKeyWatch_ = InputHintWatch();
    strikeLabel_ = outlined(strikeText(), 60.0f);
    if (strikeLabel_) {
        strikeLabel_->setVisible(false);
        strikeLabel_->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.45f, 1.12f), ScaleTo::create(0.45f, 1.0f)})));
        addChild(strikeLabel_, 3);
    }

    // Must come before the flags below, which ask seen(). The enum value is the index, so a new
    // hint needs a place in this list and in the array's size.
    for (Hint hint : {Hint::Throw, Hint::Parrot, Hint::Strike, Hint::Rum})
        seen_[static_cast<std::size_t>(hint)] = NewcomerHints::isShown(hint);
    throwUp_ = firstIsland && !seen(Hint::Throw);
    // Only the first island's pace changes for a newcomer; later islands keep theirs.
    parrotMayHover_ = firstIsland && !seen(Hint::Parrot);

    // The handlers are subscribed even when their hint was shown before; the flags make them do
    // nothing then. They hold a bare this, so no event may be emitted after this node is gone.
    events.thrown.subscribe([this] { onThrown(); });
    events.struck.subscribe([this] { onStruck(); });
    events.weaponTaken.subscribe([this](const WeaponCode&) { onWeaponTaken(); });
    events.rumLow.subscribe([this](const float&) { onRumLow(); });
    refreshCaption();
    return true;
}

// The flag alone is not enough: the hand is hidden while the parrot hint has precedence, though
// the throw hint is still pending.
bool RunHints::isThrowHintShown() const {
    return throwUp_ && throwHand_->isVisible();
}

bool RunHints::isParrotHintShown() const {
    return parrotUp_;
}

bool RunHints::isStrikeHintShown() const {
    return strikeUp_;
}

bool RunHints::isRumHintShown() const {
    return rumUp_;
}

// Hiding this node leaves each child's own visibility as it was, so the hints come back unchanged.
// The countdowns run on while it is hidden.
void RunHints::update(float dt) {
    // A lost run shows its angel and panel alone; the hints not yet done return on a restart.
    setVisible(!field_->isGameOver());
    updateParrotHint(dt);
    updateStrikeHint();
    if (rumUp_) {
        rumLeft_ -= dt;
        if (rumLeft_ <= 0.0f) endRumHint();
    }
}

// Counts throws only while the hint is pending; the third one makes throws_ 3 and ends it.
void RunHints::onThrown() {
    if (!throwUp_) return;
    if (++throws_ >= kThrowsToLearn) endThrowHint();
}

// A strike made while the hint is down teaches nothing and leaves it to be shown later.
void RunHints::onStruck() {
    if (strikeUp_) endStrikeHint();
}

void RunHints::onWeaponTaken() {
    if (parrotUp_) endParrotHint();
    hoveringParrot_ = nullptr;
}

// Marked as seen when it appears, unlike the other hints, so a run left within the five seconds
// doesn't bring it back. Without a HUD only the caption shows.
void RunHints::onRumLow() {
    if (rumUp_ || seen(Hint::Rum)) return;
    rumUp_ = true;
    rumLeft_ = kRumHintSeconds;
    markSeen(Hint::Rum);
    if (GUI* gui = overlays_->getGUI(); gui && gui->getEnergyFrame()) {
        const Size frame = gui->getEnergyFrame()->getContentSize();
        // The middle of the frame's top edge, taken from the frame's space through world space
        // into this node's.
        const Vec2 middle =
            gui->getEnergyFrame()->convertToWorldSpace({0.5f * frame.width, frame.height});
        rumHand_->setPosition(convertToNodeSpace(middle));
        rumHand_->setVisible(true);
    }
    refreshCaption();
}

// Searches the field's children afresh each time, so a parrot that has been removed is never
// reached through an old pointer. The first match in child order wins.
PirateParrot* RunHints::findWeaponParrot() const {
    for (Node* child : field_->fieldNode().getChildren()) {
        if (child->getTag() != TagParrot) continue;
        auto* parrot = dynamic_cast<PirateParrot*>(child);
        if (parrot && !parrot->isMarkedToDelete() && loadOf(parrot)) return parrot;
    }
    return nullptr;
}

Vec2 RunHints::loadPosition(const PirateParrot* parrot) const {
    const Node* load = loadOf(parrot);
    if (!load) return convertToNodeSpace(parrot->convertToWorldSpace({}));
    const Size size = load->getContentSize();
    return convertToNodeSpace(load->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
}

// Runs while either the hint or the first island's waiting is still open. The parrot flies in from
// the right: in a view 1000 wide the hint rises once its load is left of 960, and the parrot stops
// at 200 or less. Only the right edge is tested.
void RunHints::updateParrotHint(float dt) {
    const bool wanted = !seen(Hint::Parrot);
    if (!wanted && !parrotMayHover_) return;
    PirateParrot* parrot = findWeaponParrot();
    const bool onScreen = parrot && loadPosition(parrot).x < visible_.width - kOnScreenMargin;
    if (parrotUp_ && !onScreen) {
        // Flown off with its load: the hint was seen, and is not shown again.
        endParrotHint();
        return;
    }
    // Beyond this point parrot is not null.
    if (!onScreen) return;
    if (!parrotUp_ && wanted) {
        parrotUp_ = true;
        refreshCaption();
    }
    if (parrotUp_) {
        parrotHand_->setPosition(loadPosition(parrot));
        parrotHand_->setVisible(true);
    }
    // Asked again each tick, because the run may have moved on to another island since the hints
    // were made.
    const RunProgress& progress = *progress_;
    if (!parrotMayHover_ || progress.getLevel() != 1 || progress.getIsland() != 1) return;
    if (hoveringParrot_ == nullptr && parrot->getPositionX() <= kHoverX * visible_.width) {
        // It stops here and calls for the captain (its own hovering), for a few seconds.
        parrot->stopAllActions();
        // Remembered so that the next ticks count down for this parrot and don't stop it again.
        hoveringParrot_ = parrot;
        hoverLeft_ = kParrotHoverSeconds;
        return;
    }
    // The countdown stands still while the search finds a different parrot.
    if (hoveringParrot_ != parrot) return;
    hoverLeft_ -= dt;
    if (hoverLeft_ > 0.0f) return;
    // Time is up: on across the screen, as it was flying, and out on the left.
    parrotMayHover_ = false;
    hoveringParrot_ = nullptr;
    // The flight ends 0.4 of the view beyond the left edge. In a view 1000 wide, from x = 200,
    // that is 600 units at 375 a second, so 1.6 seconds.
    const float flight = parrot->getPositionX() + 0.4f * visible_.width;
    const float seconds = flight / (1.5f * visible_.width / 4.0f);
    parrot->runAction(Sequence::create({MoveBy::create(seconds, {-flight, 0.0f}),
                                        CallFunc::create([parrot] { parrot->markToDelete(); })}));
}

// With no key name to show, the word stands alone without an empty second line.
std::string RunHints::strikeText() {
    const std::string key = InputHints::hintFor(InputAction::Strike);
    return TolvanI18n::tr("hintStrike") + (key.empty() ? "" : "\n" + key);
}

void RunHints::updateStrikeHint() {
    if (seen(Hint::Strike)) return;
    if (strikeLabel_ && strikeKeyWatch_.changed()) strikeLabel_->setString(strikeText());
    const Captain* captain = field_->getCaptain();
    GUI* gui = overlays_->getGUI();
    Button* button = gui ? gui->getAttackButton() : nullptr;
    // The button shows only while a weapon is in hand (a newcomer's hidden pump does not count).
    const bool ready =
        captain && !captain->isDead() && button && button->isVisibleInTree() && button->isEnabled();
    // Follows the button both ways: when it goes, the hint drops without being marked as seen, and
    // it returns with the next weapon.
    strikeUp_ = ready;
    show(strikeRing_, ready);
    show(strikeLabel_, ready);
    if (!ready || !strikeRing_) return;
    const Size size = button->getContentSize();
    const Vec2 centre = convertToNodeSpace(button->convertToWorldSpace(size.toVec2() * 0.5f));
    strikeRing_->setPosition(centre);
    if (strikeLabel_) {
        // Leaves 30 units between label and button. With the button 200 wide at x = 1000 and a
        // label 300 wide, the label's centre is at 720 and it ends at 870, while the button begins
        // at 900.
        const float width = strikeLabel_->getContentSize().width;
        strikeLabel_->setPosition(centre.x - 0.5f * size.width - 0.5f * width - 30.0f, centre.y);
    }
}

// The strike hint has its own label and takes no part here.
void RunHints::refreshCaption() {
    if (!caption_) return;
    std::string text;
    if (parrotUp_) {
        text = TolvanI18n::tr("hintParrot");
    } else if (rumUp_) {
        text = TolvanI18n::tr("hintRum");
    } else if (throwUp_) {
        text = TolvanI18n::tr("hintThrow");
    }
    // The throw hand gives way to the parrot hint but stays up beside the rum caption.
    show(throwHand_, throwUp_ && !parrotUp_);
    if (text.empty()) {
        caption_->setVisible(false);
        return;
    }
    caption_->setString(text);
    caption_->setVisible(true);
}

void RunHints::endThrowHint() {
    throwUp_ = false;
    markSeen(Hint::Throw);
    refreshCaption();
}

// Clearing the flag lets a pending rum or throw hint take the caption back.
void RunHints::endParrotHint() {
    parrotUp_ = false;
    show(parrotHand_, false);
    markSeen(Hint::Parrot);
    refreshCaption();
}

// The ring and label must be hidden here, since updateStrikeHint() returns at once when the hint
// is marked as seen.
void RunHints::endStrikeHint() {
    strikeUp_ = false;
    markSeen(Hint::Strike);
    show(strikeRing_, false);
    show(strikeLabel_, false);
}

// No markSeen() here: onRumLow() has already done it.
void RunHints::endRumHint() {
    rumUp_ = false;
    show(rumHand_, false);
    refreshCaption();
}

bool RunHints::seen(Hint hint) const {
    return seen_[static_cast<std::size_t>(hint)];
}

void RunHints::markSeen(Hint hint) {
    seen_[static_cast<std::size_t>(hint)] = true;
    NewcomerHints::markShown(hint);
}
