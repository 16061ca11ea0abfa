/// Stands an animal on sloping land.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class HeightField;

/// After the animators have run, it tips the body along the slope and bends each leg so that its
/// foot is as high above the land as the clip has it above level ground. Far from the camera only
/// the body is tipped. Its own object gives the place and heading: one that the agent carries
/// along.
class LegGrounding : public Component {
public:
    /// Holds the model, with its origin on the ground. Neither the agent nor a clip may move it.
    Ref<SceneObject> body;
    float bodyLength = 1;       ///< Metres between the fore and hind feet.
    float longestReach = 0.3f;  ///< The most that a foot is raised or lowered.

    /// Three bones under `body`, each above the next. Throws if one is missing.
    void AddLeg(std::string_view upper, std::string_view lower, std::string_view foot);

private:
    friend class Application;

    struct Joint {
        Ref<SceneObject> bone;
        Quat posed;  ///< Its local rotation before it was last bent, and after.
        Quat bent;
    };
    struct Leg {
        std::array<Joint, 3> joints;
        Vec3 footGoal;
    };

    static void AdvanceAll();

    void OnEnabled() override;
    void OnDisabled() override;

    void Ground(bool bendsLegs);
    void Unbend();
    void Tip(const HeightField& land);
    void PlaceFeet(const HeightField& land);
    void Bend(Leg& leg) const;

    std::vector<Leg> legs;
    bool isBent = false;
};

}  // namespace engine
