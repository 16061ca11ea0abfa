/*
 * Plays clips through a fixed pool of OpenAL sources. `Start` picks a channel without a clip,
 * gives it a shared buffer or a stream, and lets `Adjust` set it playing; later calls of `Adjust`
 * update it and refill its stream. `Stop` and `LetRingOut` merely mark a channel as no longer
 * taken. It keeps its clip until a later `Start` finds its source silent and clears it, so a
 * channel is taken, ringing out or free.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alext.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr std::size_t channelCount = 64;
/// A streamed clip is read this far ahead, which outlasts the longest frame of a loading scene.
constexpr int queueLength = 4;
// At 44,100 Hz a buffer holds 22,050 samples per channel, so four of them last two seconds at a
// pitch of 1.
constexpr float queuedSeconds = 0.5f;  ///< In each buffer of the queue.
constexpr float loudest = 10;          ///< A mixer may raise a sound by 20 decibels.

PerRun<SoundDevice> current;

ALint StateOf(ALuint source) {
    // Stays so if the query fails, and the source then counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

SoundDevice::~SoundDevice() {
    if (!context) return;
    for (const Channel& channel : channels) {
        // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still
        // uses. All of this needs the context, which therefore goes afterwards, and the device
        // last.
        alDeleteSources(1, &channel.source);
        alDeleteBuffers(ALsizei(channel.queue.size()), channel.queue.data());
    }
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundDevice& SoundDevice::Current() {
    return *current;
}

bool SoundDevice::OpenDefault() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // The test of `context` comes first, so that a second call opens no device that nobody would
    // close.
    return !context && Open(alcOpenDevice(nullptr), attributes);
}

bool SoundDevice::OpenLoopback(int sampleRate) {
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                 0};
    // clang-format on
    return !context && Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<Vec2> SoundDevice::Render(int sampleCount) {
    std::vector<Vec2> samples(sampleCount);
    // Writes one `Vec2` per stereo frame, which fits the two float channels that `OpenLoopback`
    // asks for.
    if (context) alcRenderSamplesSOFT(device, samples.data(), sampleCount);
    return samples;
}

std::optional<SoundDevice::ChannelId> SoundDevice::Start(
    const std::shared_ptr<const AudioClip>& clip, float position, const Sounding& sounding) {
    ClearFinishedChannels();
    // A null clip, not `isTaken`, marks a free channel: one that is ringing out is no longer taken
    // but still sounds.
    const auto channel = std::ranges::find(channels, nullptr, &Channel::clip);
    if (channel == channels.end()) return std::nullopt;

    channel->isTaken = true;
    channel->clip = clip;
    if (clip->stored) {
        StartStream(*channel, position);
    } else {
        alSourcei(channel->source, AL_BUFFER, ALint(BufferOf(clip)));
        // The offset applies to the attached buffer, so it is set after it, and takes effect when
        // `Adjust` starts the source.
        alSourcef(channel->source, AL_SEC_OFFSET, position);
    }
    const ChannelId id = channel - channels.begin();
    Adjust(id, sounding);
    return id;
}

void SoundDevice::Adjust(ChannelId id, const Sounding& sounding) {
    Channel& channel = channels[id];
    const ALuint source = channel.source;
    // OpenAL accepts only pitches above 0, so standing still is a pause. The queue does not drain
    // meanwhile and needs no topping up.
    if (sounding.pitch <= 0) {
        alSourcePause(source);
        return;
    }
    alSourcef(source, AL_GAIN, sounding.gain);
    alSourcef(source, AL_PITCH, sounding.pitch);
    // OpenAL's listener looks down its negative z.
    const Vec3& from = sounding.direction;
    alSource3f(source, AL_POSITION, from.x, from.y, -from.z);
    const ALint state = StateOf(source);
    if (channel.clip->stored) {
        // A queue that loops would play its few buffers over and over, so the reading loops.
        channel.loops = sounding.loops;
        // After a frame longer than the queue, it has stopped, and starts again where it was.
        if (TopUp(channel) && state != AL_PLAYING) alSourcePlay(source);
        return;
    }
    alSourcei(source, AL_LOOPING, sounding.loops);
    // A stopped source is left alone: the clip has reached its end on the device, and playing it
    // again would repeat its beginning before the voice notices that it is over.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
}

void SoundDevice::Stop(ChannelId id) {
    alSourceStop(channels[id].source);
    channels[id].isTaken = false;
}

void SoundDevice::LetRingOut(ChannelId id) {
    // A source that went on looping would never stop, and its channel would never come free. A
    // stream is not topped up any more and ends with what is queued.
    alSourcei(channels[id].source, AL_LOOPING, AL_FALSE);
    channels[id].isTaken = false;
    channels[id].loops = false;
}

// Takes over `opened`, and closes it if no context can be made. `context` is then still null, so
// opening may be tried again.
bool SoundDevice::Open(ALCdevice* opened, const ALCint* attributes) {
    if (!opened) return false;
    context = alcCreateContext(opened, attributes);
    if (!context) {
        alcCloseDevice(opened);
        return false;
    }
    device = opened;
    alcMakeContextCurrent(context);
    // Distance is already in the gain, and the position only gives a direction. OpenAL's own model
    // would weaken the sound a second time.
    alDistanceModel(AL_NONE);
    channels.resize(channelCount);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        // The limit is 1 by default, which would cut off whatever the mixer raises above that.
        alSourcef(channel.source, AL_MAX_GAIN, loudest);
    }
    return true;
}

void SoundDevice::ClearFinishedChannels() {
    for (Channel& channel : channels) {
        if (channel.isTaken || !channel.clip || StateOf(channel.source) == AL_PLAYING) continue;
        // Back to the initial state, because `Adjust` does not start a stopped source that plays a
        // whole clip.
        alSourceRewind(channel.source);
        // Detaches a whole clip's buffer or empties a stream's queue, so that the channel can next
        // play either kind.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.clip.reset();
    }
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Must come before the lookup: a new clip may lie at the address of a dead one and would get
    // its sound. No channel uses these buffers, since a channel keeps its clip alive.
    std::erase_if(buffers, [](const auto& entry) {
        const Buffer& buffer = entry.second;
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
    const auto [entry, isNew] = buffers.try_emplace(clip.get(), Buffer{clip});
    if (isNew) {
        alGenBuffers(1, &entry->second.name);
        alBufferData(entry->second.name,
                     clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip->samples.data(), ALsizei(clip->samples.size() * sizeof(std::int16_t)),
                     clip->sampleRate);
    }
    return entry->second.name;
}

void SoundDevice::StartStream(Channel& channel, float position) {
    if (channel.queue.empty()) {
        channel.queue.resize(queueLength);
        alGenBuffers(queueLength, channel.queue.data());
    }
    // The channel was cleared before it was handed out, so nothing is queued.
    channel.spare = channel.queue;
    const AudioClip& clip = *channel.clip;
    // Rounds down to a whole frame before counting channels, so that a stereo stream starts on a
    // left sample: 1.5 seconds at 44,100 Hz is frame 66,150, sample 132,300.
    const auto frame = std::size_t(std::max(position, 0.0f) * float(clip.sampleRate));
    channel.readUpTo = std::min(frame * std::size_t(clip.channels), clip.SampleCount());
}

bool SoundDevice::TopUp(Channel& channel) {
    const ALuint source = channel.source;
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        // OpenAL writes the name of the buffer it releases into the new element.
        alSourceUnqueueBuffers(source, 1, &channel.spare.emplace_back());
    }
    const AudioClip& clip = *channel.clip;
    const auto chunk = std::size_t(queuedSeconds * float(clip.sampleRate)) * clip.channels;
    while (!channel.spare.empty()) {
        // Wraps before reading, so the clip's start is queued right behind its end, without a gap.
        if (channel.readUpTo >= clip.SampleCount() && channel.loops) channel.readUpTo = 0;
        std::vector<std::int16_t> samples;
        try {
            samples = clip.Samples(channel.readUpTo, chunk);
        } catch (const std::exception& fault) {
            Log::Error("The sound {} breaks off: {}", clip.name, fault.what());
            // `samples` is still empty, so the filling ends below, while what is already queued
            // plays on.
            channel.readUpTo = clip.SampleCount();
            channel.loops = false;
        }
        if (samples.empty()) break;
        channel.readUpTo += samples.size();
        const ALuint buffer = channel.spare.back();
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), ALsizei(samples.size() * sizeof(std::int16_t)),
                     clip.sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
        channel.spare.pop_back();
    }
    // False if every buffer is spare, and `Adjust` then does not start a source that has nothing
    // to play.
    return channel.spare.size() < channel.queue.size();
}

}  // namespace engine
