#pragma once

#include <cstdint>

// Physics categories: one bit per kind of body. Bodies only report contacts; none pushes another.
enum Category : std::uint32_t {
    CategoryCaptain = 1,
    CategoryCaptainWeapon = 2,
    CategoryCaptainProjectile = 4,
    CategoryEnemyWeakPoint = 8,
    CategoryEnemyWeapon = 16,
    CategoryEnemyProjectile = 32,
    CategoryCollectable = 64,
};

// Node tags: the contact dispatch tells bodies apart by the tag of the node that owns them.
// Nodes keep their tag as the engine's int; these are its values.
enum NodeTag : int {
    TagWave = 1,
    TagCaptain = 2,
    TagRumBottle = 4,
    TagParrot = 5,
    TagCaptainWeapon = 8,
    TagCaptainProjectile = 9,
    TagEnemyProjectile = 10,
    TagCoinItem = 11,
    TagEnemy = 30,
    TagEnemyWeakPoint = 31,
    TagEnemyWeapon = 32,
    TagBoss = 40,
};

// The node name of every spawned level object: the sweep and the end-of-island count look for it.
inline constexpr const char* kGameObjectName = "game_object";
