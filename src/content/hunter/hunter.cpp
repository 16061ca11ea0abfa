/*
 * Assembles the hunter at the camp's starting place. Controllers sit on the root object; below it
 * are the body and a smoothed child that carries the head, with the eyes and the weapon rig as
 * separate branches. BuildHunter makes each part before the ones that refer to it, and ends with
 * the death control, which collects components added by the earlier steps.
 */
#include "content/hunter/hunter.h"

#include "content/hunter/layers.h"
#include "content/hunter/weapons.h"
#include "content/items/catalogue.h"
#include "content/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"
#include "hunt/display/gates.h"
#include "hunt/player/camera_animation.h"
#include "hunt/player/camera_effects.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/input_controllers.h"
#include "hunt/player/nw.h"
#include "hunt/player/vel_damage.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/world/props.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

/// The head's bob holds the eyes this far above it when he stands still.
constexpr float bobAtRest = 0.3f;
// The head is placed at 1.75 - 0.3 = 1.45, and the bob at rest brings the eyes back up to 1.75.
constexpr float eyeHeight = 1.75f;

Clip Sound(const std::string& name) {
    return Resources::Load<AudioClip>("Sounds/" + name);
}

// Adds a new source at every call. The eyes get two, one for the goggles and one for the death
// cry, so neither clip displaces the other.
AudioSource& AddVoice(SceneObject& object, float volume = 1) {
    auto& source = object.Add<AudioSource>();
    source.output = MixerGroup("Sound");
    source.volume = volume;
    return source;
}

// A key written with just a time, such as {0} or {1.8f}, keeps the default shift and angles, which
// is the pose at rest.
struct NodKey {
    float time;
    Vec3 shift;
    Vec3 angles;
};

Model::Clip NodClip(std::string name, const std::vector<NodKey>& keys) {
    Model::Channel shift{0, Model::Channel::Property::Position};
    Model::Channel turn{0, Model::Channel::Property::Rotation};
    for (const NodKey& key : keys) {
        const Quat rotation = Euler(key.angles);
        shift.times.push_back(key.time);
        // Channel values have four parts, as a rotation needs; a position leaves the fourth at 0.
        shift.values.emplace_back(key.shift, 0);
        turn.values.emplace_back(rotation.x, rotation.y, rotation.z, rotation.w);
    }
    turn.times = shift.times;
    return {std::move(name), keys.back().time, {shift, turn}};
}

/// The camera's two motions: too few keys to be worth a file.
std::shared_ptr<const Model> Nods() {
    auto model = std::make_shared<Model>();
    // The one node is number 0, the target of both channels in NodClip.
    model->nodes = {{"Nod"}};
    // "backpack" ends on a key at rest and so gives the view back as it was. "death" ends lying
    // down, after rolling to 70 and settling at 66.
    model->clips = {
        NodClip("backpack", {{0},
                             {0.4f, {0, -0.6f, 0.3f}, {12, 0, 0}},
                             {0.8f, {0, -0.7f, 0.4f}, {16, 3, 2}},
                             {1.3f, {0, -0.65f, 0.35f}, {14, -3, -2}},
                             {1.8f}}),
        NodClip("death", {{0},
                          {0.3f, {0, -0.2f, 0}, {-8, 0, 10}},
                          {0.75f, {-0.4f, -1.25f, 0}, {-12, 0, 70}},
                          {0.95f, {-0.45f, -1.2f, 0}, {-14, 0, 66}}}),
    };
    return model;
}

void AddTorch(SceneObject& eyes) {
    SceneObject& torch = eyes.AddChild("Torch", {0.2f, -0.2f, 0});
    auto& beam = torch.Add<Light>();
    beam.kind = Light::Kind::Spot;
    beam.color = Color::Hex(0xfff0d0);
    beam.range = 35;
    beam.spotAngle = 55;
    // Dark at first; the light exists from the start, but disabled.
    beam.SetEnabled(false);
    auto& hand = torch.Add<flashlight>();
    hand.minIntensity = 1.4f;
    hand.maxIntensity = 1.7f;
    hand.intesity = 0.6f;
    hand.amplitude = 5;
    hand.lerp = 0.1f;
}

SceneObject& AddEyes(SceneObject& hunter, SceneObject& head) {
    SceneObject& neck = head.AddChild("Neck");
    // The animator sits on the neck and moves "Nod", the child named like the model's node. Its
    // motions thus add to those of the head above and the camera below, without overwriting
    // either.
    SceneObject& eyes = neck.AddChild("Nod").AddChild("FPSCamera");
    eyes.tag = Camera::mainTag;
    // Everything but the weapon's layer, which the camera in AddHands draws alone.
    eyes.Add<Camera>().layers = ~LayerMask{layers::weapon};
    eyes.Add<PostProcessing>();
    eyes.Add<AudioListener>();
    AddTorch(eyes);

    auto& animator = neck.Add<Animator>();
    animator.model = Nods();
    animator.graph.states = {{"backpack", "backpack"}, {"death", "death"}};
    auto& motions = neck.Add<CameraAnimation>();
    motions.animator = animator;
    motions.player = hunter;
    motions.speedMove = 3;
    motions.source = AddVoice(neck);
    motions.clip = Sound("skinning");
    return eyes;
}

/// The weapon has a camera of its own, so that it never pokes into a tree.
Camera& AddHands(SceneObject& hunter, SceneObject& head) {
    // Raised by the resting bob to be level with the eyes. It hangs from the head and not from the
    // neck, so the nods leave it alone.
    SceneObject& rig = head.AddChild("Weapon rig", axis::up * bobAtRest);
    rig.layer = layers::weapon;
    rig.AddChild("NormalWeaponPosition");
    auto& camera = rig.AddChild("WeaponCamera").Add<Camera>();
    // Depth 1 draws this camera after the main one, and keeping the background leaves the world's
    // picture in place under the weapon.
    camera.depth = 1;
    camera.layers = {layers::weapon};
    camera.background = Camera::Background::Keep;
    camera.nearClip = 0.02f;

    auto& holder = hunter.Add<GunHanddle>();
    holder.root = rig.AddChild("Weapons");
    // The ids follow the order of AllWeapons, as do the lists that PerWeapon makes for the
    // display. The catalogue must not be empty, for its front is the first weapon.
    for (const WeaponRecord& weapon : AllWeapons()) holder.guns.push_back(weapon.info->id);
    holder.firstWeapon = ItemOf(AllWeapons().front().info->id);
    holder.firstAmmo = ItemOf(AllWeapons().front().ammunition);
    return camera;
}

CharacterMotor& AddLegs(SceneObject& hunter, SceneObject& body) {
    auto& motor = hunter.Add<CharacterMotor>();
    motor.body = body;
    motor.jumping = {
        .baseHeight = 1.5f, .extraHeight = 0, .perpAmount = 0, .steepPerpAmount = 0.5f};
    motor.sliding.slidingSpeed = 6;
    const Ref<AudioSource> voice = AddVoice(body, 0.6f);
    // The handler owns copies of the voice's reference and the clip, as both locals are gone when
    // he jumps.
    motor.OnJump.Add(motor, [voice, grunt = Sound("hunter_jump")] { voice->PlayOneShot(grunt); });
    return motor;
}

void AddGoggles(SceneObject& hunter, SceneObject& eyes) {
    auto& picture = eyes.Add<NightVisionImageEffect>();
    // The effect is on the camera but disabled, so the picture is plain until it is switched on.
    picture.SetEnabled(false);
    auto& goggles = hunter.Add<NW>();
    goggles.nv = {picture};
    goggles.ase = AddVoice(eyes);
    goggles.clip = Sound("goggles");
}

}  // namespace

SceneObject& BuildHunter(HuntScene& scene) {
    const Placement& start = scene.ground.camp.start;
    SceneObject& hunter = CreateObject("Hunter", start.position);
    hunter.transform.SetRotation(start.rotation);
    hunter.tag = "Player";
    scene.logics.player = hunter;
    scene.ground.fence.SetLayerWithChildren(layers::bulletproof);
    scene.ground.camp.clearance.SetLayerWithChildren(layers::bulletproof);
    // An object of its own, not a child of the hunter, so it stays at the camp when he walks off.
    SceneObject& startPoint = CreateObject("Start", start.position);
    startPoint.transform.SetRotation(start.rotation);
    startPoint.Add<VelStartPoint>();

    SceneObject& smoothed = hunter.AddChild("Smoothed");
    auto& legs = hunter.Add<CharacterController>();
    legs.smoothedChild = smoothed;
    legs.stepHeight = 0.55f;  // A knee-high stride, over a fallen trunk or onto a low rock.
    SceneObject& body = hunter.AddChild("Body");
    body.AddChild("DogPoint", {-2.2f, 0, 3.2f});
    SceneObject& head = smoothed.AddChild("Head", axis::up * (eyeHeight - bobAtRest));
    SceneObject& eyes = AddEyes(hunter, head);

    // Input comes before the view, and the view before the weapon that aims along it.
    auto& keys = hunter.Add<FPSInputController>();
    auto& fingers = hunter.Add<FPSInputMobileController>();
    // Both input controllers exist on any device, with the touch one off. The display hands the
    // pair to SwitchControls on a touch screen.
    fingers.SetEnabled(false);
    auto& view = hunter.Add<FPSController>();
    view.FPSCamera = eyes;
    view.FPSmain = head;
    view.body = body;
    view.delayMouse = 1.6f;
    view.audioWinter = LoadClips("step_ground");
    view.audioWater = LoadClips("step_water");
    AddVoice(hunter, 0.5f);
    hunter.Add<CrossPlatformAutoSensitivity>().FPS = view;
    CharacterMotor& motor = AddLegs(hunter, body);
    Camera& weaponCamera = AddHands(hunter, head);
    AddGoggles(hunter, eyes);

    auto& health = hunter.Add<VelDamage>();
    health.source = AddVoice(eyes);
    health.source->clip = Sound("hunter_death");

    auto& death = CreateObject("Death").Add<VelDeathControll>();
    // The GunHanddle was added by AddHands, so this line has to come after it.
    death.scripts = {keys, fingers, view, motor, weaponCamera, hunter.Get<GunHanddle>()};
    // Other states are ignored. On death the weapons are removed first, and then OnDeath runs.
    VelWeaponEventAggregator::stateEvent->Add(death, [&death](HunterState state) {
        if (state != HunterState::death) return;
        GunHanddle::instance->RemoveWeapons();
        death.OnDeath();
    });
    return hunter;
}

}  // namespace content
