#pragma once

namespace engine {

class Renderer;
class Scene;

// Draws the outline of every enabled physics body of the scene on top of what is drawn, coloured
// by category, to check that bodies sit where the pictures are (--show-bodies). Nothing for a
// scene without a physics world.
void drawBodyOutlines(Renderer& renderer, const Scene* scene);

}  // namespace engine
