/*
 * Destroys objects after a delay, after a time spent enabled, or by chance at the start.
 */
#include "foundation/views/lifetimes.h"

#include "engine/core/random.h"

namespace foundation {

using namespace engine;

Routine Cleanup::Expire() {
    co_await GameSeconds(TimeBeforeCleanup);
    Destroy(Object());
}

void LifetimeDestroyer::OnFrame() {
    // Tested before this frame's time is added, so the object still lives through the frame that
    // passes the limit.
    if (timer > LifeTime) return Destroy(Object());
    timer += Time::Delta();
}

void Destroyer::OnStarted() {
    if (Random::Range(0, 2) == 0) Destroy(Object());
}

}  // namespace foundation
