#include "objects/PlayField.h"

#include "engine/core/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {
// Every level's front wave is drawn this tall; the picture says so when it is there.
constexpr float kWaveHeight = 320.0f;
}  // namespace

float PlayField::seaSurface() {
    // Looked up once: the picture's size does not change during a run.
    static const float height = [] {
        engine::Texture* wave =
            engine::TextureCache::instance().addImage("images/Environment/wave1-1.png");
        return wave ? wave->getSize().height : kWaveHeight;
    }();
    return engine::Stage::instance().getVisibleOrigin().y + height / 6.0f + height / 2.0f;
}

float PlayField::showingAbove(float depth) {
    return seaSurface() + kFreeboard + depth;
}
