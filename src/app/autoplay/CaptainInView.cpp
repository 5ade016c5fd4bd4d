/*
 * Keeps running counts of how often the captain's centre is past a screen edge, with the range of
 * positions he reached, and prints both as JSON members. Looks made while he is not playing change
 * nothing, so the counts share one base.
 */
#include "app/autoplay/CaptainInView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Captain.h"
#include "game/GameScene.h"
#include "ui/PauseMenu.h"

namespace autoplay {

void CaptainInView::look(const GameScene* game) {
    const Captain* captain = game ? game->getCaptain() : nullptr;
    if (!captain || captain->getLifesLeft() <= 0 || game->isGameOver()) return;
    if (game->overlays().getPauseMenu() && game->overlays().getPauseMenu()->isVisibleInTree())
        return;
    const engine::Vec2 at = captain->getPosition();
    const engine::Size screen = game->getVisibleSize();
    // The first counted look seeds the range with a real position; the fields' zeros would
    // otherwise stay in as a false extreme.
    if (ticks_ == 0) {
        lowestX_ = highestX_ = at.x;
        lowestY_ = highestY_ = at.y;
    }
    ++ticks_;
    lowestX_ = std::min(lowestX_, at.x);
    highestX_ = std::max(highestX_, at.x);
    lowestY_ = std::min(lowestY_, at.y);
    highestY_ = std::max(highestY_, at.y);
    // The largest overshoot of the four edges, negative inside. On a 1000 by 600 screen, (1060,
    // 300) gives 60, which raises both counters.
    const float beyond = std::max({-at.x, at.x - screen.width, -at.y, at.y - screen.height});
    if (beyond > 0.0f) ++offScreen_;
    if (beyond > kFarBeyond) ++farOff_;
}

std::string CaptainInView::summary() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "\"captain_ticks\": %lld, \"captain_off_screen_ticks\": %lld, "
                  "\"captain_far_off_ticks\": %lld, \"captain_x_min\": %ld, \"captain_x_max\": "
                  "%ld, \"captain_y_min\": %ld, \"captain_y_max\": %ld",
                  ticks_, offScreen_, farOff_, std::lround(lowestX_), std::lround(highestX_),
                  std::lround(lowestY_), std::lround(highestY_));
    return text;
}

}  // namespace autoplay
