#pragma once

// The keys under which the player's progress is stored. Stored files depend on these texts:
// never rename one.
namespace progress_keys {

inline constexpr const char* kFirstTime = "first_time_key";
inline constexpr const char* kCurrentLevel = "current_level";
inline constexpr const char* kCurrentIsland = "current_island";
inline constexpr const char* kLastLevelUnlocked = "last_level_unlocked";
inline constexpr const char* kLastIslandUnlocked = "last_island_unlocked";
inline constexpr const char* kCoins = "coin_save_key";
// Followed by the weapon's key text ("sword", ...).
inline constexpr const char* kWeaponUnlockedPrefix = "is_weapon_unlocked_key_";
inline constexpr const char* kCurrentWeapon = "current_weapon_save_key";
inline constexpr const char* kUserLevel = "current_user_level_key";
inline constexpr const char* kUserLevelXP = "current_user_level_xp_key";
// Formats for (level, island): an island's best score, and the stars it earned.
inline constexpr const char* kBestScoreFormat = "best_score_%d_%d";
inline constexpr const char* kStarsFormat = "stars_%d_%d";

}  // namespace progress_keys
