/// The pattern of every "wait until it is ready" in the game.
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace foundation {

/// Calls back at once if `isOpen`, and otherwise when `opened` is raised. With an owner, the
/// callback is forgotten if the owner has gone by then.
inline void PassGate(bool isOpen, engine::Event<>& opened, std::function<void()> callback,
                     engine::Referent* owner = nullptr) {
    if (isOpen) {
        callback();
    } else if (owner) {
        opened.Add(*owner, std::move(callback));
    } else {
        opened.Add(std::move(callback));
    }
}

}  // namespace foundation
