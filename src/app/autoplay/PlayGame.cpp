// The built-in player's play: where to throw the captain, when to attack.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ButtonFinder.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/ThrowPlanner.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "objects/items/BaseWeapon.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

namespace autoplay {

namespace {

// A look at the field every few ticks and a throw at most every 0.15 s: a quick thumb.
constexpr long long kLookGap = 3;
constexpr long long kThrowGap = 18;
constexpr long long kAttackGap = 12;
// A novice's thumb: at most two throws a second, and a normal miss of this many units.
constexpr long long kNoviceThrowGap = 60;
constexpr float kNoviceAimError = 60.0f;
// The captain's lift over the water and its push per tick, as watched in play.
constexpr float kLiftAboveChest = 253.0f;
constexpr float kLiftPerTick = 100.01f;

engine::PhysicsBody* bodyOf(const engine::Node* node) {
    return node ? static_cast<engine::PhysicsBody*>(node->getPhysicsBody()) : nullptr;
}

engine::Vec2 worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// How far the held weapon reaches from the captain's centre, from where its picture is now.
float meleeReach(const Captain* captain, engine::Vec2 centre) {
    const BaseWeapon* weapon = captain->getWeapon();
    if (!weapon) return 0.0f;
    const engine::Size size = weapon->getContentSize();
    float reach = 0.0f;
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, engine::Vec2{size.width, 0}, engine::Vec2{0, size.height},
          engine::Vec2{size.width, size.height}}) {
        const engine::Vec2 d = weapon->convertToWorldSpace(corner) - centre;
        reach = std::max(reach, std::hypot(d.x, d.y));
    }
    return reach;
}

}  // namespace

engine::Vec2 Autoplayer::aimedAt(engine::Vec2 point) {
    if (!novice_) return point;
    std::normal_distribution<float> miss(0.0f, kNoviceAimError);
    const float dx = miss(aimNoise_);
    const float dy = miss(aimNoise_);
    return point + engine::Vec2{dx, dy};
}

void Autoplayer::traceLook(const Captain* captain, engine::Vec2 at, engine::Vec2 velocity) {
    // BRINEHOOK_AUTOPLAY_TRACE: what the player sees, on stderr, to tell why a life was lost.
    static const bool trace = std::getenv("BRINEHOOK_AUTOPLAY_TRACE") != nullptr;
    if (!trace) return;
    if (captain->getLifesLeft() < tracedLives_) {
        std::fprintf(stderr, "HURT t%lld cap %.0f,%.0f v%.0f,%.0f e%.1f\n", ticks_, at.x, at.y,
                     velocity.x, velocity.y, captain->getEnergy());
    }
    tracedLives_ = captain->getLifesLeft();
    if (ticks_ % 12 != 0) return;
    std::fprintf(stderr, "t%lld cap %.0f,%.0f v%.0f,%.0f e%.1f l%d hazards %zu\n", ticks_, at.x,
                 at.y, velocity.x, velocity.y, captain->getEnergy(), captain->getLifesLeft(),
                 sight_.hazards().size());
    for (const SeenBox& h : sight_.hazards()) {
        std::fprintf(stderr, "   hazard %.0f,%.0f-%.0f,%.0f v%.0f,%.0f leaps to %.0f\n", h.low.x,
                     h.low.y, h.high.x, h.high.y, h.velocity.x, h.velocity.y, h.leapsTo);
    }
}

void Autoplayer::playGame(GameScene* game) {
    if (game->overlays().getGameOverPanel() &&
        game->overlays().getGameOverPanel()->isVisibleInTree()) {
        if (ticks_ >= nextMenuTap_) pressButton(game->overlays().getGameOverPanel()->restartButton);
        return;
    }
    if (game->overlays().getPauseMenu() && game->overlays().getPauseMenu()->isVisibleInTree()) {
        if (ticks_ >= nextMenuTap_) pressButton(game->overlays().getPauseMenu()->playButton);
        return;
    }
    Captain* captain = game->getCaptain();
    if (!captain || captain->getLifesLeft() <= 0 || game->isGameOver()) return;
    if (ticks_ % kLookGap != 0) return;

    const engine::Size visible = game->getVisibleSize();
    const engine::Vec2 me = worldPositionOf(captain);
    sight_.look(game, ticks_);
    engine::PhysicsBody* body = bodyOf(captain);
    const engine::Vec2 velocity = body ? body->getVelocity() : engine::Vec2{};

    const engine::Size chest = captain->getContentSize();
    CaptainMotion motion;
    motion.mast = game->rope().getMastTop();
    // The rope is seen; what the reel lets out a player learns in the first throws.
    motion.reelToCentre = chest.height / 3.0f;
    motion.ropeLength = game->rope().getRopeLength() + motion.reelToCentre;
    motion.reel = game->rope().getRopeReel();
    motion.gravity = -game->getPhysicsWorld()->getGravity().y;
    motion.throwSpeed = 5.0f * visible.height;
    motion.speedLimit = 2.0f * visible.height;
    motion.liftBelow = chest.height / 2.0f + kLiftAboveChest;
    motion.liftPerTick = kLiftPerTick;
    motion.radius = std::min(chest.width, chest.height) / 2.0f;
    motion.top = visible.height;
    const bool canStrike = captain->getWeapon() && captain->getWeaponCode() != 0 &&
                           captain->getWeapon()->weaponKind != WeaponKindRanged &&
                           captain->getLifesLeft() > 2;
    motion.weaponReach = canStrike ? meleeReach(captain, me) : 0.0f;
    if (novice_) {
        // A newcomer goes for the parrot only when it flies within the rope's reach.
        sight_.forgetPickupsIf([&motion](const Sight::Pickup& pickup) {
            if (!pickup.weapon) return false;
            const engine::Vec2 d = pickup.box.centre() - motion.mast;
            const float distance = std::hypot(d.x, d.y);
            if (distance < 1.0f) return false;
            const float rope = motion.reel
                                   ? motion.reel->limitTowards(motion.mast, d * (1.0f / distance)) +
                                         motion.reelToCentre
                                   : motion.ropeLength;
            const engine::Vec2 half = (pickup.box.high - pickup.box.low) * 0.5f;
            return distance > rope + motion.radius + std::max(half.x, half.y);
        });
    }

    traceLook(captain, me, velocity);

    // Attack when something the weapon can kill is, or is about to be, within its reach.
    GUI* gui = game->overlays().getGUI();
    engine::Button* attack = gui ? gui->getAttackButton() : nullptr;
    if (attack && captain->getWeapon() && ticks_ >= nextAttack_ && isPressable(attack)) {
        const bool ranged = captain->getWeapon()->weaponKind == WeaponKindRanged;
        const float reach = meleeReach(captain, me) + 20.0f;
        bool inReach = false;
        auto check = [&](const SeenBox& box) {
            for (float t : {0.0f, 0.1f, 0.2f}) {
                const SeenBox then = box.at(t, 0.0f);
                if (ranged) {
                    inReach |= then.low.x > me.x && then.low.x < me.x + visible.width &&
                               then.low.y < me.y + 40.0f && then.high.y > me.y - 40.0f;
                } else {
                    inReach |= then.touchesCircle(me, reach);
                }
            }
        };
        for (const SeenBox& box : sight_.targets()) check(box);
        if (ranged) {
            for (const SeenBox& box : sight_.hazards()) check(box);
        }
        if (inReach) {
            hand_.tap(screenCentreOf(attack));
            nextAttack_ = ticks_ + kAttackGap;
            return;
        }
    }

    if (ticks_ < nextThrow_) return;
    const ThrowPlanner::Plan plan =
        planner_.choose(motion, me, velocity, captain->getEnergy(), sight_);
    if (!plan.direction) return;
    // A point along the throw, on the screen and off the HUD's buttons, which would take it.
    const engine::Vec2 direction = *plan.direction;
    engine::Vec2 point = me;
    for (float along = 160.0f; along >= 20.0f; along *= 0.7f) {
        point = me + direction * along;
        const bool onScreen = point.x > 2.0f && point.x < visible.width - 2.0f && point.y > 2.0f &&
                              point.y < visible.height - 2.0f;
        bool onButton = false;
        if (gui) {
            for (engine::Button* button : {gui->getAttackButton(), gui->getPauseButton()}) {
                if (button && isPressable(button) && button->hitTest(point)) onButton = true;
            }
        }
        if (onScreen && !onButton) break;
    }
    if (novice_) {
        // The miss may land off the screen or on a button, as a thumb's would: kept on the screen.
        point = aimedAt(point);
        point.x = std::clamp(point.x, 2.0f, visible.width - 2.0f);
        point.y = std::clamp(point.y, 2.0f, visible.height - 2.0f);
    }
    hand_.tap(point);
    nextThrow_ = ticks_ + (novice_ ? kNoviceThrowGap : kThrowGap);
}

}  // namespace autoplay
