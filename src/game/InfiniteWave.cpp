#include "game/InfiniteWave.h"

#include <string>

#include "engine/base/FormatPath.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

std::string wavePicture(int levelNumber, int waveNumber) {
    return engine::formatPath("images/Environment/wave%d-%d.png", levelNumber, waveNumber);
}

}  // namespace

InfiniteWave* InfiniteWave::createInfiniteWave(int waveNumber, int levelNumber) {
    InfiniteWave* wave = engine::createWith<InfiniteWave>(
        [&](InfiniteWave* node) { return node->initInfiniteWave(waveNumber, levelNumber); });
    if (wave) wave->scheduleUpdate();
    return wave;
}

bool InfiniteWave::initInfiniteWave(int waveNumber, int levelNumber) {
    std::string path = wavePicture(levelNumber, waveNumber);
    // Levels without a picture of their own for this wave borrow the first level's.
    if (!engine::TextureCache::instance().addImage(path)) path = wavePicture(1, waveNumber);
    leadPicture = engine::Sprite::create(path);
    trailPicture = engine::Sprite::create(path);
    if (!leadPicture || !trailPicture) return false;
    // The lead is centred on the node's position, the trail follows it just to its right.
    leadPicture->setPosition(0.0f, 0.0f);
    trailPicture->setPosition(leadPicture->getContentSize().width - kOverlap, 0.0f);
    addChild(leadPicture);
    addChild(trailPicture);
    return true;
}

engine::Size InfiniteWave::getContentSize() const {
    return leadPicture ? leadPicture->getContentSize() : engine::Size{};
}

void InfiniteWave::update(float) {
    leadPicture->setPositionX(leadPicture->getPositionX() - kScrollPerFrame);
    trailPicture->setPositionX(trailPicture->getPositionX() - kScrollPerFrame);
    if (trailPicture->getPositionX() < 0.0f) {
        std::swap(leadPicture, trailPicture);
        // Measured from where the new lead is (just left of 0), so the copies keep their
        // overlap after every swap.
        trailPicture->setPosition(
            leadPicture->getPositionX() + leadPicture->getContentSize().width - kOverlap, 0.0f);
    }
}
