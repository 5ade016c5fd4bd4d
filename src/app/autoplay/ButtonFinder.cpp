/*
 * Walks a scene tree depth first for buttons that would take a touch now, and picks among them or
 * gives the middle of one in world space. Each query walks the tree afresh, so an answer holds
 * only for the moment it was asked.
 */
#include "app/autoplay/ButtonFinder.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"

namespace autoplay {

namespace {

void collect(engine::Node* node, std::vector<engine::Button*>& found) {
    if (!node->isVisible()) return;  // nothing below an invisible node takes a touch
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        if (isPressable(button)) found.push_back(button);
    }
    for (engine::Node* child : node->getChildren()) collect(child, found);
}

}  // namespace

bool isPressable(const engine::Button* button) {
    return button && button->isEnabled() && button->isVisibleInTree() &&
           engine::TouchDispatcher::canNodeHear(button);
}

std::vector<engine::Button*> findPressableButtons(engine::Node* root) {
    std::vector<engine::Button*> found;
    if (root) collect(root, found);
    return found;
}

engine::Button* rightmostPressableButton(engine::Node* root) {
    engine::Button* best = nullptr;
    float bestX = -1e9f;
    for (engine::Button* button : findPressableButtons(root)) {
        const float x = screenCentreOf(button).x;
        // Strictly greater, so of two buttons with the same x the one met first in the walk stays.
        if (x > bestX) {
            bestX = x;
            best = button;
        }
    }
    return best;
}

engine::Vec2 screenCentreOf(const engine::Button* button) {
    const engine::Size size = button->getContentSize();
    // The conversion starts from the button's own space, where half the content size is the
    // middle.
    return button->convertToWorldSpace(engine::Vec2{0.5f * size.width, 0.5f * size.height});
}

}  // namespace autoplay
