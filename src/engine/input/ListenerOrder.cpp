/*
 * Decides which nodes can hear input and how they are stacked. One walk over the running scene
 * counts the visible nodes in draw order and records the count for the wanted ones;
 * listenersTopmostFirst then sorts by it, highest first.
 */
#include "engine/input/ListenerOrder.h"

#include <unordered_set>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"

namespace engine {

namespace {

// Visits in the order the renderer draws: children with negative z, the node, then the rest.
void rankSubtree(const Node* node, const std::unordered_set<const Node*>& wanted, int& counter,
                 std::unordered_map<const Node*, int>& ranks) {
    if (!node->isVisible()) return;
    const std::vector<Node*>& kids = node->getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by z, since the first one at 0 or above ends this loop.
    // With childless children at z -1, 0 and 2, the ranks are 0, 2 and 3, and the parent gets 1.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) {
        rankSubtree(kids[i], wanted, counter, ranks);
    }
    if (wanted.count(node)) ranks[node] = counter;
    ++counter;
    for (; i < kids.size(); ++i) rankSubtree(kids[i], wanted, counter, ranks);
}

}  // namespace

std::unordered_map<const Node*, int> rankNodesByDrawOrder(const std::vector<const Node*>& nodes) {
    std::unordered_map<const Node*, int> ranks;
    Scene* scene = Stage::instance().getRunningScene();
    if (!scene || nodes.empty()) return ranks;
    std::unordered_set<const Node*> wanted(nodes.begin(), nodes.end());
    int counter = 0;
    rankSubtree(scene, wanted, counter, ranks);
    return ranks;
}

bool isNodeListening(const Node* node) {
    if (!node || !node->isRunning() || node->isPaused() || !node->isVisibleInTree()) return false;
    Scene* scene = Stage::instance().getRunningScene();
    return scene && node->getScene() == scene;
}

}  // namespace engine
