#include "content/sound/soundscape.h"

#include "content/sound/sounds.h"
#include "engine/scene/resources.h"
#include "hunt/sound/custom_audio_source.h"
#include "shell/music/custom_music_source.h"
#include "shell/music/music_player.h"
#include "shell/music/volume_controll.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

AudioSource& Source(SceneObject& object, std::string_view group, float volume) {
    auto& source = object.Add<AudioSource>();
    source.output = MixerGroup(group);
    source.volume = volume;
    return source;
}

/// A sound of the world, which the hunt's menu holds still while the hunt is paused or lost, and
/// which begins afresh when the hunt goes on. It starts by itself, after `delay` seconds.
hunt::CustomAudioSource& Ambient(AudioSource& source, float delay = 0) {
    auto& keeper = source.Object().Add<hunt::CustomAudioSource>();
    keeper.AutoPlay = true;
    keeper.DelayedStart = delay;
    // The mixer's sound group turns it with the player's volume.
    keeper.ScaleWithSoundVolume = false;
    return keeper;
}

/// Plays on and on, and again as soon as the sound is switched back on.
hunt::CustomAudioSource& Looping(AudioSource& source, std::string_view clip, float delay = 0) {
    source.clip = Resources::Load<AudioClip>(clip);
    source.loops = source.playsWhenEnabled = true;
    return Ambient(source, delay);
}

/// Birds that call now and then, each its own song drawn afresh for every call.
void Birds(SceneObject& root) {
    struct Bird {
        float volume, firstCall, pause;  // Seconds; a call comes every `firstCall + pause`.
    };
    const hunt::Clips calls = LoadClips("bird");
    for (const Bird bird : {Bird{0.5f, 2, 5}, Bird{0.3f, 4.5f, 8}}) {
        auto& song =
            Ambient(Source(root.AddChild("Birds"), "Ambience", bird.volume), bird.firstCall);
        // They are in every tree, so heard alike everywhere.
        song.ForceSpartialBlend = false;
        song.CustomLoop = true;
        song.LoopInterval = bird.pause;
        song.LoopSounds = calls;
    }
}

/// Each lake laps at its shore, a little out of step with the others.
void Water(SceneObject& root, const GroundLayout& layout) {
    float delay = 0;
    for (const auto& [centre, radius] : layout.lakes) {
        const Vec3 surface{centre.x, GroundLayout::waterLevel, centre.z};
        AudioSource& water = Source(root.AddChild("Water", surface), "Ambience", 0.6f);
        water.minDistance = radius;
        water.maxDistance = radius + 60;
        Looping(water, "Sounds/water_loop", delay);
        delay += 1.3f;
    }
}

void BuildTrack(SceneObject& object) {
    Source(object, "Music", 0);
    object.Add<CustomMusicSource>();
}

}  // namespace

void AddSoundscape(const GroundScene& ground) {
    if (!MusicPlayer::Instance) {
        CreateObject("Music player").Add<MusicPlayer>().TrackBlueform = {"Track", BuildTrack};
    }
    SceneObject& root = CreateObject("Soundscape");
    auto& driver = root.Add<VolumeControll>();
    driver.Mixer = Mixer();
    // The wind fades by itself in a pause, so it is not below the driver.
    AudioSource& wind = Source(CreateObject("Wind"), "Ambience", 0.5f);
    Looping(wind, "Sounds/wind_loop").ForceSpartialBlend = false;
    driver.ambientSource = wind;

    Birds(root);
    Water(root, ground.ground->layout);
    SceneObject& embers = root.AddChild("Crackle", ground.camp.fire.transform.Position());
    AudioSource& crackle = Source(embers, "Ambience", 0.8f);
    crackle.minDistance = 3;
    crackle.maxDistance = 40;
    Looping(crackle, "Sounds/fire_loop");

    if (FindComponent<hunt::NGameMenu>()) {
        // Music, which the mixer brings in as an attack begins and takes out as it ends.
        AudioSource& danger = Source(root.AddChild("Danger music"), "Action", 1);
        danger.clip = Resources::Load<AudioClip>("Ambience/danger");
        danger.loops = danger.playsWhenEnabled = true;
    }
}

}  // namespace content
