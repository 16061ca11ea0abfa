/*
 * Keeps the run's listeners, sources and pause flag, and once a frame hands each source the time
 * passed, the listener's transform and the flag. Pausing only sets the flag, so sources learn of
 * it at the next Advance.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

namespace engine {
namespace {

struct State {
    Roster<AudioListener> listeners;
    Roster<AudioSource> sources;
    bool isPaused = false;
    double advancedAt = 0;
};

PerRun<State> state;

}  // namespace

void Audio::SetPaused(bool paused) {
    state->isPaused = paused;
}

bool Audio::IsPaused() {
    return state->isPaused;
}

void Audio::OpenRecorder() {
    if (!SoundDevice::Current().OpenLoopback(recordingRate)) {
        throw std::runtime_error("Sound cannot be mixed into memory");
    }
}

std::vector<Vec2> Audio::Record(int sampleCount) {
    return SoundDevice::Current().Render(sampleCount);
}

void Audio::OpenLoudspeakers() {
    if (!SoundDevice::Current().OpenDefault()) Log::Info("No sound device: playing silently");
}

void Audio::Advance() {
    // Loudspeakers play on through a long frame, which `Time::RealDelta` would cut short.
    const auto seconds = float(Time::RealNow() - std::exchange(state->advancedAt, Time::RealNow()));
    // Stays null without a listener; with several, the last one visited counts.
    const Transform* ears = nullptr;
    state->listeners.ForEach([&](AudioListener& listener) { ears = &listener.Object().transform; });
    // Sources are advanced while paused too, and are told so, since the time measured above is
    // already used up.
    state->sources.ForEach([&](AudioSource& source) { source.Advance(seconds, ears, IsPaused()); });
}

Roster<AudioListener>& Audio::Listeners() {
    return state->listeners;
}

Roster<AudioSource>& Audio::Sources() {
    return state->sources;
}

}  // namespace engine
