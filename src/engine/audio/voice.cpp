#include "engine/audio/voice.h"

#include <utility>

namespace engine {
namespace {

constexpr float faintest = 0.0005f;

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, float volume)
    : clip(std::move(clip)), volume(std::max(volume, 0.0f)) {}

Voice::~Voice() {
    Silence();
}

bool Voice::Advance(float seconds, Sounding next) {
    SoundDevice& device = SoundDevice::Current();
    position += seconds * sounding.pitch;
    if (position >= clip->Length()) {
        if (!next.loops || clip->SampleCount() == 0) {
            // The device runs a little behind, and must not lose the clip's last moments.
            if (channel) device.LetRingOut(*std::exchange(channel, std::nullopt));
            return false;
        }
        position = std::fmod(position, clip->Length());
    }

    next.gain *= volume;
    // It is kept for one silent frame, in which the device fades it out without a click.
    if (next.gain < faintest && sounding.gain < faintest) {
        Silence();
    } else if (channel) {
        device.Adjust(*channel, next);
    } else if (next.pitch > 0) {
        channel = device.Start(clip, Position(), next);
    }
    sounding = next;
    return true;
}

void Voice::Seek(float seconds) {
    Silence();
    position = std::max(seconds, 0.0f);
    sounding.pitch = 0;
}

void Voice::Silence() {
    if (channel) SoundDevice::Current().Stop(*std::exchange(channel, std::nullopt));
}

}  // namespace engine
