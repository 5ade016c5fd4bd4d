/*
 * Follows one touch from its beginning to its end or cancellation. begin offers it to the
 * listeners from the topmost node down until one returns true; that listener becomes claimant_ and
 * alone hears the moves and the finish. active_ guards both, so a move or an end with no touch
 * down calls nobody. Since callbacks may remove listeners or feed touches in, registration is
 * checked before each call.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/ListenerOrder.h"

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    // Never destroyed: nodes released during static destruction may still report to it.
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

TouchDispatcher::TouchDispatcher() {
    Node::addRemovalObserver(this);
}

bool TouchDispatcher::canNodeHear(const Node* node) {
    return isNodeListening(node);
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    if (!listener || !node) return;
    if (isRegistered(listener)) {
        listener->node_ = node;
    } else {
        listener->node_ = node;
        listeners_.emplace_back(listener);
    }
    node->setWatchedForRemoval();
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    auto found = std::find_if(listeners_.begin(), listeners_.end(),
                              [&](const RefPtr<TouchListener>& l) { return l.get() == listener; });
    if (found == listeners_.end()) return;
    // Keeps the listener alive past the erase, so that node_ can still be cleared.
    RefPtr<TouchListener> keep = *found;
    listeners_.erase(found);
    keep->node_ = nullptr;
    // A removed claimant hears nothing more, not even a cancel. The touch itself stays active but
    // unclaimed.
    if (claimant_.get() == listener) claimant_.reset();
}

void TouchDispatcher::removeListenersOf(Node* node) {
    // Gathered before removing, since removeListener changes the list being walked.
    std::vector<RefPtr<TouchListener>> gone;
    for (const RefPtr<TouchListener>& l : listeners_) {
        if (l->node_ == node) gone.push_back(l);
    }
    for (const RefPtr<TouchListener>& l : gone) removeListener(l.get());
}

void TouchDispatcher::removeAllListeners() {
    std::vector<RefPtr<TouchListener>> old;
    // Swapped out first, so listeners_ is already empty when the old listeners are released.
    old.swap(listeners_);
    for (const RefPtr<TouchListener>& l : old) l->node_ = nullptr;
    claimant_.reset();
    // Moves and the end of a touch still down are ignored from here until the next one begins.
    active_ = false;
}

void TouchDispatcher::nodeRemoved(Node* node) {
    removeListenersOf(node);
}

bool TouchDispatcher::isRegistered(const TouchListener* listener) const {
    return listener && listener->node_ &&
           std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const RefPtr<TouchListener>& l) { return l.get() == listener; });
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::listenersInPriorityOrder() const {
    return listenersTopmostFirst(listeners_);
}

void TouchDispatcher::handleTouch(TouchPhase phase, Vec2 designLocation) {
    // Counts what was reported, even when it is then ignored, such as an end with no touch active.
    // The cancel that begin makes itself is not counted, because it calls finish directly.
    if (phase == TouchPhase::Began) ++counts_.began;
    if (phase == TouchPhase::Ended) ++counts_.ended;
    if (phase == TouchPhase::Cancelled) ++counts_.cancelled;
    switch (phase) {
        case TouchPhase::Began:
            begin(designLocation);
            return;
        case TouchPhase::Moved: {
            if (!active_) return;
            touch_.moveTo(designLocation);
            // A reference of its own, because claimant_ may be reset below or by the callback
            // while the listener is still in use.
            RefPtr<TouchListener> claimant = claimant_;
            if (!claimant || !isRegistered(claimant.get())) return;
            if (claimant->enabled_ && isNodeListening(claimant->node_)) {
                if (claimant->onTouchMoved) {
                    callListener(claimant->node_, claimant->onTouchMoved, touch_);
                }
            } else {
                // The node was paused, hidden or left the scene during the touch: it is told
                // once that the touch is over for it, then hears no more of it.
                claimant_.reset();
                if (claimant->onTouchCancelled) {
                    callListener(claimant->node_, claimant->onTouchCancelled, touch_);
                }
            }
            return;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            finish(phase, designLocation);
            return;
    }
}

void TouchDispatcher::begin(Vec2 location) {
    // A touch that began without the previous one ending: the old one is cancelled first.
    if (active_) finish(TouchPhase::Cancelled, touch_.getLocation());
    active_ = true;
    touch_.begin(location);
    claimant_.reset();
    // Callbacks may remove nodes, add listeners or claim; the snapshot keeps the listeners
    // alive, and each is checked again right before it is called.
    for (const RefPtr<TouchListener>& listener : listenersInPriorityOrder()) {
        if (!active_) return;  // a callback fed a new touch in
        if (!isRegistered(listener.get()) || !listener->enabled_) continue;
        if (!isNodeListening(listener->node_)) continue;
        // A listener without onTouchBegan is passed over and so cannot claim a touch.
        if (listener->onTouchBegan &&
            callListener(listener->node_, listener->onTouchBegan, touch_)) {
            // The callback may have removed its own listener. The touch then has no claimant, but
            // it was used, so nobody below is offered it.
            if (isRegistered(listener.get())) claimant_ = listener;
            return;
        }
    }
}

void TouchDispatcher::finish(TouchPhase phase, Vec2 location) {
    if (!active_) return;
    touch_.moveTo(location);
    // The touch is closed and the claimant taken out before any callback runs, so a callback that
    // feeds in a new touch starts from a clear state and this one cannot finish twice.
    active_ = false;
    RefPtr<TouchListener> claimant;
    std::swap(claimant, claimant_);
    if (!claimant || !isRegistered(claimant.get())) return;
    bool hears = claimant->enabled_ && isNodeListening(claimant->node_);
    // An end reaches onTouchEnded only while the claimant can hear. If its node was hidden after
    // the last move, the same end arrives as onTouchCancelled, so a button hidden under the finger
    // is not taken as released normally.
    if (phase == TouchPhase::Ended && hears) {
        if (claimant->onTouchEnded) callListener(claimant->node_, claimant->onTouchEnded, touch_);
    } else if (claimant->onTouchCancelled) {
        callListener(claimant->node_, claimant->onTouchCancelled, touch_);
    }
}

}  // namespace engine
