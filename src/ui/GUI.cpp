/*
 * Builds and updates the display laid over a run: score, coins, lives, energy, ammo, boss life,
 * minimap, and the attack and pause buttons. initGUI places the parts around the HUD's own middle,
 * so x runs from -W/2 to W/2 and y from -H/2 to H/2, and notes their places last; followFrame and
 * coveredAreas work from those notes. Values come in through the update methods, while the two
 * buttons call back into RunControls. Points and coins fly as short-lived children to the score
 * label or the coin bag, and the counters rise when they arrive. Weapon code 0 means no weapon and
 * hides the attack button and its ammo bar.
 */
#include "ui/GUI.h"

#include <algorithm>

#include "data/GameRules.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/TolvanI18n.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/FormatPath.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/GameFont.h"
#include "ui/Minimap.h"
#include "ui/RunControls.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
// Out of 255, so a disabled attack button is drawn at about 39 percent.
constexpr std::uint8_t kDimmedOpacity = 100;

// A missing picture is reported by the texture cache and leaves an empty sprite in its place,
// so that the rest of the display still works.
engine::Sprite* picture(const std::string& path) {
    // Callers use the result without a null check, and an empty sprite's size of zero simply drops
    // out of their layout sums.
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
    return engine::Sprite::create();
}

// The world box around a node's picture and those of its shown descendants; false when none of
// them draws anything.
bool addWorldBox(const engine::Node* node, engine::Rect& box, bool& any) {
    // A hidden node ends the walk for its whole subtree. Opacity plays no part: a shown but fully
    // transparent node still counts.
    if (!node->isVisible()) return any;
    const engine::Size size = node->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        // All four corners are transformed, since under a rotation the lower left and upper right
        // corners alone would not bound the picture.
        const engine::AffineTransform world = node->nodeToWorldTransform();
        for (engine::Vec2 corner :
             {engine::Vec2{0.0f, 0.0f}, engine::Vec2{size.width, 0.0f},
              engine::Vec2{0.0f, size.height}, engine::Vec2{size.width, size.height}}) {
            const engine::Vec2 at = world.apply(corner);
            // The first corner starts the box as a point without size. Growing from a default box
            // instead would pull the world's origin into the result.
            if (!any) {
                box = engine::Rect{at, engine::Size{}};
                any = true;
                continue;
            }
            const float minX = std::min(box.minX(), at.x);
            const float minY = std::min(box.minY(), at.y);
            const float maxX = std::max(box.maxX(), at.x);
            const float maxY = std::max(box.maxY(), at.y);
            box = engine::Rect{minX, minY, maxX - minX, maxY - minY};
        }
    }
    // Children are visited even when the node itself has no size, so a plain container still
    // yields the box of what it holds. The result is gathered through box and any, which the calls
    // share.
    for (const engine::Node* child : node->getChildren()) addWorldBox(child, box, any);
    return any;
}

engine::Button* button(const std::string& path) {
    // One file serves for all three pictures, so the attack button's disabled look comes from the
    // opacity set in enableAttackButton.
    return engine::Button::create(path, path, path);
}

engine::Label* outlinedLabel(const std::string& text, float size, int outline) {
    engine::Label* label = engine::Label::create(text, kGameFont, size);
    // The label can be null. initGUI gives up in that case, while displayPoints and showMessage
    // just show nothing.
    if (label) label->enableOutline(kBlack, outline);
    return label;
}

std::string weaponIconPath(int weaponCode) {
    return engine::formatPath("images/Store/Items/item_%d.png", weaponCode);
}

std::string scoreText(int score) {
    return formatWithOneInteger(TolvanI18n::tr("scorePoints"), score);
}

// Acts on a touch that ends on the button.
void onRelease(engine::Button* target, std::function<void()> action) {
    if (!target) return;
    target->addTouchEventListener(
        [action = std::move(action)](engine::Button*, engine::ButtonEvent event) {
            // Other touch events are ignored, so pressing down alone does nothing yet.
            if (event == engine::ButtonEvent::Ended) action();
        });
}

}  // namespace

// Fills in a translated text by hand instead of passing it to printf, where a wrong conversion in
// a translation would read arguments that are not there. It accepts one %d or %i and any number of
// %%: "%d%% of the way" with 40 gives "40% of the way".
std::string formatWithOneInteger(const std::string& format, int value) {
    std::string out;
    int conversions = 0;
    bool valid = true;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A percent sign at the very end gets '\0' as its next character and so falls through to
        // the invalid case.
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (next == '%') {
            // A second %d also lands in the invalid branch, because conversions is 1 by then.
            out += '%';
        } else if ((next == 'd' || next == 'i') && conversions == 0) {
            out += std::to_string(value);
            ++conversions;
        } else {
            valid = false;
            break;
        }
        // Skips the character after the percent sign, which has just been handled; the loop's own
        // step skips the percent sign.
        ++i;
    }
    // A text without any conversion is refused too, since the number would be lost. "Level" with 6
    // then comes out as "Level 6" by the fallback below.
    if (valid && conversions == 1) return out;
    engine::reportProblem("text \"" + format +
                          "\" should hold exactly one %d; shown with the number after it");
    return format + " " + std::to_string(value);
}

GUI* GUI::createGUI(RunControls* run) {
    return engine::createWith<GUI>([run](GUI* gui) { return gui->initGUI(run); });
}

// Fails only when the score or coin label cannot be made; a missing picture, button or minimap
// leaves the rest working. A null run is accepted: both buttons then do nothing.
bool GUI::initGUI(RunControls* run) {
    gameScene = run;
    visibleSize = engine::Stage::instance().getVisibleSize();
    visibleOrigin = engine::Stage::instance().getVisibleOrigin();
    const float W = visibleSize.width;
    const float H = visibleSize.height;

    engine::Sprite* scoreFrame = picture("images/UI/scoreBackground.png");
    engine::Size frame = scoreFrame->getContentSize();
    // Stands 0.8 of its width in from the right edge, which leaves 0.3 of a width free for the
    // pause button in the corner. A frame 400 wide ends 120 from the edge.
    scoreFrame->setPosition(W / 2.0f - 0.8f * frame.width, H / 2.0f - 0.6f * frame.height);
    addChild(scoreFrame);

    scoreLabel = outlinedLabel("0 XP", 100.0f, 4);
    if (!scoreLabel) return false;
    // The label is a child of the HUD and not of the frame, so displayPoints can use its position
    // directly as the target of a flight.
    scoreLabel->setPosition(scoreFrame->getPosition());
    // A long run's score shrinks to stay on the frame's parchment.
    scoreLabel->setAlignment(engine::TextAlignment::Center);
    scoreLabel->setFitBox({0.89f * frame.width, 0.66f * frame.height}, 50.0f);
    addChild(scoreLabel);

    engine::Sprite* coinFrame = picture("images/UI/scoreBackground.png");
    frame = coinFrame->getContentSize();
    coinFrame->setPosition(-W / 2.0f + 0.6f * frame.width, -H / 2.0f + 0.6f * frame.height);
    addChild(coinFrame);

    coinLabel = outlinedLabel("0", 100.0f, 4);
    if (!coinLabel) return false;
    coinLabel->setAlignment(engine::TextAlignment::Left);
    coinLabel->setPosition(coinFrame->getPositionX() + 0.15f * frame.width,
                           coinFrame->getPositionY());
    addChild(coinLabel);

    coinBag = picture("images/UI/coin_bag.png");
    coinBag->setPosition(coinFrame->getPositionX() - 0.3f * frame.width, coinFrame->getPositionY());
    addChild(coinBag);

    const int weaponCode = Inventory::getCurrentWeapon();
    attackButton = button("images/UI/WeaponButton/buttonBg.png");
    // Without a button picture the ammo frame falls back to the bottom right corner itself, with a
    // button height of 0.
    engine::Vec2 buttonPosition{W / 2.0f, -H / 2.0f};
    float buttonHeight = 0.0f;
    if (attackButton) {
        const engine::Size size = attackButton->getContentSize();
        buttonPosition = {W / 2.0f - 0.7f * size.width, -H / 2.0f + 0.6f * size.height};
        buttonHeight = size.height;
        attackButton->setPosition(buttonPosition);
        attackButton->setVisible(weaponCode != 0);
        // Lets the opacity set on the button reach the weapon icon hung on it, so both dim
        // together.
        attackButton->setCascadeOpacityEnabled(true);
        // While the run is stopped (paused, or lost) the HUD rests with it: no attack then.
        onRelease(attackButton, [this] {
            if (gameScene && !isPaused()) gameScene->attack();
        });
        addChild(attackButton);
        addWeaponIcon(weaponCode);
    }

    ammoFrame = picture("images/UI/WeaponButton/barBG.png");
    // Tucked under the button's rim, a little above the bottom edge so that it is seen whole.
    ammoFrame->setPosition(buttonPosition.x, buttonPosition.y - 0.5f * buttonHeight);
    ammoFrame->setVisible(weaponCode != 0);
    addChild(ammoFrame);

    ammoBar = picture("images/UI/WeaponButton/bar.png");
    frame = ammoFrame->getContentSize();
    // Anchored at its left end, the bar shrinks towards the left when updateAmmo scales it. Being
    // a child of the frame, it is hidden along with it.
    ammoBar->setAnchorPoint({0.0f, 0.5f});
    ammoBar->setPosition(0.03f * frame.width, 0.5f * frame.height);
    ammoFrame->addChild(ammoBar);

    // The order matters: the boss display measures itself against the attack and pause buttons, so
    // both must exist before it, and rememberEdgePlaces must come last to note each part at its
    // final place.
    setupLifeDisplay();
    setupPauseButton();
    setupEnergyDisplay();
    setupBossLifeDisplay();
    setupMinimap();
    rememberEdgePlaces();
    return true;
}

void GUI::rememberEdgePlaces() {
    // A display in the outer quarter of a side keeps to that side.
    const float quarterW = visibleSize.width / 4.0f;
    const float quarterH = visibleSize.height / 4.0f;
    // Starts afresh from the present children. Those added later, such as flying coins and
    // messages, are not noted and so neither follow the frame nor count as covered area.
    edgePlaces_.clear();
    for (engine::Node* child : getChildren()) {
        const engine::Vec2 at = child->getPosition();
        // With a visible width of 1000 the limit is 250: a part at 430 gets 1, one at -430 gets
        // -1, and one at 100 gets 0 and stays with the middle.
        const int x = at.x > quarterW ? 1 : (at.x < -quarterW ? -1 : 0);
        const int y = at.y > quarterH ? 1 : (at.y < -quarterH ? -1 : 0);
        edgePlaces_.push_back({child, at, x, y});
    }
}

std::vector<engine::Rect> GUI::coveredAreas() const {
    std::vector<engine::Rect> areas;
    if (!isVisible()) return areas;
    for (const EdgePlace& place : edgePlaces_) {
        // A part that has since been taken out of the HUD is passed over.
        if (place.node->getParent() != this) continue;
        engine::Rect box;
        bool any = false;
        if (addWorldBox(place.node, box, any)) areas.push_back(box);
    }
    return areas;
}

void GUI::followFrame(engine::Rect frame) {
    // In the HUD's own units: it sits at the middle of the scene it was laid out for.
    const engine::Vec2 middle =
        frame.origin + engine::Vec2{frame.size.width, frame.size.height} * 0.5f;
    // Child positions are relative to the HUD, so the HUD's own position is taken off the frame's
    // middle.
    const engine::Vec2 shift = middle - getPosition();
    // Half the growth goes to each side. A frame 1200 wide against a visible 1000 gives 100, so a
    // part at the right edge moves 100 outwards and one at the left edge 100 the other way. A
    // smaller frame gives a negative value and draws them in.
    const float dx = 0.5f * (frame.size.width - visibleSize.width);
    const float dy = 0.5f * (frame.size.height - visibleSize.height);
    for (const EdgePlace& place : edgePlaces_) {
        if (place.node->getParent() != this) continue;
        // Worked out from the place first laid out and not from the current one, so repeated calls
        // do not add up.
        place.node->setPosition(
            place.laidOut + shift +
            engine::Vec2{static_cast<float>(place.x) * dx, static_cast<float>(place.y) * dy});
    }
}

void GUI::addWeaponIcon(int weaponCode) {
    // No weapon, no icon: the button is hidden then.
    if (!attackButton || weaponCode == 0) return;
    engine::Sprite* icon = picture(weaponIconPath(weaponCode));
    const engine::Size size = attackButton->getContentSize();
    icon->setPosition(size.width / 2.0f, size.height / 2.0f);
    icon->setScale(0.33f);
    attackButton->addChild(icon);
}

void GUI::setupLifeDisplay() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    engine::Sprite* lifeFrame = picture("images/UI/LifeBar/lifeBarBackground.png");
    engine::Sprite* lifeIcon = picture("images/UI/LifeBar/lifeIcon.png");
    const engine::Size frame = lifeFrame->getContentSize();
    const engine::Size icon = lifeIcon->getContentSize();
    // Leaves room for the icon left of the frame. With an icon 100 wide the frame starts 110 from
    // the screen's edge and the icon covers 15 to 115, overlapping the frame by 5.
    lifeFrame->setPosition(-W / 2.0f + 1.1f * icon.width + 0.5f * frame.width,
                           H / 2.0f - 0.6f * icon.height);
    addChild(lifeFrame);

    lifeIcon->setPosition(-0.5f * icon.width + 5.0f, 0.5f * frame.height);
    lifeFrame->addChild(lifeIcon);

    lifeBar = picture("images/UI/LifeBar/lifeBar.png");
    lifeBar->setAnchorPoint({0.0f, 0.5f});
    lifeBar->setPosition(10.0f, 0.5f * frame.height);
    lifeFrame->addChild(lifeBar);
}

void GUI::setupPauseButton() {
    pauseButton = button("images/UI/pause.png");
    if (!pauseButton) return;
    const engine::Size size = pauseButton->getContentSize();
    pauseButton->setPosition(visibleSize.width / 2.0f - 0.6f * size.width,
                             visibleSize.height / 2.0f - 0.6f * size.height);
    onRelease(pauseButton, [this] {
        // Asked at the moment of the touch, so a second press while the run is stopped does not
        // pause it again.
        if (gameScene && !isPaused()) gameScene->pauseGame();
    });
    addChild(pauseButton);
}

void GUI::setupEnergyDisplay() {
    energyFrame = picture("images/UI/EnergyBar/energyBarBackground.png");
    engine::Sprite* rumIcon = picture("images/UI/EnergyBar/rumIcon.png");
    const engine::Size frame = energyFrame->getContentSize();
    const engine::Size icon = rumIcon->getContentSize();
    energyFrame->setPosition(0.0f, -visibleSize.height / 2.0f + 0.6f * icon.height);
    // The whole bar blinks when a jump is refused.
    energyFrame->setCascadeOpacityEnabled(true);
    addChild(energyFrame);

    rumIcon->setPosition(-0.5f * icon.width + 5.0f, 0.5f * frame.height);
    energyFrame->addChild(rumIcon);

    energyBar = picture("images/UI/EnergyBar/energyBar.png");
    energyBar->setAnchorPoint({0.0f, 0.5f});
    energyBar->setPosition(10.0f, 0.5f * frame.height);
    energyFrame->addChild(energyBar);
}

void GUI::setupBossLifeDisplay() {
    const std::string facePath =
        engine::formatPath("images/UI/BossLife/boss%dFace.png", LevelManager::getCurrentLevel());
    bossLifeBackground = picture("images/UI/BossLife/bossLifeBackground.png");
    engine::Sprite* face = picture(facePath);
    const engine::Size frame = bossLifeBackground->getContentSize();
    const engine::Size faceSize = face->getContentSize();
    bossLifeBackground->setPosition(visibleSize.width / 2.0f - 0.6f * faceSize.width, 0.0f);
    addChild(bossLifeBackground);

    // The face hangs below the frame with its top 5 units inside it. fitBossLifeBetweenButtons
    // counts on the same 5 when it works out the lower end.
    face->setPosition(0.5f * frame.width, -0.5f * faceSize.height + 5.0f);
    bossLifeBackground->addChild(face);

    bossLifeBar = picture("images/UI/BossLife/life.png");
    // Anchored at the bottom middle, since this bar is upright and updateBossLife scales its
    // height: it empties downwards.
    bossLifeBar->setAnchorPoint({0.5f, 0.0f});
    bossLifeBar->setPosition(0.5f * frame.width, 10.0f);
    bossLifeBackground->addChild(bossLifeBar);
    fitBossLifeBetweenButtons(frame.height, faceSize.height);
    showHideBossLife();
}

// Expects the display at y 0 and full scale, as setupBossLifeDisplay has just left it.
void GUI::fitBossLifeBetweenButtons(float frameHeight, float faceHeight) {
    // The display stands at the middle of the right edge, between the pause button above and
    // the attack button below. Where it would run over one of them (a low screen, 2.5:1) it
    // moves to the middle of the room between them, and shrinks if it still does not fit.
    constexpr float kGap = 10.0f;
    const float half = visibleSize.height / 2.0f;
    const float above = frameHeight / 2.0f;                      // from its centre to its top
    const float below = frameHeight / 2.0f + faceHeight - 5.0f;  // to the face's bottom
    // A button's centre is 0.6 of its height from the screen's edge, so its inner side is 1.1
    // heights from it. A missing button leaves the room open up to the edge.
    const float roomTop =
        pauseButton ? half - 1.1f * pauseButton->getContentSize().height - kGap : half;
    const float roomBottom =
        attackButton ? -half + 1.1f * attackButton->getContentSize().height + kGap : -half;
    if (above <= roomTop && -below >= roomBottom) return;
    const float room = roomTop - roomBottom;
    // With no room, or nothing to show, the display stays as it is; the division below would
    // otherwise give a zero, negative or infinite scale.
    if (room <= 0.0f || above + below <= 0.0f) return;
    const float fit = std::min(1.0f, room / (above + below));
    const float middle = (roomTop + roomBottom) / 2.0f;
    bossLifeBackground->setScale(fit);
    // The face makes the lower part longer, so the frame's centre goes above the middle of the
    // room. With room from -170 to 280, above 150 and below 250, fit is 1, middle is 55 and y
    // becomes 105: the display then spans -145 to 255, with 25 free at both ends.
    bossLifeBackground->setPositionY(middle + fit * (below - above) / 2.0f);
}

void GUI::setupMinimap() {
    minimap = Minimap::createMinimap();
    if (!minimap) return;
    minimap->setPosition(0.0f, visibleSize.height / 2.0f - 0.6f * minimap->getContentSize().height);
    addChild(minimap);
}

const engine::Sprite* GUI::getBar(Bar bar) const {
    switch (bar) {
        case Bar::Ammo:
            return ammoBar;
        case Bar::Life:
            return lifeBar;
        case Bar::Energy:
            return energyBar;
        case Bar::BossLife:
            return bossLifeBar;
    }
    return nullptr;
}

void GUI::displayScore(int score) {
    // Changes the text alone. displayedScore keeps its value, and the next increaseScoreDisplayed
    // writes its own total over this one.
    scoreLabel->setString(scoreText(score));
}

void GUI::increaseScoreDisplayed(int points) {
    displayedScore += points;
    displayScore(displayedScore);
}

// Takes a point measured from the screen's lower left corner and returns it in HUD units. With a
// width of 1000 and a label 200 wide, x 950 becomes 900; a HUD standing at x 500 then makes it
// 400. The case of a label wider than the screen is split off because std::clamp needs its lower
// limit not to exceed its upper one.
engine::Vec2 GUI::clampedToScreen(engine::Vec2 screenPoint, engine::Size size) const {
    const float halfWidth = size.width / 2.0f;
    const float halfHeight = size.height / 2.0f;
    // On a screen narrower than the label the label is centred instead.
    const float x = halfWidth * 2.0f > visibleSize.width
                        ? visibleSize.width / 2.0f
                        : std::clamp(screenPoint.x, halfWidth, visibleSize.width - halfWidth);
    const float y = halfHeight * 2.0f > visibleSize.height
                        ? visibleSize.height / 2.0f
                        : std::clamp(screenPoint.y, halfHeight, visibleSize.height - halfHeight);
    return engine::Vec2{x, y} - getPosition();
}

void GUI::displayPoints(int points, engine::Vec2 position, float duration) {
    engine::Label* label = outlinedLabel("+" + scoreText(points), 72.0f, 12);
    if (!label) return;
    label->setTextColor(kWhite);
    label->setPosition(clampedToScreen(position, label->getContentSize()));
    addChild(label);
    // Starts at double size and is halved by the first step, so it settles at the size that was
    // used for the clamping.
    label->setScale(2.0f);
    // The score rises when the label reaches the score, 0.75 seconds plus duration after the call.
    // The count comes before RemoveSelf, which ends the label and its actions.
    label->runAction(engine::Sequence::create({
        engine::ScaleBy::create(0.25f, 0.5f),
        engine::DelayTime::create(0.5f),
        engine::MoveTo::create(duration, scoreLabel->getPosition()),
        engine::CallFunc::create([this, points] { increaseScoreDisplayed(points); }),
        engine::RemoveSelf::create(),
    }));
}

void GUI::showLifes(int lives) {
    // The casts keep the fraction: 2 of 4 lives gives 0.5, where integer division would give 0.
    lifeBar->setScale(static_cast<float>(lives) / static_cast<float>(kMaxLives));
}

void GUI::showMessage(const char* text) {
    engine::Label* label = outlinedLabel(text ? text : "", 100.0f, 12);
    if (!label) return;
    label->setTextColor(kWhite);
    label->setPosition(0.0f, 0.0f);
    label->setScale(2.0f);
    // Stays invisible through the first delay; the fade-in of zero length then shows it at once at
    // double size, and it shrinks to normal. The whole message takes 6.25 seconds.
    label->setOpacity(0);
    addChild(label);
    label->runAction(engine::Sequence::create({
        engine::DelayTime::create(3.5f),
        engine::FadeIn::create(0.0f),
        engine::ScaleBy::create(0.25f, 0.5f),
        engine::DelayTime::create(0.5f),
        engine::FadeOut::create(2.0f),
        engine::RemoveSelf::create(),
    }));
}

void GUI::updateEnergy(float fraction) {
    energyBar->setScaleX(fraction);
}

void GUI::updateAmmo(float fraction) {
    ammoBar->setScaleX(fraction);
    if (!attackButton) return;
    // An empty bar locks the attack and only a full one unlocks it: after 0, a value of 0.4
    // changes nothing and 1 enables the button again. The comparisons are exact, so callers must
    // pass precisely 0 and 1 at the ends; 0.99 does not unlock it.
    if (fraction == 0.0f && attackButton->isEnabled()) {
        enableAttackButton(false);
    } else if (fraction == 1.0f && !attackButton->isEnabled()) {
        enableAttackButton(true);
    }
}

void GUI::updateBossLife(float fraction) {
    bossLifeBar->setScaleY(fraction);
}

void GUI::showHideBossLife() {
    // Runs at setup and again at each change of island, so the display appears on island 5 alone
    // and begins there with a full bar.
    bossLifeBackground->setVisible(LevelManager::getCurrentIsland() == 5);
    bossLifeBar->setScaleY(1.0f);
}

void GUI::updateMinimap(float progress) {
    // Progress below zero is held at the start; no upper limit is set here.
    if (minimap) minimap->updateBoatPosition(std::max(0.0f, progress));
}

void GUI::updateCurrentIsland() {
    if (minimap) minimap->updateCurrentIsland();
    std::string message =
        formatWithOneInteger(TolvanI18n::tr("isle"), LevelManager::getCurrentIsland());
    if (message.size() > 99) message.resize(99);
    showMessage(message.c_str());
    showHideBossLife();
}

void GUI::enableAttackButton(bool enabled) {
    if (!attackButton) return;
    attackButton->setEnabled(enabled);
    // Opacity is set along with the enabled state so that the two cannot drift apart; updateAmmo
    // relies on isEnabled to tell whether a change is needed.
    attackButton->setOpacity(enabled ? 255 : kDimmedOpacity);
}

void GUI::refreshWeaponControls() {
    const int weaponCode = Inventory::getCurrentWeapon();
    if (attackButton) {
        // The button's own picture stays; every icon hung on it goes.
        std::vector<engine::Node*> icons;
        // The icons are gathered first and removed afterwards, because removing a child while
        // walking the list of children would change that list under the loop.
        for (engine::Node* child : attackButton->getChildren()) {
            if (child != attackButton->getPictureSprite() &&
                child != static_cast<engine::Node*>(attackButton->getTitleLabel())) {
                icons.push_back(child);
            }
        }
        for (engine::Node* icon : icons) icon->removeFromParent();
        // Adds nothing for weapon code 0, so a player without a weapon is left with a hidden
        // button and no icon.
        addWeaponIcon(weaponCode);
        attackButton->setVisible(weaponCode != 0);
    }
    ammoFrame->setVisible(weaponCode != 0);
}

void GUI::failedJump() {
    // Stops a blink still under way, so that two do not work on the opacity at once. The new one
    // ends on a fade-in, which brings the bar back to full even if the old one was cut off half
    // faded.
    energyFrame->stopAllActions();
    engine::Sequence* blink =
        engine::Sequence::create({engine::FadeOut::create(0.1f), engine::FadeIn::create(0.1f)});
    energyFrame->runAction(engine::Repeat::create(blink, 2));
}

void GUI::restart() {
    // Counters and labels are reset together, since the next increase adds to the counter and
    // rewrites the label from it.
    coinCount = 0;
    displayedScore = 0;
    scoreLabel->setString("0 XP");
    showLifes(kMaxLives);
    if (minimap) minimap->restart();
    coinLabel->setString("0");
    enableAttackButton(true);
    updateBossLife(1.0f);
}

void GUI::addCoinsFrom(int count, engine::Vec2 scenePoint) {
    // Turns a scene point into HUD units: with the HUD at (500, 300), the point (700, 300) becomes
    // (200, 0).
    addCoins(count, scenePoint - getPosition());
}

void GUI::addCoins(int count, engine::Vec2 position) {
    for (int i = 0; i < count; ++i) {
        engine::Sprite* coin = picture("images/GameElements/coin.png");
        coin->setPosition(position);
        addChild(coin);
        // Each coin sets off 0.1 seconds after the one before and flies for 0.3, so the third
        // arrives after 0.5 seconds and the count climbs one by one. A count of zero or less adds
        // no coins.
        coin->runAction(engine::Sequence::create({
            engine::DelayTime::create(i * 0.1f),
            engine::MoveTo::create(0.3f, coinBag->getPosition()),
            engine::CallFunc::create([this] { increaseCoinCount(); }),
            engine::RemoveSelf::create(),
        }));
    }
}

void GUI::increaseCoinCount() {
    coinCount += 1;
    coinLabel->setString(std::to_string(coinCount));
    engine::SoundPlayer::instance().playEffect("sounds/collect_coin.mp3");
}
