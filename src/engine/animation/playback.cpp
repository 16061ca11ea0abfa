/*
 * Plays an animator's states as a stack of layers, with the current state on top and those it
 * fades in from beneath. The constructor binds the clips and enters the first state, so the stack
 * is never empty afterwards. Advance moves each layer's clocks, which count laps of a clip and not
 * seconds, and Show samples the layers from the bottom up into one pose.
 */
#include "engine/animation/playback.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr float shortestClip = 0.001f;  ///< One with a single key still needs a length.

double Fraction(double value) {
    return value - std::floor(value);
}

}  // namespace

Playback::Playback(std::shared_ptr<const Model> newModel, const AnimationGraph& graph,
                   SceneObject& root)
    : model(std::move(newModel)) {
    if (graph.states.empty()) throw std::invalid_argument("An animator needs a state");
    for (const AnimationGraph::State& state : graph.states) {
        states.push_back(
            {state.name, BindClip(state.clip, root), state.loops, state.speed, {}, state.pace});
        // Starting from 0 makes the first gait's speed positive too. Speeds 2 and 5 pass, while 2
        // and 2 throw; ChooseGait relies on the rising order.
        float slower = 0;
        for (const auto& [clip, speed] : state.gaits) {
            if (speed <= std::exchange(slower, speed)) {
                throw std::invalid_argument(
                    fmt::format("The gait \"{}\" must be faster than the one before", clip));
            }
            states.back().gaits.push_back({BindClip(clip, root), speed});
        }
    }
    for (const AnimationGraph::Transition& transition : graph.transitions) {
        if (!transition.from.empty()) FindState(transition.from);
        FindState(transition.to);
    }
    // Layers keep pointers into `states`, so this must come after the last push_back.
    Enter(states[0].name, 0);
}

void Playback::Enter(std::string_view name, float fadeSeconds) {
    const State& state = FindState(name);
    if (fadeSeconds <= 0) layers.clear();
    // The lowest layer starts at full weight, as nothing lies beneath it to fade from. A weight
    // below 1 therefore comes only with a positive fadeSeconds, by which Advance divides.
    layers.push_back({&state, fadeSeconds, layers.empty() ? 1.0f : 0.0f});
}

std::vector<std::string> Playback::Advance(float seconds, const Parameter& parameter) {
    const Layer before = layers.back();
    for (Layer& layer : layers) {
        const State& state = *layer.state;
        layer.plays += seconds * state.speed / state.clip.length;
        if (!state.gaits.empty())
            layer.strides += seconds * ChooseGait(layer, parameter(state.pace));
        if (layer.weight < 1) layer.weight = Clamp01(layer.weight + seconds / layer.fadeSeconds);
    }
    // Finds the topmost layer at full weight, which hides all below it. Clamp01 ends a fade at
    // exactly 1, so the comparison holds, and the lowest layer guarantees a match. base() lies one
    // past the match, hence the - 1.
    const auto opaque = std::ranges::find(layers.rbegin(), layers.rend(), 1.0f, &Layer::weight);
    layers.erase(layers.begin(), opaque.base() - 1);

    // Of clips that are blended, the stronger one speaks.
    std::vector<std::string> events;
    const Layer& now = layers.back();
    // -1 stands for the state's own clip, which is also the result without gaits, as gaitWeight is
    // then 0. With gait 1 at weight 0.3, gait 0 speaks.
    const int gait = int(now.gait) - (now.gaitWeight < 0.5f ? 1 : 0);
    if (gait < 0) {
        now.state->clip.Pass(before.plays, now.plays, now.state->loops, events);
    } else {
        now.state->gaits[gait].clip.Pass(before.strides, now.strides, true, events);
    }
    return events;
}

void Playback::Show() {
    Sample(layers[0], pose);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        Sample(layers[i], layerPose);
        Rig::Mix(pose, layerPose, layers[i].weight);
    }
    rig.Show(pose);
}

void Playback::Clip::Pass(double from, double to, bool loops,
                          std::vector<std::string>& names) const {
    // A cue at the very end of one lap falls on the beginning of the next.
    const long firstLap = loops ? std::max(long(from) - 1, 0L) : 0;
    // From 1.0 to 1.1 the search starts at lap 0, where a cue at 1 counts as 1.0 and is found. A
    // state that does not loop has lap 0 alone, so its cues come once.
    const long lastLap = loops ? long(to) : 0;
    for (long lap = firstLap; lap <= lastLap; ++lap) {
        for (const Cue& cue : cues) {
            const double at = double(lap) + cue.at;
            if (at >= from && at < to) names.push_back(cue.name);
        }
    }
}

Playback::Clip Playback::BindClip(const std::string& name, SceneObject& root) {
    if (name.empty()) return {};
    if (!model) throw std::invalid_argument("An animator needs a model to take its clips from");
    const auto keys = std::ranges::find(model->clips, name, &Model::Clip::name);
    if (keys == model->clips.end()) {
        throw std::invalid_argument(fmt::format("The model has no clip \"{}\"", name));
    }
    rig.Bind(*model, *keys, root);

    // `keys` points into the model, which the shared `model` keeps alive. Advance divides by the
    // length, so it must stay above 0.
    Clip clip{&*keys, std::max(keys->length, shortestClip)};
    if (keys->extras.empty()) return clip;
    try {
        const auto extras = nlohmann::json::parse(keys->extras);
        if (!extras.contains("events")) return clip;
        for (const auto& event : extras["events"]) {
            clip.cues.push_back({Clamp01(event.at("time").get<float>() / clip.length),
                                 event.at("name").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& fault) {
        throw std::invalid_argument(
            fmt::format("The events of the clip \"{}\" are damaged: {}", name, fault.what()));
    }
    std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::at);
    return clip;
}

const Playback::State& Playback::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) {
        throw std::invalid_argument(fmt::format("The animator has no state \"{}\"", name));
    }
    return *state;
}

/// Returns the strides a second at which the chosen blend covers the ground at that pace.
float Playback::ChooseGait(Layer& layer, float pace) {
    const std::vector<Gait>& gaits = layer.state->gaits;
    layer.gait = 0;
    while (layer.gait + 1 < gaits.size() && pace > gaits[layer.gait].speed) ++layer.gait;
    const Gait& faster = gaits[layer.gait];
    if (layer.gait == 0 && pace <= faster.speed) {
        // Blending with a stand shortens the stride, so the beat stays as it is.
        layer.gaitWeight = InverseLerp(0, faster.speed, pace);
        return 1 / faster.clip.length;
    }
    const Gait& slower = gaits[layer.gait == 0 ? 0 : layer.gait - 1];
    // Speeds 2 and 5 at pace 3 give weight 1/3. With clips of 1 and 0.6 seconds the strides cover
    // 2 and 3, the blend 2.33, so the beat is 3 / 2.33, about 1.29 a second. Above the top speed
    // only the beat quickens.
    layer.gaitWeight = pace >= faster.speed ? 1 : InverseLerp(slower.speed, faster.speed, pace);
    return pace / Lerp(slower.speed * slower.clip.length, faster.speed * faster.clip.length,
                       layer.gaitWeight);
}

void Playback::Sample(const Layer& layer, Rig::Pose& into) {
    const State& state = *layer.state;
    const auto mix = [&](const Clip& clip, double share, float weight) {
        rig.Mix(into, clip.keys, float(share) * clip.length, weight);
    };
    // The slower part goes down first at full weight, replacing `into`, and the faster one is
    // mixed over it. Both gaits read the same `strides`, so they are at the same point of their
    // cycle.
    if (layer.gaitWeight < 1 && layer.gait == 0) {
        mix(state.clip, state.loops ? Fraction(layer.plays) : layer.plays, 1);
    } else if (layer.gaitWeight < 1) {
        mix(state.gaits[layer.gait - 1].clip, Fraction(layer.strides), 1);
    }
    if (layer.gaitWeight > 0) {
        mix(state.gaits[layer.gait].clip, Fraction(layer.strides), layer.gaitWeight);
    }
}

}  // namespace engine
