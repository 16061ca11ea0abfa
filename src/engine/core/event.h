/// A notification with any number of listeners.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

/// Names one listener of one event, for `Event::Remove`.
enum class ListenerId : std::uint32_t { None };

/// Calls its listeners in order of subscription. Each raise works on a snapshot, so a listener may
/// raise the event, change it or destroy it; what it adds or removes counts from the next raise.
/// A listener takes the event's arguments, or none.
template <class... Args>
class Event {
public:
    /// Listens with a member function or any callable, for as long as `owner` lives.
    template <std::derived_from<Referent> Owner, class Call>
    ListenerId Add(Owner& owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            return Append(&owner, [&owner, call](const Args&... args) {
                Invoke(std::bind_front(call, &owner), args...);
            });
        } else {
            return Append(&owner, Adapt(std::move(call)));
        }
    }

    /// Listens until removed. Whatever `call` captures must last as long.
    template <class Call>
    ListenerId Add(Call call) {
        return Append(nullptr, Adapt(std::move(call)));
    }

    /// Removes every listener of `owner`.
    void Remove(const Referent& owner) {
        Rebuild([&](const Listener& listener) { return listener.owner.Get() != &owner; });
    }
    void Remove(ListenerId id) {
        Rebuild([&](const Listener& listener) { return listener.id != id; });
    }
    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        if (!listeners) return false;
        for (const Listener& listener : *listeners) {
            if (listener.IsAlive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.IsAlive()) Guarded([&] { (*listener.call)(args...); });
        }
    }

private:
    using Function = std::function<void(const Args&...)>;

    struct Listener {
        ListenerId id;
        bool isOwned;
        Ref<const Referent> owner;
        std::shared_ptr<Function> call;  ///< Shared, so that a snapshot copies no captured state.

        bool IsAlive() const { return !isOwned || owner; }
    };
    using List = std::vector<Listener>;

    template <class Call>
    static void Invoke(Call&& call, const Args&... args) {
        if constexpr (std::is_invocable_v<Call, const Args&...>) {
            call(args...);
        } else {
            call();
        }
    }

    template <class Call>
    static Function Adapt(Call call) {
        return [call = std::move(call)](const Args&... args) mutable { Invoke(call, args...); };
    }

    ListenerId Append(const Referent* owner, Function call) {
        const auto id = ListenerId{++lastId};
        Rebuild([](const Listener&) {
            return true;
        }).push_back({id, owner != nullptr, owner, std::make_shared<Function>(std::move(call))});
        return id;
    }

    /// Replaces the list, which a raise may be walking, by a copy of what stays.
    template <class Keep>
    List& Rebuild(Keep keep) {
        auto fresh = std::make_shared<List>();
        if (listeners) {
            for (const Listener& listener : *listeners) {
                if (listener.IsAlive() && keep(listener)) fresh->push_back(listener);
            }
        }
        listeners = fresh;
        return *fresh;
    }

    std::shared_ptr<const List> listeners;
    std::uint32_t lastId = 0;
};

}  // namespace engine
