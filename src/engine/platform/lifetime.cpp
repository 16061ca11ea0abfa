/*
 * Keeps the run's quit request and its paused and focused states, and passes changes of the latter
 * two on to the current World. Quitting is only noted here, for others to read through QuitStatus.
 */
#include "engine/platform/lifetime.h"

#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct LifetimeState {
    std::optional<ExitStatus> quit;
    bool isPaused = false;
    bool isFocused = true;
};
PerRun<LifetimeState> state;

}  // namespace

void Lifetime::Quit(ExitStatus status) {
    if (state->quit != ExitStatus::Fault) state->quit = status;
}

std::optional<ExitStatus> Lifetime::QuitStatus() {
    return state->quit;
}

void Lifetime::SetPaused(bool paused) {
    // The new state is stored before anyone is told, and a repeated report ends here. Components
    // hear of the pause before the save, so preferences they set in response are still included.
    if (std::exchange(state->isPaused, paused) == paused) return;
    World::Current().SendAppPaused(paused);
    // A game in the background may be killed without another word.
    if (paused) Preferences::Save();
}

void Lifetime::SetFocused(bool focused) {
    if (std::exchange(state->isFocused, focused) == focused) return;
    World::Current().SendFocusChanged(focused);
}

bool Lifetime::IsFocused() {
    return state->isFocused;
}

}  // namespace engine
