// The built-in player's play: where to throw the captain, when to attack.
#include <cmath>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ButtonFinder.h"
#include "engine/ui/Button.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "game/GameTags.h"
#include "game/RunStats.h"
#include "objects/BaseGameObject.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/items/BaseWeapon.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

namespace autoplay {

namespace {

// A throw every 0.3 s at most, an attack every 0.25 s: about what a quick thumb manages.
constexpr long long kThrowGap = 36;
constexpr long long kAttackGap = 30;
// Energy kept for an emergency unless the throw is for a rum bottle.
constexpr float kEnergyReserve = 2.0f;

struct Target {
    engine::Vec2 at;
    float distance = 1e9f;
    bool found = false;
};

engine::Vec2 worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void consider(Target& best, engine::Vec2 from, engine::Vec2 at) {
    const float d = std::hypot(at.x - from.x, at.y - from.y);
    if (d < best.distance) {
        best.distance = d;
        best.at = at;
        best.found = true;
    }
}

}  // namespace

void Autoplayer::playGame(GameScene* game) {
    if (game->gameOverPanel && game->gameOverPanel->isVisibleInTree()) {
        if (ticks_ >= nextMenuTap_) pressButton(game->gameOverPanel->restartButton);
        return;
    }
    if (game->pauseMenu && game->pauseMenu->isVisibleInTree()) {
        if (ticks_ >= nextMenuTap_) pressButton(game->pauseMenu->playButton);
        return;
    }
    Captain* captain = game->captain;
    if (!captain || captain->lifesLeft <= 0 || game->gameOver) return;

    const engine::Size visible = game->visibleSize;
    const engine::Vec2 me = worldPositionOf(captain);
    Target threat;
    Target bottle;
    Target pickup;
    for (engine::Node* child : game->getChildren()) {
        if (child->getName() != kGameObjectName || !child->isVisible()) continue;
        auto* object = dynamic_cast<BaseGameObject*>(child);
        if (!object || object->toDelete) continue;
        const engine::Vec2 at = worldPositionOf(object);
        // Only what is on the screen can be aimed at.
        if (at.x < 0.0f || at.x > visible.width || at.y > visible.height) continue;
        if (auto* enemy = dynamic_cast<BaseEnemy*>(object)) {
            if (!enemy->killed) consider(threat, me, at);
        } else if (object->getTag() == TagRumBottle) {
            consider(bottle, me, at);
        } else {
            consider(pickup, me, at);
        }
    }

    // Attack when a creature is within the weapon's reach.
    GUI* gui = game->gui;
    engine::Button* attack = gui ? gui->attackButton : nullptr;
    if (attack && threat.found && ticks_ >= nextAttack_ && isPressable(attack)) {
        const bool ranged = captain->weapon && captain->weapon->weaponKind == WeaponKindRanged;
        const float reach = ranged ? visible.width : 0.2f * visible.width;
        const bool inFront = threat.at.x > me.x - 0.05f * visible.width;
        if (threat.distance < reach && inFront) {
            hand_.tap(screenCentreOf(attack));
            nextAttack_ = ticks_ + kAttackGap;
            return;
        }
    }

    // Throw towards the nearest threat, a bottle when tired, else a chest or the parrot.
    if (ticks_ < nextThrow_ || captain->energy < 1.0f || me.y > visible.height) return;
    Target aim;
    if (bottle.found && captain->energy < 6.0f) {
        aim = bottle;
    } else if (captain->energy >= kEnergyReserve) {
        if (threat.found && threat.distance < 0.6f * visible.width) {
            aim = threat;
        } else if (pickup.found) {
            aim = pickup;
        } else if (bottle.found) {
            aim = bottle;
        } else if (threat.found) {
            aim = threat;
        }
    }
    if (!aim.found) return;
    // On the screen, and off the HUD's two buttons, which would take the touch.
    engine::Vec2 point = aim.at;
    point.x = std::fmin(std::fmax(point.x, 2.0f), visible.width - 2.0f);
    point.y = std::fmin(std::fmax(point.y, 2.0f), visible.height - 2.0f);
    if (gui) {
        for (engine::Button* button : {gui->attackButton, gui->pauseButton}) {
            if (!button || !isPressable(button) || !button->hitTest(point)) continue;
            const float halfWidth = 0.5f * button->getContentSize().width * button->getScaleX();
            point.x = screenCentreOf(button).x - halfWidth - 10.0f;
        }
    }
    hand_.tap(point);
    nextThrow_ = ticks_ + kThrowGap;
}

}  // namespace autoplay
