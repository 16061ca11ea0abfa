/*
 * Works out how loud and how fast a group's sounds play by walking the flat list of groups and
 * combining those whose paths enclose it. An `AudioGroup` is a mixer and an index into that list.
 * Parameters write straight into the groups, so the next `Gain` or `Pitch` shows the change.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

// A group is within itself. The check for '/' keeps "Masterful" out of "Master".
bool IsWithin(const AudioMixer::Group& group, const AudioMixer::Group& outer) {
    return group.path.starts_with(outer.path) &&
           (group.path.size() == outer.path.size() || group.path[outer.path.size()] == '/');
}

[[noreturn]] void ThrowUnknown(std::string_view parameter) {
    throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", parameter));
}

}  // namespace

float AudioGroup::Gain() const {
    if (!mixer) return 1;
    float level = 0;
    for (const AudioMixer::Group& group : mixer->groups) {
        if (IsWithin(mixer->groups[index], group)) level += group.level;
    }
    // Decibels add where factors multiply: -6 within -14 gives -20, a factor of 0.1.
    return level <= AudioMixer::silence ? 0 : std::pow(10.0f, level / 20);
}

float AudioGroup::Pitch() const {
    if (!mixer) return 1;
    float pitch = 1;
    for (const AudioMixer::Group& group : mixer->groups) {
        if (IsWithin(mixer->groups[index], group)) pitch *= group.pitch;
    }
    return pitch;
}

AudioGroup AudioMixer::FindGroup(std::string_view text) {
    for (int i = 0; i < int(groups.size()); ++i) {
        if (groups[i].path.find(text) != std::string::npos) return {shared_from_this(), i};
    }
    return {};
}

void AudioMixer::SetParameter(std::string_view name, float value) {
    bool isKnown = false;
    for (Group& group : groups) {
        // No early exit, since several groups may share one parameter and all must follow it.
        if (group.levelParameter == name) group.level = value;
        if (group.pitchParameter == name) group.pitch = value;
        isKnown |= group.levelParameter == name || group.pitchParameter == name;
    }
    if (!isKnown) ThrowUnknown(name);
}

float AudioMixer::Parameter(std::string_view name) const {
    for (const Group& group : groups) {
        if (group.levelParameter == name) return group.level;
        if (group.pitchParameter == name) return group.pitch;
    }
    ThrowUnknown(name);
}

}  // namespace engine
