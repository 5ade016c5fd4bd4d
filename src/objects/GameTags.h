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
//
// The order of the numbers matters: the contact rules (game/ContactRules.cpp) put the node with
// the lower tag first and name every pair lower tag first (captain before what touches him, his
// weapon before what it hits). A new tag must keep each pair it takes part in in that order, or
// the rules for the pair swap sides and never match. TagCaptainWeapon stands for the weapon in
// his hand and for a weapon lying on the field (BaseWeapon::toCollect tells them apart).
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
