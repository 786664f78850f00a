// A multicast callback whose listeners may subscribe, unsubscribe or be destroyed while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/console.h"
#include "base/ref.h"

using Action = std::function<void()>;

// Runs a callback that may be absent.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    // The subscription ends with its owner.
    void Subscribe(const Tracked& owner, Callback callback) { Append(&owner, std::move(callback)); }
    // For a listener that lives as long as the event.
    void Subscribe(Callback callback) { Append(nullptr, std::move(callback)); }

    void Unsubscribe(const Tracked& owner) {
        for (const auto& listener : listeners) listener->removed |= listener->owner == &owner;
    }

    void Clear() {
        for (const auto& listener : listeners) listener->removed = true;
    }

    // Listeners added meanwhile wait for the next time. A failing listener is logged and the others still run.
    void Raise(Arguments... arguments) {
        ++depth;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            const Listener& listener = *listeners[i];
            if (!listener.HasEnded()) Guarded("an event listener", [&] { Call(listener.callback, arguments...); });
        }
        --depth;
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        Callback callback;
        bool removed = false;

        bool HasEnded() const { return removed || owner.IsExpired(); }
    };

    void Append(const Tracked* owner, Callback callback) {
        if (depth == 0) std::erase_if(listeners, [](const auto& listener) { return listener->HasEnded(); });
        listeners.push_back(std::make_unique<Listener>(Listener{owner, std::move(callback)}));
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    int depth = 0;
};
