/// Groups of sounds whose levels and pitches the game sets together, by named parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

/// One group of a mixer, which it keeps alive. An empty one changes nothing.
struct AudioGroup {
    std::shared_ptr<AudioMixer> mixer;
    int index = 0;

    explicit operator bool() const { return mixer != nullptr; }
    /// Factors, with those of the groups above it.
    float Gain() const;
    float Pitch() const;
};

/// Made with `std::make_shared`.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float silence = -80;  ///< Decibels.

    struct Group {
        std::string path;            ///< "Master/Sound" lies within "Master".
        std::string levelParameter;  ///< Both optional.
        std::string pitchParameter;
        float level = 0;  ///< Decibels.
        float pitch = 1;  ///< At 0 its sounds stand still.
    };

    explicit AudioMixer(std::vector<Group> groups) : groups(std::move(groups)) {}

    /// The first whose path contains the text, or an empty one.
    AudioGroup FindGroup(std::string_view text);
    /// Both throw for a parameter that no group has.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

private:
    friend struct AudioGroup;

    std::vector<Group> groups;
};

}  // namespace engine
