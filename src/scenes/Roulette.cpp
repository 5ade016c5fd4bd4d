/*
 * Builds the dial as a sprite with two children, a swinging hand and a caption below it. The hand
 * swings from creation on; rotateHandToAngle ends that for good.
 */
#include "scenes/Roulette.h"

#include "data/TolvanI18n.h"
#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "ui/ShellKit.h"

using namespace engine;

namespace {
constexpr Size kFallbackFace{440.0f, 240.0f};
constexpr float kSmallestCaption = 30.0f;
}  // namespace

Roulette* Roulette::createRoulette() {
    return createWith<Roulette>([](Roulette* dial) { return dial->initRoulette(); });
}

bool Roulette::initRoulette() {
    // Without the face picture the dial takes a set size, since the hand and the caption are
    // placed by fractions of it.
    if (!initWithFile(kFace)) setContentSize(kFallbackFace);
    const Size face = getContentSize();

    hand = shell_kit::makeSprite(kHand);
    // The pivot is the right end of the hand's picture.
    hand->setAnchorPoint({1.0f, 0.5f});
    hand->setPosition(0.5f * face.width, 0.0f);
    addChild(hand);
    hand->runAction(RepeatForever::create(
        Sequence::create({RotateTo::create(0.5f, 180.0f), RotateTo::create(0.5f, 0.0f)})));

    Label* caption = shell_kit::makeLabel(TolvanI18n::tr("braveryIndicator"), 50.0f);
    caption->enableOutline({0, 0, 0, 255}, 4);
    // Under the dial, no wider than it.
    caption->setFitBox({face.width, 0.0f}, kSmallestCaption);
    caption->setPosition(0.5f * face.width, -0.5f * caption->getContentSize().height);
    addChild(caption);
    return true;
}

void Roulette::rotateHandToAngle(float degrees) {
    // The endless swing must go first, or it would go on turning the hand against the new
    // rotation.
    hand->stopAllActions();
    hand->runAction(RotateTo::create(0.5f, degrees));
}
