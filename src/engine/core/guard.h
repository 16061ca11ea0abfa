/// The boundary at which the engine calls the game: an exception ends one call and is logged.
#pragma once

#include <utility>

namespace engine {

/// Writes the exception that is being handled to the log.
void LogCurrentException();

/// Returns whether the call ended without an exception.
template <class Call>
bool Guarded(Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}  // namespace engine
