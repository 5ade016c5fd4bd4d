#pragma once

#include "engine/core/Scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A small scene that exercises the engine while the game's own first scene is not there yet:
// pictures moving and turning, an outlined label, a button and a curve drawn by a draw node.
class ShowcaseScene : public engine::Scene {
public:
    static ShowcaseScene* create();
    bool init() override;

    // How often the button was tapped (the window check clicks it).
    int getTapCount() const { return taps_; }

private:
    void addBackground();
    void addPictures();
    void addTitle();
    void addCurve();
    void addButton();

    engine::Label* counter_ = nullptr;
    int taps_ = 0;
};
