#pragma once

#include <functional>

namespace engine {

// The engine's side of closing down, in the one order the window and the headless host share:
// the scenes go with the listeners bound to their nodes, the objects nobody holds any more are
// released, then the pictures and fonts made for the renderer and the renderer's copies of them;
// closeRenderer (the host's own: its window or its offscreen target) then closes the renderer,
// and the sound player goes last.
void shutDownEngine(const std::function<void()>& closeRenderer);

}  // namespace engine
