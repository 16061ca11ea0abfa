/// Describes an animator's state machine: what it can play, and when it changes by itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimationGraph {
    /// A clip of one stride, and the metres a second at which its feet keep pace with the ground.
    struct Gait {
        std::string clip;
        float speed = 1;
    };

    struct State {
        std::string name;
        std::string clip;  ///< Empty for the model's rest pose, which lasts a second.
        bool loops = false;
        float speed = 1;
        /// Slowest first. As the parameter named by `pace` rises, they take over from `clip`, in
        /// step with each other and just so fast that the feet do not slide.
        std::vector<Gait> gaits;
        std::string pace;
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Above, Below, Triggered };

        std::string parameter;
        Test test = Test::IsTrue;
        float threshold = 0;
    };

    struct Transition {
        std::string from;  ///< Empty for any other state.
        std::string to;
        std::vector<Condition> when;  ///< All must hold.
        float fade = 0.2f;            ///< Seconds.
        std::optional<float> after;   ///< Not before this normalised time: 1 waits for the end.
    };

    std::vector<State> states;            ///< It begins in the first.
    std::vector<Transition> transitions;  ///< Of those that are due, the first is taken.
};

}  // namespace engine
