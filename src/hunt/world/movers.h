/// Components that move a prop, its pieces or its texture, and one that welds a prop together.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hunt {

class VelTweener : public engine::Component {
public:
    engine::Vec3 tweenTo;  ///< A local position.
    float speed = 0;       ///< The distance in a frame.

    void PlayTween(engine::Vec3 from, engine::Vec3 to, float newSpeed);
    void PlayTween(engine::Vec3 to, float newSpeed);

private:
    void OnFrame() override;
};

/// Lets pieces drift apart from when it is enabled.
class VelFraction : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> fraction;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { drifts.clear(); }

    std::vector<engine::Vec3> drifts;  ///< Metres in a frame.
};

class MaterialRotation : public engine::Component {
public:
    float scrollSpeed = 0;  ///< Texture heights a second.

private:
    void OnFrame() override;
};

class WaterSimpleScript : public engine::Component {
public:
    engine::Vec2 offestValue;  ///< Added to the texture's offset in each physics step.

private:
    void OnPhysicsStep() override;
};

/// Combines the meshes below it into its own object's, to be drawn in one call. They keep their
/// world positions as the new mesh's own, so its object belongs at the origin.
class ExampleClass : public engine::Component {
private:
    void OnStarted() override;
};

}  // namespace hunt
