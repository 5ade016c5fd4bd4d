#pragma once

#include <cstdint>

// Physics categories: one bit per kind of body. Bodies only report contacts; none pushes another.
constexpr std::uint32_t CategoryCaptain = 1;
constexpr std::uint32_t CategoryCaptainWeapon = 2;
constexpr std::uint32_t CategoryCaptainProjectile = 4;
constexpr std::uint32_t CategoryEnemyWeakPoint = 8;
constexpr std::uint32_t CategoryEnemyWeapon = 16;
constexpr std::uint32_t CategoryEnemyProjectile = 32;
constexpr std::uint32_t CategoryCollectable = 64;

// Node tags: the contact dispatch tells bodies apart by the tag of the node that owns them.
constexpr int TagWave = 1;
constexpr int TagCaptain = 2;
constexpr int TagRumBottle = 4;
constexpr int TagParrot = 5;
constexpr int TagCaptainWeapon = 8;
constexpr int TagCaptainProjectile = 9;
constexpr int TagEnemyProjectile = 10;
constexpr int TagCoinItem = 11;
constexpr int TagEnemy = 30;
constexpr int TagEnemyWeakPoint = 31;
constexpr int TagEnemyWeapon = 32;
constexpr int TagBoss = 40;

// How an enemy hurts the captain when its weapon part touches him.
constexpr int AttackNone = 0;
constexpr int AttackBite = 19;
constexpr int AttackSwarmBite = 20;
constexpr int AttackElectric = 21;
constexpr int AttackExplode = 22;

// The node name of every spawned level object: the sweep and the end-of-island count look for it.
inline constexpr const char* kGameObjectName = "game_object";
