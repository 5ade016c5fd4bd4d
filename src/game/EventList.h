#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of handlers for one kind of event, called in the order they subscribed, at once, while
// the change they hear of is being made. Handlers stay for the list's life: a part subscribes
// to the events of the parts it lives beside, which live as long as it does.
template <typename... Args>
class EventList {
public:
    using Handler = std::function<void(const Args&...)>;

    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void emit(const Args&... args) const {
        for (const Handler& handler : handlers_) handler(args...);
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};
