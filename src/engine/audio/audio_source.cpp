/*
 * Turns a source's fields, its mixer group and the listener's place into one `Sounding` a frame,
 * and hands that to the source's voices. `Play` and `PlayOneShot` only create voices; they are
 * first heard at the next `Advance`, which also drops those that are over. Sources and listeners
 * are registered with `Audio` while enabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace engine {
namespace {

float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    // Scales the inverse-distance law so that it reaches 0 at `maxDistance`. With 5 and 500, a
    // distance of 250 gives 0.02 * 1, and 375 gives 0.0133 * 0.5.
    const float fade = InverseLerp(source.maxDistance, source.maxDistance / 2, distance);
    return source.minDistance / distance * fade;
}

Sounding HowItSounds(const AudioSource& source, const Transform* ears) {
    Sounding sounding{.gain = Clamp01(source.volume) * source.output.Gain(),
                      .pitch = std::max(source.pitch * source.output.Pitch(), 0.0f)};
    // Without ears the direction stays at its default, straight ahead.
    if (!ears || source.spatialBlend <= 0) return sounding;

    const Vec3 offset = source.Object().transform.Position() - ears->Position();
    const float distance = glm::length(offset);
    sounding.gain *= Lerp(1, Attenuation(source, distance), source.spatialBlend);
    // What is within arm's reach, like one's own rifle, should not jump from ear to ear.
    const float sidedness = Clamp01(source.spatialBlend) * Clamp01(distance);
    sounding.direction =
        Lerp(axis::forward, ears->InverseTransformDirection(Normalized(offset)), sidedness);
    return sounding;
}

}  // namespace

void AudioListener::OnEnabled() {
    Audio::Listeners().Add(*this);
}

void AudioListener::OnDisabled() {
    Audio::Listeners().Remove(*this);
}

// Defined here because destroying the voices needs the complete `Voice`, which the header only
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    isPaused = false;
    main = clip ? std::make_unique<Voice>(clip, 1.0f) : nullptr;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!IsActiveAndEnabled() || !oneShot) return;
    isPaused = false;
    oneShots.push_back(std::make_unique<Voice>(std::move(oneShot), volumeScale));
}

void AudioSource::Stop() {
    main.reset();
    oneShots.clear();
}

float AudioSource::PlayPosition() const {
    return main ? main->Position() : 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    if (main) main->Seek(seconds);
}

void AudioSource::OnEnabled() {
    Audio::Sources().Add(*this);
    if (playsWhenEnabled) Play();
}

void AudioSource::OnDisabled() {
    Audio::Sources().Remove(*this);
    Stop();
}

void AudioSource::Advance(float seconds, const Transform* ears, bool isAllPaused) {
    if (!main && oneShots.empty()) return;
    Sounding sounding = HowItSounds(*this, ears);
    // Voices are still advanced in a pause: a pitch of 0 halts their clocks and pauses their
    // channels.
    if (isPaused || isAllPaused) sounding.pitch = 0;
    std::erase_if(oneShots, [&](const auto& voice) { return !voice->Advance(seconds, sounding); });
    // Set only after the one-shots have advanced, so that they never loop.
    sounding.loops = loops;
    if (main && !main->Advance(seconds, sounding)) main.reset();
}

}  // namespace engine
