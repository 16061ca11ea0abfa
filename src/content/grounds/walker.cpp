/*
 * Lets someone walk round a ground without a hunter. `BuildWalker` makes the body, the camera and
 * a `Stroll`, and must hand the `Stroll` its body and eyes before it runs. Looking is handled
 * every frame and walking in every physics step.
 */
#include "content/grounds/walker.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"

namespace content {
namespace {

using namespace engine;

constexpr float eyeHeight = 1.7f;
constexpr float walkingSpeed = 4.5f;
constexpr float runningSpeed = 12;
constexpr float degreesPerMouseUnit = 1.2f;
constexpr float steepestLook = 85;

// Yaw turns the whole object, so walking follows the view. Pitch turns only the eyes, so looking
// down doesn't steer the walk into the ground.
class Stroll : public Component {
public:
    Ref<CharacterController> body;
    Ref<SceneObject> eyes;

private:
    void OnStarted() override { Input::SetCursorLocked(true); }

    void OnFrame() override {
        if (Input::WasPressed(Key::Escape)) Input::SetCursorLocked(false);
        if (Input::WasPressed(Key::MouseLeft)) Input::SetCursorLocked(true);
        // A free cursor stops the looking, though not the walking.
        if (!Input::IsCursorLocked()) return;
        Object().transform.Rotate({0, Input::Axis("Mouse X") * degreesPerMouseUnit, 0});
        pitch -= Input::Axis("Mouse Y") * degreesPerMouseUnit;
        // Stops short of straight up or down, so the view can't tip over backwards.
        pitch = std::clamp(pitch, -steepestLook, steepestLook);
        eyes->transform.SetLocalRotation(Euler(pitch, 0, 0));
    }

    void OnPhysicsStep() override {
        // Two keys at once give a length of about 1.41, which is cut to 1 so that diagonals are no
        // faster.
        const Vec3 wish =
            ClampMagnitude({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")}, 1);
        const float speed = Input::IsHeld(Key::LeftShift) ? runningSpeed : walkingSpeed;
        // A downward speed. On the ground it starts again from zero but still gains one step of
        // gravity, so the body keeps being pressed down.
        fall = (body->IsGrounded() ? 0 : fall) + Physics::gravity * Time::physicsStep;
        const Vec3 velocity = Object().transform.TransformDirection(wish) * speed - axis::up * fall;
        body->Move(velocity * Time::physicsStep);
    }

    float pitch = 0;
    float fall = 0;  ///< Metres a second.
};

}  // namespace

SceneObject& BuildWalker(const Placement& start) {
    SceneObject& walker = CreateObject("Walker", start.position);
    walker.transform.SetRotation(start.rotation);
    SceneObject& smoothed = walker.AddChild("Smoothed");
    SceneObject& eyes = smoothed.AddChild("Eyes", axis::up * eyeHeight);
    eyes.tag = Camera::mainTag;
    eyes.Add<Camera>();
    eyes.Add<PostProcessing>().profile = std::make_shared<PostProfile>();

    auto& body = walker.Add<CharacterController>();
    body.smoothedChild = smoothed;
    auto& stroll = walker.Add<Stroll>();
    stroll.body = body;
    stroll.eyes = eyes;
    return walker;
}

}  // namespace content
