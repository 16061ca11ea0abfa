/// OpenAL, as a fixed number of channels that each play a clip. Private to this folder.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

/// How a clip reaches the ears, with distance and mixer reckoned in.
struct Sounding {
    float gain = 1;
    float pitch = 1;                 ///< 0 holds it still.
    Vec3 direction = axis::forward;  ///< In the listener's frame.
    bool loops = false;
};

/// Until it is opened it has no channels. A streamed clip is read into a short queue of buffers
/// of the channel's own, which `Adjust` tops up, so it must be called every frame or so.
class SoundDevice {
public:
    using ChannelId = std::size_t;

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();
    static SoundDevice& Current();

    /// Both say whether it worked, which it does only once.
    bool OpenDefault();
    bool OpenLoopback(int sampleRate);
    std::vector<Vec2> Render(int sampleCount);

    /// Nothing while all channels are taken.
    std::optional<ChannelId> Start(const std::shared_ptr<const AudioClip>& clip, float position,
                                   const Sounding& sounding);
    void Adjust(ChannelId id, const Sounding& sounding);
    /// Both give the channel back.
    void Stop(ChannelId id);
    void LetRingOut(ChannelId id);

private:
    struct Channel {
        unsigned source = 0;
        bool isTaken = false;
        std::shared_ptr<const AudioClip> clip;  ///< Keeps its buffer from being dropped.
        // For a streamed clip alone:
        std::vector<unsigned> queue;  ///< Made at the first one that it plays.
        std::vector<unsigned> spare;  ///< Those of the queue that are not queued.
        std::size_t readUpTo = 0;     ///< The clip's next sample to read into the queue.
        bool loops = false;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name = 0;
    };

    bool Open(ALCdevice* opened, const ALCint* attributes);
    void ClearFinishedChannels();
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void StartStream(Channel& channel, float position);
    /// Refills what the source has played, and says whether anything is left queued.
    bool TopUp(Channel& channel);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Channel> channels;
    std::map<const AudioClip*, Buffer> buffers;
};

}  // namespace engine
