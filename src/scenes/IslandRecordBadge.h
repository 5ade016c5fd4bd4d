#pragma once

#include "engine/core/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// What the map shows of a cleared island above its picture: the three stars, earned ones gold,
// and the island's best score, shown while the island is focused or was tapped. Nothing for an
// island never cleared.
class IslandRecordBadge : public engine::Node {
public:
    static constexpr int kStars = 3;

    // Placed by its parent; width is the island picture's, for spacing the stars.
    static IslandRecordBadge* createIslandRecordBadge(float width);
    bool initIslandRecordBadge(float width);

    // Reads the island's record from the store.
    void refresh(int level, int island);
    void showBestScore(bool shown);
    bool isBestScoreShown() const;
    int getStarsShown() const { return starsShown_; }

private:
    engine::Sprite* stars_[kStars] = {};
    engine::Label* bestScore_ = nullptr;
    int starsShown_ = 0;
    bool cleared_ = false;
};
