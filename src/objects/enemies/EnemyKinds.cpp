// The table of enemy kinds: one row per kind. A new kind is its class and a row here.
//
// Body boxes are fractions of the guide (w, h): weapon(size, centre) hurts the captain,
// weakPoint(size, centre) is where a hit kills, bossBody(...) is a boss's own body. The centre is
// the box's offset from the enemy's origin, y up; the picture is drawn with its middle on the
// origin unless pictureCentre says where. The guide sizes are the pictures' own:
// art/pictures/guides.py draws each guide at the size given here.
#include <algorithm>
#include <string>
#include <unordered_map>

#include "objects/GameTags.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Bat.h"
#include "objects/enemies/BatFlock.h"
#include "objects/enemies/BonePiranha.h"
#include "objects/enemies/BonePiranhaSwarm.h"
#include "objects/enemies/CarnivorePlant.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/EnemyKind.h"
#include "objects/enemies/FlyingCrocodile.h"
#include "objects/enemies/Ghost.h"
#include "objects/enemies/Mine.h"
#include "objects/enemies/MonsterFish.h"
#include "objects/enemies/Orca.h"
#include "objects/enemies/Piranha.h"
#include "objects/enemies/PiranhaSwarm.h"
#include "objects/enemies/Skimo.h"
#include "objects/enemies/Snowman.h"
#include "objects/enemies/StrongCrocBoss.h"
#include "objects/enemies/SwordFish.h"

using engine::Node;

namespace {

// Units per frame to the left: what the spawner gives the kinds that take a speed.
constexpr float kSpeed = 5.0f;

BodyBox weapon(engine::Vec2 size, engine::Vec2 centre) {
    return {TagEnemyWeapon, size, centre};
}
BodyBox weakPoint(engine::Vec2 size, engine::Vec2 centre) {
    return {TagEnemyWeakPoint, size, centre};
}
// A swarm unit's whole guide bites, with the engine's default material.
BodyBox unitJaws() {
    return {TagEnemyWeapon, {1.0f, 1.0f}, {0.0f, 0.0f}, true};
}
// A boss is hit anywhere on its guide-sized box, a third of its width left of its origin; its
// picture is drawn on that box.
constexpr engine::Vec2 kOnBossBody{-1.0f / 3.0f, 0.25f};
BodyBox bossBody() {
    return {TagBoss, {1.0f, 1.0f}, kOnBossBody};
}

// A row names only what its kind has; everything else keeps the defaults of EnemyKind.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::vector<EnemyKind> makeTable() {
    return {
        // --- crocodiles
        {.name = "Crocodile",
         .type = "croc",
         .family = EnemyFamily::Stalker,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* {
             return Crocodile::createCrocodile(target, kSpeed);
         },
         .guide = "croc",
         .guideSize = {420, 220},
         // The jaws: the front third, centred on the mouth line.
         .bodies = {weapon({1.0f / 3.0f, 0.5f}, {-1.0f / 3.0f, 0.0f}),
                    weakPoint({0.4f, 0.56f}, {-0.05f, 0.13f})},
         .armature = {"CrocSkeleton", "Croc", "Bite"},
         .points = {.passing = 1, .kill = 3}},
        {.name = "FlyingCrocodile",
         .type = "flying-croc",
         .family = EnemyFamily::Flying,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* {
             return FlyingCrocodile::createFlyingCrocodile(target, kSpeed);
         },
         .guide = "flyingCroc",
         .guideSize = {360, 260},
         // The jaws and the front of the head, at the height of the mouth.
         .bodies = {weapon({0.75f, 0.25f}, {-1.0f / 8.0f, -0.05f}),
                    weakPoint({0.47f, 0.62f}, {0.18f, -0.13f})},
         .armature = {"FlyingCroc", "FlyingCroc", "Bite"},
         .points = {.passing = 2, .kill = 3}},
        {.name = "EelCroc",
         .type = "eel-croc",
         .family = EnemyFamily::Bouncing,
         .attack = AttackElectric,
         .make = [](Node* target) -> BaseEnemy* { return EelCroc::createEelCroc(target, kSpeed); },
         .guide = "eelCroc",
         .guideSize = {380, 160},
         // No weak point: only projectiles kill it.
         .bodies = {weapon({1.0f, 1.0f}, {0.0f, 0.0f})},
         .armature = {"EelCroc", "EelCroc", "Bite"},
         .points = {.passing = 2, .kill = 3}},
        {.name = "EggCroc",
         .type = "egg-croc",
         .family = EnemyFamily::Explosive,
         .attack = AttackExplode,
         .make = [](Node*) -> BaseEnemy* { return EggCroc::createEggCroc(); },
         .guide = "eggCroc",
         .guideSize = {110, 140},
         .bodies = {weapon({1.0f, 1.0f}, {0.0f, 0.0f})},
         .points = {.passing = 2, .kill = 2}},
        {.name = "BabyCroc",
         .family = EnemyFamily::SwarmUnit,
         .attack = AttackSwarmBite,
         .make = [](Node*) -> BaseEnemy* { return BabyCroc::createBabyCroc(); },
         .guide = "smallCroc",
         .guideSize = {130, 80},
         .bodies = {unitJaws()},
         .armature = {"BabyCroc", "BabyCroc", "Bite"}},
        {.name = "BabyCrocSwarm",
         .type = "babyCrocs",
         .family = EnemyFamily::Swarm,
         .make = [](Node*) -> BaseEnemy* { return BabyCrocSwarm::createBabyCrocSwarm(); },
         .points = {.passing = 1, .kill = 2}},
        {.name = "StrongCrocBoss",
         .type = "CrocBoss",
         .family = EnemyFamily::Boss,
         .make = [](Node*) -> BaseEnemy* { return StrongCrocBoss::createStrongCrocBoss(); },
         .guide = "CrocBoss",
         .guideSize = {560, 620},
         .bodies = {bossBody()},
         .pictureCentre = kOnBossBody,
         .armature = {"CrocBoss", "CrocBoss", "idle"},
         .points = {.passing = 5, .kill = 10}},

        // --- sea and ice
        {.name = "Orca",
         .type = "orca",
         .family = EnemyFamily::Stalker,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* { return Orca::createOrca(target, kSpeed); },
         .guide = "Orca",
         .guideSize = {460, 260},
         .bodies = {weapon({0.25f, 0.23f}, {-0.37f, 0.14f}),
                    weakPoint({0.52f, 0.49f}, {0.0f, 0.0f})},
         .armature = {"Orca", "Orca", "Bite"},
         .points = {.passing = 2, .kill = 3}},
        {.name = "SwordFish",
         .type = "swordfish",
         .family = EnemyFamily::Bouncing,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* {
             return SwordFish::createSwordFish(target, kSpeed);
         },
         .guide = "swordfish",
         .guideSize = {320, 160},
         // The sword and the head low in front; the body behind it.
         .bodies = {weapon({0.38f, 0.3f}, {-0.3f, -0.17f}),
                    weakPoint({0.49f, 0.41f}, {0.13f, 0.0f})},
         .points = {.passing = 2, .kill = 4}},
        {.name = "MonsterFish",
         .type = "monsterFish",
         .family = EnemyFamily::Bouncing,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* {
             return MonsterFish::createMonsterFish(target, kSpeed);
         },
         .guide = "MonsterFish",
         .guideSize = {320, 200},
         .bodies = {weapon({0.38f, 0.3f}, {-0.3f, -0.17f}),
                    weakPoint({0.49f, 0.41f}, {0.13f, 0.0f})},
         .armature = {"MonsterFish", "MonsterFish", "bite"},
         .points = {.passing = 2, .kill = 4}},
        {.name = "Mine",
         .type = "mine",
         .family = EnemyFamily::Explosive,
         .attack = AttackExplode,
         .make = [](Node*) -> BaseEnemy* { return Mine::createMine(); },
         .guide = "mine",
         .guideSize = {130, 130},
         .bodies = {weapon({1.0f, 1.0f}, {0.0f, 0.0f})},
         .points = {.passing = 2, .kill = 2}},
        {.name = "Piranha",
         .family = EnemyFamily::SwarmUnit,
         .attack = AttackSwarmBite,
         .make = [](Node*) -> BaseEnemy* { return Piranha::createPiranha(); },
         .guide = "Piranha",
         .guideSize = {110, 80},
         .bodies = {unitJaws()},
         .armature = {"Piranha", "Piranha", "Bite"}},
        {.name = "PiranhaSwarm",
         .type = "piranhas",
         .family = EnemyFamily::Swarm,
         .make = [](Node*) -> BaseEnemy* { return PiranhaSwarm::createPiranhaSwarm(); },
         .points = {.passing = 2, .kill = 2}},
        {.name = "Skimo",
         .type = "skimo",
         .family = EnemyFamily::Ranged,
         .make = [](Node*) -> BaseEnemy* { return Skimo::createSkimo(); },
         .guide = "Skimo",
         .guideSize = {200, 360},
         // He stands on his origin, on the floe at the bottom of his picture; a hit lands on him
         // from his boots to the top of his hood. No weapon part: only his javelins hurt.
         .bodies = {weakPoint({0.7f, 0.8f}, {0.0f, 0.47f})},
         .pictureCentre = {0.0f, 0.5f},
         .armature = {"Skimo", "Skimo", "idle"},
         .points = {.passing = 3, .kill = 3}},
        {.name = "Snowman",
         .type = "snowman",
         .family = EnemyFamily::Boss,
         .make = [](Node*) -> BaseEnemy* { return Snowman::createSnowman(); },
         .guide = "Snowman",
         .guideSize = {520, 640},
         .bodies = {bossBody()},
         .pictureCentre = kOnBossBody,
         .armature = {"Snowman", "Snowman", "idle"},
         .points = {.passing = 5, .kill = 15}},

        // --- night
        {.name = "Ghost",
         .type = "ghost",
         .family = EnemyFamily::Flying,
         .attack = AttackBite,
         .make = [](Node* target) -> BaseEnemy* { return Ghost::createGhost(target); },
         .guide = "Ghost",
         .guideSize = {240, 260},
         // The hood and the trailing tail; no weak point, only shots kill it.
         .bodies = {weapon({0.5f, 1.0f}, {-0.25f, 0.0f}), weapon({0.5f, 0.5f}, {0.25f, -0.25f})},
         .armature = {"Ghost", "Ghost", "fly"},
         .points = {.passing = 2, .kill = 3}},
        {.name = "Bat",
         .family = EnemyFamily::SwarmUnit,
         .attack = AttackSwarmBite,
         .make = [](Node*) -> BaseEnemy* { return Bat::createBat(); },
         .guide = "Bat",
         .guideSize = {120, 90},
         .bodies = {unitJaws()},
         .armature = {"Bat", "Bat", "fly"}},
        {.name = "BatFlock",
         .type = "batFlock",
         .family = EnemyFamily::Swarm,
         .make = [](Node*) -> BaseEnemy* { return BatFlock::createBatFlock(); },
         .points = {.passing = 2, .kill = 2}},
        {.name = "BonePiranha",
         .family = EnemyFamily::SwarmUnit,
         .attack = AttackSwarmBite,
         .make = [](Node*) -> BaseEnemy* { return BonePiranha::createBonePiranha(); },
         .guide = "PiranhaBones",
         .guideSize = {110, 80},
         .bodies = {unitJaws()},
         .armature = {"PiranhaBones", "PiranhaBones", "bite"}},
        {.name = "BonePiranhaSwarm",
         .type = "piranhaBones",
         .family = EnemyFamily::Swarm,
         .make = [](Node*) -> BaseEnemy* { return BonePiranhaSwarm::createBonePiranhaSwarm(); },
         .points = {.passing = 2, .kill = 2}},
        {.name = "CarnivorePlant",
         .type = "carnivorePlant",
         .family = EnemyFamily::Boss,
         .make = [](Node* target) -> BaseEnemy* {
             return CarnivorePlant::createCarnivorePlant(target);
         },
         .guide = "CarnivorePlant",
         .guideSize = {540, 660},
         .bodies = {bossBody()},
         .pictureCentre = kOnBossBody,
         .armature = {"CarnivorePlant", "CarnivorePlant", "idle"},
         .points = {.passing = 5, .kill = 15}},
    };
}
#pragma GCC diagnostic pop

using KindIndex = std::unordered_map<std::string_view, const EnemyKind*>;

const EnemyKind* findIn(const KindIndex& index, std::string_view key) {
    const auto found = index.find(key);
    return found != index.end() ? found->second : nullptr;
}

}  // namespace

std::string EnemyKind::guidePath() const {
    return *guide ? std::string("images/EnemySpriteGuides/") + guide + ".png" : std::string();
}

std::vector<BodyBox> EnemyKind::hittableBoxes() const {
    std::vector<BodyBox> weak, weapons;
    for (const BodyBox& box : bodies) {
        (box.tag == TagEnemyWeapon ? weapons : weak).push_back(box);
    }
    return weak.empty() ? weapons : weak;
}

float EnemyKind::hittableDepth() const {
    float depth = 0.0f;
    for (const BodyBox& box : hittableBoxes()) {
        depth = std::max(depth, box.size.y / 2.0f - box.centre.y);
    }
    return depth;
}

const std::vector<EnemyKind>& enemyKinds() {
    static const std::vector<EnemyKind> table = makeTable();
    return table;
}

const EnemyKind* findEnemyKind(std::string_view name) {
    static const auto index = [] {
        KindIndex byName;
        for (const EnemyKind& kind : enemyKinds()) byName.emplace(kind.name, &kind);
        return byName;
    }();
    return findIn(index, name);
}

const EnemyKind* findEnemyKindByType(std::string_view type) {
    static const auto index = [] {
        KindIndex byType;
        for (const EnemyKind& kind : enemyKinds()) {
            if (*kind.type) byType.emplace(kind.type, &kind);
        }
        return byType;
    }();
    if (type.empty()) return nullptr;
    return findIn(index, type);
}
