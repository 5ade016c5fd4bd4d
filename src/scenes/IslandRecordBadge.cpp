/*
 * Shows an island's record as a row of stars with a best-score label above. The badge starts
 * hidden, and refresh reads the record, fills the stars and shows the badge only if at least one
 * star was earned. The label has its own switch, showBestScore, which depends on the cleared_ flag
 * that refresh sets, so refresh must come first.
 */
#include "scenes/IslandRecordBadge.h"

#include "data/IslandRecord.h"
#include "data/TolvanI18n.h"
#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "ui/GUI.h"
#include "ui/ShellKit.h"

using namespace engine;
using namespace shell_kit;

namespace {

constexpr const char* kStarFull = "images/UI/LevelSelection/star_full.png";
constexpr const char* kStarEmpty = "images/UI/LevelSelection/star_empty.png";
constexpr Color4B kInk{40, 24, 16, 255};
constexpr Color4B kGold{255, 214, 90, 255};

}  // namespace

IslandRecordBadge* IslandRecordBadge::createIslandRecordBadge(float width) {
    return createWith<IslandRecordBadge>(
        [&](IslandRecordBadge* badge) { return badge->initIslandRecordBadge(width); });
}

bool IslandRecordBadge::initIslandRecordBadge(float width) {
    // For a width of 200 the step is 40, putting the stars at -40, 0 and 40 around the badge's
    // origin.
    const float step = width / 5.0f;
    for (int star = 0; star < kStars; ++star) {
        stars_[star] = makeSprite(kStarEmpty);
        // The middle star a little higher: a crown over the island.
        stars_[star]->setPosition((star - 1) * step, star == 1 ? 14.0f : 0.0f);
        addChild(stars_[star]);
    }
    bestScore_ = makeLabel("", 44.0f);
    bestScore_->setTextColor(kGold);
    bestScore_->enableOutline(kInk, 4);
    bestScore_->setPosition(0.0f, 62.0f);
    bestScore_->setVisible(false);
    addChild(bestScore_);
    setVisible(false);
    return true;
}

void IslandRecordBadge::refresh(int level, int island) {
    starsShown_ = IslandRecord::stars(level, island);
    cleared_ = starsShown_ > 0;
    setVisible(cleared_);
    for (int star = 0; star < kStars; ++star) {
        // Two stars earned fill indexes 0 and 1 and leave index 2 empty.
        stars_[star]->setTexture(star < starsShown_ ? kStarFull : kStarEmpty);
    }
    bestScore_->setString(
        formatWithOneInteger(TolvanI18n::tr("bestScore"), IslandRecord::bestScore(level, island)));
}

void IslandRecordBadge::showBestScore(bool shown) {
    bestScore_->setVisible(shown && cleared_);
}

bool IslandRecordBadge::isBestScoreShown() const {
    // The label's flag can outlast a refresh to an uncleared island, so cleared_ is checked as
    // well.
    return bestScore_->isVisible() && cleared_;
}
