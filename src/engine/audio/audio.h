/// What goes for all sound. With no sound device the game runs just the same, silently.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/roster.h"

namespace engine {

class AudioListener;
class AudioSource;

class Audio {
public:
    static constexpr int recordingRate = 44'100;

    /// Holds every sound where it is, and those that start meanwhile at their beginning.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Mixes into memory for the rest of a run that has no loudspeakers. Throws if it cannot.
    static void OpenRecorder();
    /// The next stretch of that mix, as left and right in -1..1. Take as much as the frames last.
    static std::vector<Vec2> Record(int sampleCount);

private:
    friend class Application;
    friend class AudioListener;
    friend class AudioSource;

    static void OpenLoudspeakers();
    static void Advance();
    static Roster<AudioListener>& Listeners();
    static Roster<AudioSource>& Sources();
};

}  // namespace engine
