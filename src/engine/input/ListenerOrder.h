#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {

// Draw-order ranks of the given nodes within the running scene: a higher rank is drawn later,
// so it lies on top. Nodes that are not in the running scene, or lie in an invisible subtree,
// get no rank.
std::unordered_map<const Node*, int> rankNodesByDrawOrder(const std::vector<const Node*>& nodes);

// Whether a listener bound to node can hear input now: the node is in the running scene, not
// paused, and it and all its ancestors are visible.
bool isNodeListening(const Node* node);

// The listeners that can hear now, topmost node first; listeners of one node in the order in
// which they were added. Listener needs getNode() and isEnabled().
template <class Listener>
std::vector<RefPtr<Listener>> listenersTopmostFirst(const std::vector<RefPtr<Listener>>& all) {
    std::vector<const Node*> nodes;
    for (const RefPtr<Listener>& l : all) {
        if (l->isEnabled() && isNodeListening(l->getNode())) nodes.push_back(l->getNode());
    }
    std::unordered_map<const Node*, int> ranks = rankNodesByDrawOrder(nodes);
    std::vector<std::pair<int, std::size_t>> order;  // rank, position of addition
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->isEnabled()) continue;
        auto rank = ranks.find(all[i]->getNode());
        if (rank != ranks.end()) order.emplace_back(rank->second, i);
    }
    std::sort(order.begin(), order.end(), [](const auto& l, const auto& r) {
        return l.first != r.first ? l.first > r.first : l.second < r.second;
    });
    std::vector<RefPtr<Listener>> result;
    result.reserve(order.size());
    for (const auto& entry : order) result.push_back(all[entry.second]);
    return result;
}

// Calls a listener's callback with its node kept alive and the callback copied, so that the
// callback may remove the node (a button closing its own panel) or replace itself.
template <class Callback, class... Args>
auto callListener(Node* node, const Callback& callback, const Args&... args) {
    RefPtr<Node> keepNode(node);
    Callback copy = callback;
    return copy(args...);
}

}  // namespace engine
