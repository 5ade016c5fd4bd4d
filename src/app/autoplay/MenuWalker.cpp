#include "app/autoplay/MenuWalker.h"

#include <vector>

#include "app/autoplay/ButtonFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"

namespace autoplay {

namespace {

void collect(engine::Node* node, engine::KeyboardNavigation*& last) {
    if (!node->isVisible()) return;  // nothing below a hidden node hears keys
    if (auto* keys = dynamic_cast<engine::KeyboardNavigation*>(node)) {
        if (keys->isEnabled() && keys->isRunning()) last = keys;
    }
    for (engine::Node* child : node->getChildren()) collect(child, last);
}

}  // namespace

engine::KeyboardNavigation* MenuWalker::findActiveNavigation(engine::Node* root) {
    engine::KeyboardNavigation* last = nullptr;
    if (root) collect(root, last);
    return last;
}

engine::Button* MenuWalker::choose(engine::Node* scene, long long sceneTicks, int taps) {
    engine::KeyboardNavigation* keys = findActiveNavigation(scene);
    engine::Button* main = keys ? keys->getMainButton() : nullptr;
    if (!keys || (!keys->hasSuggestedButtons() && !main)) {
        return sceneTicks > kUnknownSceneWait ? rightmostPressableButton(scene) : nullptr;
    }
    const std::vector<engine::Button*> suggested = keys->getSuggestedButtons();
    if (suggested.empty()) return nullptr;  // busy: a boat under sail, say
    if (main && taps + 1 >= kTapLimit) return isPressable(main) ? main : nullptr;
    for (engine::Button* button : suggested) {
        if (isPressable(button)) return button;
    }
    // A main button that does not show yet is waited for (Next once loading is done); a list
    // of buttons none of which can be pressed is a state the screen did not plan for.
    if (!keys->hasSuggestedButtons()) return nullptr;
    return rightmostPressableButton(scene);
}

}  // namespace autoplay
