/*
 * Turns the scene tree into lists of moving boxes and predicts where such a box will be a little
 * later. A look empties the lists, walks the tree, sorts what it finds by tag and takes speeds
 * from the positions kept by the look before. The family of an enemy decides which motion fields
 * of its box are filled, and SeenBox::at reads those fields to move the box forward in time.
 */
#include "app/autoplay/Sight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/enemies/BaseStalkerEnemy.h"
#include "objects/items/BaseWeapon.h"

namespace autoplay {

namespace {

engine::PhysicsBody* bodyOf(const engine::Node* node) {
    return node ? static_cast<engine::PhysicsBody*>(node->getPhysicsBody()) : nullptr;
}

bool isDynamic(const engine::Node* node) {
    const engine::PhysicsBody* body = bodyOf(node);
    return body && body->isDynamic();
}

// The scene-space box around every shape of the node's body.
bool boxOf(const engine::Node* node, SeenBox& box) {
    const engine::PhysicsBody* body = bodyOf(node);
    if (!body || !body->isEnabled() || body->getShapes().empty()) return false;
    const engine::Size content = node->getContentSize();
    const engine::Vec2 centre{content.width * 0.5f, content.height * 0.5f};
    // Inverted limits, so the first corner replaces all four. The empty-shapes check above keeps
    // them from ever being returned.
    float lowX = 1e9f, lowY = 1e9f, highX = -1e9f, highY = -1e9f;
    for (const engine::PhysicsShape* shape : body->getShapes()) {
        const engine::Vec2 middle = centre + shape->getOffset();
        const float hw = shape->getSize().width * 0.5f;
        const float hh = shape->getSize().height * 0.5f;
        for (engine::Vec2 corner : {engine::Vec2{-hw, -hh}, engine::Vec2{hw, -hh},
                                    engine::Vec2{-hw, hh}, engine::Vec2{hw, hh}}) {
            // All four corners are converted, because under a rotated node any of them may turn
            // out to be the outermost.
            const engine::Vec2 at = node->convertToWorldSpace(middle + corner);
            lowX = std::min(lowX, at.x);
            lowY = std::min(lowY, at.y);
            highX = std::max(highX, at.x);
            highY = std::max(highY, at.y);
        }
    }
    box.low = {lowX, lowY};
    box.high = {highX, highY};
    return true;
}

}  // namespace

// x always moves in a straight line. For y the fall is worked out first, then a leaper's or a
// follower's rule replaces it, so the order of the blocks matters.
SeenBox SeenBox::at(float t, float margin, float captainY) const {
    SeenBox moved = *this;
    engine::Vec2 shift{velocity.x * t, velocity.y * t - 0.5f * gravity * t * t};
    if (leapSpeed > 0.0f && gravity > 0.0f) {
        // Time since the last leap began, from the speed now; then the same leap over and over.
        const float period = 2.0f * leapSpeed / gravity;
        const float since = std::clamp((leapSpeed - velocity.y) / gravity, 0.0f, period);
        // With leapSpeed 600 and gravity 600 the period is 2 s. At velocity 0 the leap is 1 s old;
        // 0.5 s later the phase is 1.5 and the bottom is 900 - 675 = 225 above restBottom.
        const float phase = std::fmod(since + t, period);
        // low.y is taken off because the shift is added to the present box, while the leap is
        // reckoned from restBottom.
        shift.y = restBottom + leapSpeed * phase - 0.5f * gravity * phase * phase - low.y;
    }
    if (followSpeed > 0.0f) {
        const float middle = (low.y + high.y) * 0.5f;
        const float reach = followSpeed * t;
        // It closes in on the captain by no more than its speed allows: middle 300, captain 500,
        // speed 480 and t 0.25 give a shift of 120, not 200.
        shift.y = std::clamp(captainY - middle, -reach, reach);
        if (middle + shift.y < lowest) shift.y = lowest - middle;
    }
    moved.low = low + shift - engine::Vec2{margin, margin};
    moved.high = high + shift + engine::Vec2{margin, margin};
    // Only the top is raised; the bottom stays, which makes the box a column.
    if (leapsTo > moved.high.y) moved.high.y = leapsTo + margin;
    return moved;
}

bool SeenBox::touchesCircle(engine::Vec2 centre, float radius) const {
    // The point of the box nearest to the centre. A centre inside the box is its own nearest
    // point, so the distance is 0 and it touches.
    const float nearestX = std::clamp(centre.x, low.x, high.x);
    const float nearestY = std::clamp(centre.y, low.y, high.y);
    const float dx = centre.x - nearestX;
    const float dy = centre.y - nearestY;
    return dx * dx + dy * dy <= radius * radius;
}

void Sight::look(GameScene* game, long long tick) {
    hazards_.clear();
    targets_.clear();
    pickups_.clear();
    lurkers_.clear();
    standingTargets_.clear();
    // After the swaps below, these maps hold the records of two looks ago, so they are emptied
    // before the walk fills them again.
    seenNow_.clear();
    firstSeenNow_.clear();
    tick_ = tick;
    // Ticks count as 1/120 s, so looks 3 ticks apart give 0.025 s. With no earlier look dt is 0,
    // and velocityOf answers zero instead of dividing by it.
    const float dt = lastTick_ > 0 ? static_cast<float>(tick - lastTick_) / 120.0f : 0.0f;
    walk(game, game, dt);
    // Swapping in only what this walk met drops nodes that are gone or hidden; one that comes back
    // starts with no speed and a new first-seen tick.
    seen_.swap(seenNow_);
    firstSeen_.swap(firstSeenNow_);
    lastTick_ = tick;
}

bool Sight::noticed(const engine::Node* node, const SeenBox& box, const GameScene* game) {
    if (reactionTicks_ <= 0) return true;
    const engine::Size visible = game->getVisibleSize();
    // Off the screen nothing is known: what will come in is a surprise.
    if (box.high.x < 0.0f || box.low.x > visible.width || box.high.y < 0.0f ||
        box.low.y > visible.height) {
        return false;
    }
    const auto before = firstSeen_.find(node);
    const long long first = before == firstSeen_.end() ? tick_ : before->second;
    // Written only while the box is on the screen, so leaving it restarts the wait. With 30
    // reaction ticks, a box first seen at tick 100 is noticed from tick 130.
    firstSeenNow_[node] = first;
    return tick_ - first >= reactionTicks_;
}

void Sight::forgetPickupsIf(const std::function<bool(const Pickup&)>& unwanted) {
    // Works on the present list only; the next look fills it anew, so the filter has to be applied
    // after each look.
    pickups_.erase(std::remove_if(pickups_.begin(), pickups_.end(), unwanted), pickups_.end());
}

engine::Vec2 Sight::velocityOf(const engine::Node* node, engine::Vec2 centre, float dt) {
    // Recorded even when no speed can be told yet, so that the next look has something to measure
    // from.
    seenNow_[node] = centre;
    const auto before = seen_.find(node);
    if (before == seen_.end() || dt <= 0.0f) return {0.0f, 0.0f};
    return (centre - before->second) * (1.0f / dt);
}

void Sight::walk(engine::Node* node, GameScene* game, float dt) {
    for (engine::Node* child : node->getChildren()) {
        // Skipping a node here skips its whole subtree too, so whatever hangs below the captain is
        // never listed.
        if (child == game->getCaptain() || !child->isVisible()) continue;
        walk(child, game, dt);
        SeenBox box;
        const int tag = child->getTag();
        if (tag == TagEnemyWeapon || tag == TagEnemyWeakPoint) {
            auto* owner = dynamic_cast<BaseEnemy*>(child->getParent());
            if (!owner || owner->isKilled() || !owner->canAttack() || !boxOf(child, box)) continue;
            // Taken before the noticed check, so the position is on record while the box is still
            // unnoticed and its speed is known once it counts.
            box.velocity = velocityOf(child, box.centre(), dt);
            if (!noticed(child, box, game)) continue;
            // The owner's body decides, not the child's, since the owner carries the box. The sign
            // is turned because SeenBox counts downward gravity as positive.
            if (isDynamic(owner)) box.gravity = -game->getPhysicsWorld()->getGravity().y;
            if (tag == TagEnemyWeakPoint) {
                targets_.push_back(box);
                if (std::fabs(box.velocity.x) < 1.0f && std::fabs(box.velocity.y) < 1.0f &&
                    box.high.x < game->getVisibleSize().width) {
                    standingTargets_.push_back(box);
                }
                continue;
            }
            const engine::Size visible = game->getVisibleSize();
            const float leapHeight = visible.height * 2.0f / 3.0f;
            // How the creature will move, by its family (the table's family is the class's
            // base: tests/game/EnemyKindsTest.cpp checks it).
            switch (owner->kind().family) {
                case EnemyFamily::Stalker: {
                    auto* stalker = static_cast<BaseStalkerEnemy*>(owner);
                    // With a screen 600 high the column reaches 400 + 40 = 440. Once the body is
                    // dynamic, velocity and gravity describe the leap instead.
                    if (!isDynamic(stalker)) box.leapsTo = leapHeight + 40.0f;
                    if (!stalker->triggered && std::fabs(box.velocity.x) < 1.0f &&
                        owner->getPositionX() < visible.width) {
                        const float half = owner->getContentSize().width / 2.0f;
                        lurkers_.push_back(
                            {owner->getPositionX() - half, owner->getPositionX() + half});
                    }
                    break;
                }
                case EnemyFamily::Bouncing: {
                    // It rests with its centre half its height under the surface and leaps by
                    // 2H/3.
                    const float gravity = -game->getPhysicsWorld()->getGravity().y;
                    // The speed that just reaches leapHeight under this gravity: gravity 300 and
                    // height 600 give the root of 360000, which is 600.
                    box.leapSpeed = std::sqrt(2.0f * gravity * leapHeight);
                    box.gravity = gravity;
                    // The resting centre plus the box's offset from its owner now: height 80 and a
                    // box bottom 10 below the owner's position give -40 - 10 = -50.
                    box.restBottom = -owner->getContentSize().height / 2.0f +
                                     (box.low.y - owner->getPositionY());
                    // Until the body is dynamic it is treated as just leaving the water: with
                    // velocity equal to leapSpeed, SeenBox::at finds 0 s since the leap began.
                    if (!isDynamic(owner)) box.velocity.y = box.leapSpeed;
                    break;
                }
                case EnemyFamily::Flying:
                    if (!isDynamic(owner)) {
                        // 4 units a tick at 120 ticks a second, so 480 units a second.
                        box.followSpeed = 4.0f * 120.0f;
                        // The floor applies to the middle of the box, so the box's offset from its
                        // owner is added to the owner's own limit.
                        box.lowest = 0.75f * owner->getContentSize().height +
                                     (box.centre().y - owner->getPositionY());
                    }
                    break;
                case EnemyFamily::SwarmUnit:
                    if (!isDynamic(owner)) box.leapsTo = box.high.y + visible.height / 4.0f;
                    break;
                default:
                    break;
            }
            hazards_.push_back(box);
        } else if (tag == TagEnemyProjectile) {
            if (!boxOf(child, box)) continue;
            box.velocity = velocityOf(child, box.centre(), dt);
            if (!noticed(child, box, game)) continue;
            // A projectile has its own body to ask, unlike an enemy's weapon above, and gets
            // gravity only if that body is dynamic.
            if (isDynamic(child)) box.gravity = -game->getPhysicsWorld()->getGravity().y;
            hazards_.push_back(box);
        } else if (tag == TagBoss) {
            auto* boss = dynamic_cast<BaseBossEnemy*>(child);
            if (!boss || boss->isKilled() || !boxOf(child, box)) continue;
            box.velocity = velocityOf(child, box.centre(), dt);
            if (!noticed(child, box, game)) continue;
            targets_.push_back(box);
            // In these two states a boss is also listed as standing, whatever speed was measured.
            if (boss->state == BossAttacking || boss->state == BossWaiting) {
                standingTargets_.push_back(box);
            }
        } else if (tag == TagRumBottle || tag == TagCoinItem || tag == TagCaptainWeapon) {
            if (tag == TagCaptainWeapon) {
                auto* weapon = dynamic_cast<BaseWeapon*>(child);
                // Weapons not up for collecting share this tag and must not be listed as pickups.
                if (!weapon || !weapon->toCollect) continue;
            } else if (auto* item = dynamic_cast<BaseGameObject*>(child);
                       item && item->isMarkedToDelete()) {
                continue;
            }
            if (!boxOf(child, box)) continue;
            box.velocity = velocityOf(child, box.centre(), dt);
            if (!noticed(child, box, game)) continue;
            pickups_.push_back(Pickup{box, tag == TagRumBottle, tag == TagCaptainWeapon});
        }
    }
}

}  // namespace autoplay
