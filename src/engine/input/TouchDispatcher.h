#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

// Turns the platform's single touch into listener calls. The platform layer calls handleTouch
// with design coordinates; listeners are bound to nodes and removed with them (when the node is
// removed with cleanup, or destroyed), which is safe also in the middle of a dispatch.
class TouchDispatcher final : private Node::RemovalObserver {
public:
    static TouchDispatcher& instance();

    // The listener is retained until its node goes or removeListener is called. A listener
    // serves one node; adding it again moves it.
    void addListener(TouchListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListenersOf(Node* node);
    void removeAllListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    void handleTouch(TouchPhase phase, Vec2 designLocation);

    // Whether a touch is down, and the listener that claimed it (null if nobody did).
    bool isTouchActive() const { return active_; }
    TouchListener* getClaimingListener() const { return claimant_.get(); }
    const Touch& getCurrentTouch() const { return touch_; }

    // How many touches the platform has begun, ended and cancelled since the start: what the
    // game heard, for a test that drives it from outside (a browser's fingers).
    struct Counts {
        int began = 0;
        int ended = 0;
        int cancelled = 0;
    };
    const Counts& getCounts() const { return counts_; }

    // Whether a listener bound to node would hear a touch now.
    static bool canNodeHear(const Node* node);

private:
    TouchDispatcher();
    void nodeRemoved(Node* node) override;
    void begin(Vec2 location);
    void finish(TouchPhase phase, Vec2 location);
    // Listeners that can hear now, topmost first.
    std::vector<RefPtr<TouchListener>> listenersInPriorityOrder() const;
    bool isRegistered(const TouchListener* listener) const;

    std::vector<RefPtr<TouchListener>> listeners_;  // in order of addition
    bool active_ = false;
    Touch touch_;
    RefPtr<TouchListener> claimant_;
    Counts counts_;
};

}  // namespace engine
