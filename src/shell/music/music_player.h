/// Background music for the whole run: random tracks from the menu's or the game's playlist, one
/// after another. Each track is an object of its own that fades in and out, and then reports back.
#pragma once

#include <string_view>

#include "hunt/sound/sound_player.h"

namespace shell {

class CustomMusicSource;

class MusicPlayer : public engine::Component {
public:
    enum class MusicMode { None, Menu, Game };

    engine::ObjectTemplate TrackBlueform;  ///< Has an audio source and a `CustomMusicSource`.
    bool DebugMode = false;
    bool CustomMode = false;  ///< It starts no track by itself.
    bool OnEndStop = false;   ///< It starts none while the hunt is lost.
    float Volume = 1;

    static inline engine::PerRunRef<MusicPlayer> Instance;

    static bool Enabled();
    static bool IsAvailable() { return Enabled(); }

    /// Fades the current track out, after which the next begins; with none, that begins now.
    void Play();
    /// Starts a track, whatever else is playing.
    void Play(const hunt::Clip& clip);
    void OnTrackEnd(CustomMusicSource& track);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnSceneChanged();
    const hunt::Clips& Playlist() const;
    void Debug(std::string_view line) const;

    hunt::Clips all_music, menu_music, game_music;
    MusicMode mode = MusicMode::None;
    engine::Ref<CustomMusicSource> current_track;
};

}  // namespace shell
