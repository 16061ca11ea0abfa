/*
 * Keeps background music going by chaining tracks: Play picks a random clip and instantiates a
 * track object, and that track calls OnTrackEnd when it is over, which calls Play again unless
 * CustomMode is set. A change between menu and game scenes stops the current track, whose end then
 * brings one from the other playlist. The music switch is not consulted in Play; with it off, a
 * track still starts but waits in silence.
 */
#include "shell/music/music_player.h"

#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sole_instance.h"
#include "foundation/logging/c_debug.h"
#include "foundation/save/user_settings.h"
#include "hunt/state/n_game_menu.h"
#include "shell/menu/n_menu.h"
#include "shell/music/custom_music_source.h"

namespace shell {
namespace {

using namespace engine;
using foundation::UserSettings;

hunt::Clips ClipsIn(std::string_view folder) {
    hunt::Clips clips;
    for (const std::string& path : Resources::List<AudioClip>(folder)) {
        clips.push_back(Resources::Load<AudioClip>(path));
    }
    return clips;
}

}  // namespace

bool MusicPlayer::Enabled() {
    return UserSettings::MusicEnabled();
}

void MusicPlayer::Play() {
    Debug("Try to Play");
    if (OnEndStop && hunt::NGameMenu::State() == hunt::MenuState::Loss) return Debug("Play return");
    if (current_track) {
        Debug("Stop current track");
        return current_track->Stop();
    }
    if (Playlist().empty()) return Debug("Nothing to play");
    Play(Random::Pick(Playlist()));
}

void MusicPlayer::Play(const hunt::Clip& clip) {
    Debug("Play track: " + clip->name);
    SceneObject& track = Instantiate(TrackBlueform, &Object());
    track.name = clip->name;
    current_track = track.Get<CustomMusicSource>();
    current_track->Clip = clip;
    current_track->MaxVolume = Volume * UserSettings::MusicVolume();
}

void MusicPlayer::OnTrackEnd(CustomMusicSource& track) {
    Debug("Track End Event");
    // Cleared before Play, which would otherwise stop the finished track again instead of choosing
    // a new one.
    if (current_track == track) current_track = nullptr;
    if (!CustomMode) Play();
}

void MusicPlayer::OnCreated() {
    // A duplicate leaves here, before it loads clips or listens for scene changes.
    if (!BecomeSoleInstance(*this, Instance)) return;
    all_music = ClipsIn("Music");
    menu_music = ClipsIn("Music/Menu");
    game_music = ClipsIn("Music/Game");
    mode = MusicMode::Menu;
    Scenes::ActiveSceneChanged().Add(*this, &MusicPlayer::OnSceneChanged);
}

void MusicPlayer::OnStarted() {
    if (!CustomMode && !current_track) Play();
}

void MusicPlayer::OnSceneChanged() {
    if (Scenes::ActiveIndex() == 0) return;
    const MusicMode wanted = NMenu::Instance ? MusicMode::Menu : MusicMode::Game;
    // Play is called only when the mode really changes, so going from one game scene to another
    // leaves the track alone.
    if (std::exchange(mode, wanted) != wanted) Play();
}

const hunt::Clips& MusicPlayer::Playlist() const {
    // If just one of the two lists is empty there is no fallback: its mode gets the empty list and
    // Play starts nothing.
    if (mode == MusicMode::None || (menu_music.empty() && game_music.empty())) return all_music;
    return mode == MusicMode::Menu ? menu_music : game_music;
}

void MusicPlayer::Debug(std::string_view line) const {
    if (DebugMode) foundation::CDebug::Log(fmt::format("MP: {}", line));
}

}  // namespace shell
