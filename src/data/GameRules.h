#pragma once

// The lives a captain starts every run with; every lost life takes a limb, and the HUD's life bar
// is full at this many.
inline constexpr int kMaxLives = 6;
