/// One clip being played once, or round and round. Private to this folder.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_device.h"

namespace engine {

/// Keeps its own time, so that the game sees the same with or without a device, and holds one of
/// the device's channels only while it can be heard.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, float volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Counts the time since the last call, and sounds like this from now on. False once it is
    /// over.
    bool Advance(float seconds, Sounding next);
    float Position() const { return float(position); }
    void Seek(float seconds);

private:
    void Silence();

    std::shared_ptr<const AudioClip> clip;
    float volume;
    double position = 0;
    Sounding sounding{.gain = 0, .pitch = 0};
    std::optional<SoundDevice::ChannelId> channel;
};

}  // namespace engine
