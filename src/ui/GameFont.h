#pragma once

// The one font of every text the game shows (HUD, panels, menus, store, story).
inline constexpr const char* kGameFont = "fonts/PirataOne-Regular.ttf";
