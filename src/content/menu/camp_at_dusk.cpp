/*
 * Builds the menu's scene around the camp fire and returns its three figures. BuildScenery comes
 * first, as everything else is placed by its layout; the camera follows, because SetDusk takes the
 * sun's bearing from where it looks. Places are given relative to the fire and turned with the
 * camp by NearFire. StandIn later makes a hidden double of a figure in another kind or coat.
 */
#include "content/menu/camp_at_dusk.h"

#include "content/animals/figure.h"
#include "content/sound/sounds.h"
#include "content/sound/soundscape.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "foundation/save/keystash_helper.h"
#include "shell/setup/skins.h"

namespace content {
namespace {

using namespace engine;

// In metres from the fire: to the right, up, and out towards the first clearing.
const Vec3 eyePlace{3.4f, 1.45f, -6.0f};
const Vec3 eyeTarget{-2.2f, 1.2f, 1.5f};
const Vec3 hunterPlace{1.2f, 0, 0.7f};
const Vec3 dogPlace{2.15f, 0, 0.75f};
const Vec3 dronePlace{1.5f, 2.55f, 2.4f};

/// Wanders about the place where it started, by waves that never fall into step.
class Drift : public Component {
public:
    Vec3 reach;      ///< Metres to either side.
    float pace = 1;  ///< Radians a second, roughly.
    // A point in the world to keep facing while drifting; without it the rotation is left alone.
    std::optional<Vec3> lookAt;

private:
    // The place must be set before the component starts, since it becomes the centre of the
    // movement.
    void OnStarted() override { home = Object().transform.Position(); }

    void OnFrame() override {
        phase += pace * Time::Delta();
        // At phase 0 all three sines are 0, so the movement begins at home without a jump. With a
        // pace of 0.16 a swing to the side and back takes 2 pi / 0.16, about 39 s; the one in
        // height is 1.7 times as fast.
        Object().transform.SetPosition(home + reach * glm::sin(phase * Vec3(1, 1.7f, 0.6f)));
        if (lookAt) Object().transform.LookAt(*lookAt);
    }

    Vec3 home;
    float phase = 0;
};

/// Hides its object once the scene has started, so that what the object carries has woken first,
/// and hears from the start what it listens to.
class HiddenOnceAwake : public Component {
    void OnStarted() override { Object().SetActive(false); }
};

/// The skin that was chosen for the last hunt.
std::string CoatOf(std::string_view target) {
    const int chosen = foundation::KeystashHelper::GetInt(
        fmt::format("{}{}", shell::SkinSelector::SELECTED_SKIN, target), -1);
    // Saved numbers count from 0 and coats from 1: 0 gives "skin1" and 2 gives "skin3". The
    // default of -1, or a number above 2, gives "plain".
    return chosen >= 0 && chosen < 3 ? fmt::format("skin{}", chosen + 1) : "plain";
}

// Turns the level part of the place by the camp's yaw, finds the land there and adds the height
// last. The camera's 1.45 m is thus measured from the ground beneath it, not from the fire.
Vec3 NearFire(const GroundScene& scene, Vec3 place) {
    const GroundLayout& layout = scene.ground->layout;
    const Vec3 offset = Euler(0, layout.campYaw, 0) * Flat(place);
    return layout.OnLand(scene.camp.fire.transform.Position() + offset) + axis::up * place.y;
}

// The yaw is in degrees, relative to the camp's own.
SceneObject& Stand(const GroundScene& scene, std::string_view kind, std::string_view coat,
                   Vec3 place, float yaw) {
    SceneObject& spot = CreateObject("Figure", NearFire(scene, place));
    spot.transform.SetRotation(Euler(0, scene.ground->layout.campYaw + yaw, 0));
    AddFigure(spot, kind, coat);
    return spot;
}

SceneObject& AddEyes(const GroundScene& scene) {
    SceneObject& eyes = CreateObject("Camera", NearFire(scene, eyePlace));
    eyes.tag = Camera::mainTag;
    auto& camera = eyes.Add<Camera>();
    camera.fieldOfView = 46;
    camera.farClip = 200;
    eyes.Add<PostProcessing>();
    eyes.Add<AudioListener>();
    auto& drift = eyes.Add<Drift>();
    drift.reach = {0.35f, 0.06f, 0.25f};
    drift.pace = 0.16f;
    drift.lookAt = NearFire(scene, eyeTarget);
    // Drift turns the camera only once frames run, but SetDusk reads its direction straight after
    // this function returns.
    eyes.transform.LookAt(*drift.lookAt);
    return eyes;
}

}  // namespace

void SetDusk(const GroundScene& ground, const Transform& eyes, float sunBearing) {
    const Vec3 ahead = eyes.Forward();
    // 0 degrees along +z and 90 along +x.
    const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
    // The light shines along its object's direction, so half a turn makes it come from ahead. With
    // a heading of 30 and a bearing of 22 it shines towards 232 and comes from 52, which is 22 to
    // the right of the view.
    ground.sun.Object().transform.SetRotation(Euler(9, heading + sunBearing + 180, 0));
    ground.sun.intensity = 0.9f;
    Environment& air = Environment::Current();
    air.fogColor = Color::Hex(0xe0a078);
    air.fogDensity = 0.005f;
    air.dayZenith = Color::Hex(0x39508f);
    air.ambientSky = Color::Hex(0x9a9ccb);
    air.ambientGround = Color::Hex(0xa88470);
    air.ambientIntensity = 0.72f;
}

CampFigures BuildCampAtDusk() {
    const GroundScene scene = BuildScenery("forest");
    SetDusk(scene, AddEyes(scene).transform, 22);
    SceneObject& hunter = Stand(scene, "hunter", "plain", hunterPlace, 205);
    SceneObject& dog = Stand(scene, "dog", CoatOf("Dog"), dogPlace, 205);
    SceneObject& drone = Stand(scene, "drone", CoatOf("Drone"), dronePlace, 170);
    drone.Add<Drift>().reach = {0.2f, 0.08f, 0.2f};
    AddSoundPlayer();
    AddSoundscape(scene);
    return {hunter, dog, drone};
}

SceneObject& StandIn(const SceneObject& figure, std::string_view kind, std::string_view coat) {
    SceneObject& spot = CreateObject("Figure", figure.transform.Position());
    spot.transform.SetRotation(figure.transform.Rotation());
    AddFigure(spot, kind, coat);
    // Copies the reach alone, so the two keep in step as long as the figure has the default pace.
    // The double's centre is where the figure is at this moment: call it before the figure has
    // drifted from its home.
    if (const Drift* drift = figure.Find<Drift>()) spot.Add<Drift>().reach = drift->reach;
    spot.Add<HiddenOnceAwake>();
    return spot;
}

}  // namespace content
