/// The states of one animator as they play and fade. Private to this folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/animation/rig.h"

namespace engine {

class Playback {
public:
    using Parameter = std::function<float(std::string_view name)>;

    /// Throws if the graph names what the model or the objects under `root` lack.
    Playback(std::shared_ptr<const Model> model, const AnimationGraph& graph, SceneObject& root);

    /// Starts a state from its beginning. Throws for an unknown one.
    void Enter(std::string_view state, float fadeSeconds);
    /// Returns the names of the clip events that the current state has passed.
    std::vector<std::string> Advance(float seconds, const Parameter& parameter);
    void Show();

    const std::string& StateName() const { return layers.back().state->name; }
    float Length() const { return layers.back().state->clip.length / layers.back().state->speed; }
    float NormalizedTime() const { return float(layers.back().plays); }

private:
    struct Clip {
        struct Cue {
            float at;  ///< 0..1 of the clip.
            std::string name;
        };

        const Model::Clip* keys = nullptr;
        float length = 1;
        std::vector<Cue> cues;

        /// Adds the cues from one count of plays up to, but not including, another.
        void Pass(double from, double to, bool loops, std::vector<std::string>& names) const;
    };
    struct Gait {
        Clip clip;
        float speed;
    };
    struct State {
        std::string name;
        Clip clip;
        bool loops;
        float speed;
        std::vector<Gait> gaits;
        std::string pace;
    };
    /// A state that is playing, over those that it is fading in from.
    struct Layer {
        const State* state;
        float fadeSeconds;
        float weight;
        double plays = 0;
        double strides = 0;
        std::size_t gait = 0;  ///< It is blended with the one before, or with the state's own clip.
        float gaitWeight = 0;
    };

    Clip BindClip(const std::string& name, SceneObject& root);
    const State& FindState(std::string_view name) const;
    static float ChooseGait(Layer& layer, float pace);
    void Sample(const Layer& layer, Rig::Pose& into);

    std::shared_ptr<const Model> model;
    Rig rig;
    std::vector<State> states;
    std::vector<Layer> layers;  ///< The current state is the last.
    Rig::Pose pose;
    Rig::Pose layerPose;
};

}  // namespace engine
