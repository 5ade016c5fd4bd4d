#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

// The player's user level and the points gathered towards the next one: a level label, a
// points/needed label and a bar in a frame. It shows the stored values when made; the level-end
// scene then animates it to the values after the run, the store shows it as it is.
class ExperienceDisplayer : public engine::Sprite {
public:
    static constexpr const char* kFramePicture = "images/UI/ExperienceBar/background.png";
    static constexpr const char* kBarPicture = "images/UI/ExperienceBar/bar.png";

    static ExperienceDisplayer* createExperienceDisplayer();
    bool initExperienceDisplayer();

    // The points label shows "points/needed"; the bar is left alone.
    void setXPValues(int points, int needed);
    void increaseXpDisplayedByValue(int value);
    // The level label shows the level; the needed points follow it (the label is not rewritten).
    void setLevelDisplayed(int level);
    void increaseLevelDisplayed();
    // Bar, level and points at once, without animation.
    void setValues(int level, int points, int needed);
    // Counts up from what is shown to the new values: the bar fills, the points count and the
    // level steps once for every user level gained.
    void goToValues(int level, int gained, int need, bool leveledUp);

    std::int32_t shownXp = 0;
    std::int32_t shownNeed = 0;
    std::int32_t shownLevel = 0;
    engine::Label* xpLabel = nullptr;
    engine::Label* levelLabel = nullptr;   // "Pirate level 6", above the bar
    engine::Label* levelNumber = nullptr;  // "6", on the medal
    engine::Sprite* xpBar = nullptr;
};
