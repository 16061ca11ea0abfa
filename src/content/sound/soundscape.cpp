#include "content/sound/soundscape.h"

#include "content/sound/sounds.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "shell/music/custom_music_source.h"
#include "shell/music/music_player.h"
#include "shell/music/volume_controll.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

/// Now and then, from somewhere in the trees.
class Birdsong : public Component {
public:
    hunt::Clips calls;

private:
    void OnStarted() override { Run(Sing()); }

    Routine Sing() {
        auto& voice = Object().Get<AudioSource>();
        while (true) {
            co_await GameSeconds(Random::Range(3.0f, 11.0f));
            voice.pitch = Random::Range(0.92f, 1.1f);
            voice.PlayOneShot(Random::Pick(calls), Random::Range(0.3f, 1.0f));
        }
    }
};

AudioSource& Source(SceneObject& object, std::string_view group, float volume) {
    auto& source = object.Add<AudioSource>();
    source.output = MixerGroup(group);
    source.volume = volume;
    return source;
}

AudioSource& Looping(AudioSource& source, std::string_view clip) {
    source.clip = Resources::Load<AudioClip>(clip);
    source.loops = source.playsWhenEnabled = true;
    return source;
}

void BuildTrack(SceneObject& object) {
    Source(object, "Music", 0);
    object.Add<CustomMusicSource>();
}

}  // namespace

void AddSoundscape(SceneObject& campFire) {
    if (!MusicPlayer::Instance) {
        CreateObject("Music player").Add<MusicPlayer>().TrackBlueform = {"Track", BuildTrack};
    }
    SceneObject& root = CreateObject("Soundscape");
    auto& driver = root.Add<VolumeControll>();
    driver.Mixer = Mixer();
    // The wind fades by itself in a pause, so it is not below the driver.
    driver.ambientSource =
        Looping(Source(CreateObject("Wind"), "Ambience", 0.5f), "Sounds/wind_loop");

    SceneObject& birds = root.AddChild("Birds");
    Source(birds, "Ambience", 0.5f);
    birds.Add<Birdsong>().calls = LoadClips("bird");

    SceneObject& embers = root.AddChild("Crackle", campFire.transform.Position());
    AudioSource& crackle = Looping(Source(embers, "Ambience", 0.8f), "Sounds/fire_loop");
    crackle.spatialBlend = 1;
    crackle.minDistance = 3;
    crackle.maxDistance = 40;

    if (FindComponent<hunt::NGameMenu>()) {
        Looping(Source(root.AddChild("Danger music"), "Action", 1), "Ambience/danger");
    }
}

}  // namespace content
