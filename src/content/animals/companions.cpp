/*
 * Builds the hunter's two companions and wires each to a button among the scene's commands. Both
 * are placed relative to the camp's start, move by an agent and carry a positional voice. The dog
 * changes its look by switching on another mesh over the same skeleton, the drone by exchanging a
 * material. The dog's button hands its work to a ready-made interface component, while the drone's
 * uses a small command component defined here, which reads the drone's state.
 */
#include "content/animals/companions.h"

#include "content/animals/figure.h"
#include "content/sound/sounds.h"
#include "content/theme/theme.h"
#include "engine/render/mesh_renderer.h"
#include "hunt/animals/animal_parts.h"
#include "hunt/companions/drone_controller.h"
#include "hunt/companions/vel_dog_controll.h"
#include "shell/setup/skins.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Both the coats' names under the models and the order of the skins in each changer's list, so the
// order must stay the same for an index to mean the same skin.
constexpr const char* skinNames[] = {"skin1", "skin2", "skin3"};

/// A skin has the shape of the body that it covers, so only one of them is drawn.
class Cover : public Component {
public:
    Ref<MeshRenderer> covered;

private:
    // When one skin replaces another, the old one must go off before the new one comes on. The
    // other way round, the old one's OnDisabled would bring the plain mesh back under the new
    // skin.
    void OnEnabled() override { covered->SetEnabled(false); }
    void OnDisabled() override { covered->SetEnabled(true); }
};

/// The drone's button: it sends the drone out or calls it back, and is lit while it is out.
class DroneCommand : public Component {
public:
    Ref<DroneController> drone;
    Ref<Image> icon;

    // Any state other than Normal counts as out, so a press in the middle of a search calls the
    // drone back.
    void Switch() { IsOut() ? drone->OnNormal() : drone->OnSearch(); }

private:
    bool IsOut() const { return drone->state != DroneController::State::Normal; }
    // The colour follows the drone's state on each frame instead of the click, so it stays right
    // whatever changed that state.
    void OnFrame() override { icon->color = IsOut() ? palette::amber : palette::cream; }
};

// The offset is in the hunter's own frame and turns with the start. If the start faces the
// opposite way, {2, 0, 5} is added as {-2, 0, -5}. The point is then put on the land, as the
// ground may rise or fall on the way.
SceneObject& CreateBesideHunter(const HuntScene& scene, std::string name, Vec3 offset) {
    const Placement& start = scene.ground.camp.start;
    const Vec3 place = scene.ground.ground->layout.OnLand(start.position + start.rotation * offset);
    SceneObject& object = CreateObject(std::move(name), place);
    object.transform.SetRotation(start.rotation);
    return object;
}

AudioSource& AddVoice(SceneObject& object, float minDistance) {
    auto& voice = object.Add<AudioSource>();
    voice.output = MixerGroup("Sound");
    voice.spatialBlend = 1;
    voice.minDistance = minDistance;
    return voice;
}

// "Search" is a second moving state in which the clip "search" takes the place of the trot, so the
// dog still idles, walks and runs by its speed while it looks about. Each transition waits for a
// flag of its own.
Animator& AnimateDog(const Creature& creature, SceneObject& body) {
    using Test = AnimationGraph::Condition::Test;
    Animator& animator = creature.Animate(body);
    animator.graph.states.push_back(creature.Moving("Search", "search"));
    animator.graph.states.push_back({.name = "Bay", .clip = "bay", .loops = true});
    animator.graph.transitions = {{"", "Move", {{"Normal", Test::IsTrue}}},
                                  {"", "Search", {{"Search", Test::IsTrue}}},
                                  {"", "Bay", {{"Attack", Test::IsTrue}}}};
    return animator;
}

std::vector<Ref<SceneObject>> AddDogSkins(SceneObject& body) {
    // Looked up before any skin is added, so that it can only be the body's own mesh.
    MeshRenderer& own = *body.FindInChildren<MeshRenderer>();
    std::vector<Ref<SceneObject>> skins;
    for (const std::string name : skinNames) {
        SceneObject& skin = body.AddChild(name);
        // Switched off before it gets its components. Otherwise Cover would be enabled as it is
        // added, before it knows the mesh that it covers.
        skin.SetActive(false);
        auto& renderer = skin.Add<MeshRenderer>();
        renderer.levels = MeshNodeOf("dog", name).levels;
        renderer.detail = own.detail;
        // The skins share the bones of the plain mesh, so the one animator moves whichever of them
        // is shown.
        renderer.skin = own.skin;
        renderer.bones = own.bones;
        skin.Add<Cover>().covered = own;
        skins.emplace_back(skin);
    }
    return skins;
}

void AddDogButton(HuntScene& scene, VelDogControll& dog) {
    // The cap only shows the key, unlike the drone's button, which is given a working shortcut.
    Button& button = WithKeyCap(IconButton(scene.commands, "dog"), Key::Q);
    auto& face = button.Object().Add<VelDogInterfaceControll>();
    face.DC = dog;
    face.button = button;
    face.dogImage = button.Object().GetChild("Icon").Get<Image>();
    face.InactiveButton = IconSprite("dog");
    face.ActiveButton = IconSprite("dog_searching");
}

}  // namespace

void BuildDog(HuntScene& scene) {
    SceneObject& object = CreateBesideHunter(scene, "Dog", {-2.2f, 0, 3.2f});
    const Creature creature("dog", "plain");
    SceneObject& body = creature.AddBody(object, "Body");
    creature.Ground(body);
    object.Add<shell::SkinGoChanger>().skins = AddDogSkins(body);

    auto& agent = object.Add<NavAgent>();
    agent.radius = 0.3f;
    agent.stoppingDistance = 0.8f;
    auto& legs = object.Add<VelAnimalsAnimatorController>();
    legs.agent = agent;
    // The animator is made here and then shared: the controller and the dog's logic below both
    // refer to this one.
    legs.animator = AnimateDog(creature, body);

    auto& dog = object.Add<VelDogControll>();
    dog.agent = agent;
    dog.anim = legs.animator;
    // A point fixed to the truck, 2.2 m to its side, so that the dog is sent beside it and not
    // into it.
    dog.carTransform = scene.ground.camp.truck.AddChild("Dog's place", {2.2f, 0, 0});
    dog.normalSpeed = 7;
    dog.searchSpeed = 5;
    // The scale is squared metres over a hundred: 30 * 30 / 100 = 9. Doubling the number therefore
    // does not double the distance.
    dog.waitDistance = 9;    // It waits at 30 m, and gives up at 42.
    dog.attackDistance = 9;  // 30 m, which leaves the hunter behind it out of sight.
    Marker(object, "dog", 1.6f, palette::amber);
    AddVoice(object, 10);
    object.Add<DogSound>().clip = LoadClips("dog_bark");
    AddDogButton(scene, dog);
}

void BuildDrone(HuntScene& scene) {
    SceneObject& object = CreateBesideHunter(scene, "Drone", {2, 0, 5});
    SceneObject& mesh = AddFigure(object, "drone").FindInChildren<MeshRenderer>()->Object();
    // The drone's skins differ only in paint, so the changer sits on the object with the mesh and
    // gets just the first material of each coat.
    auto& paint = mesh.Add<shell::SkinMaterialChanger>();
    for (const char* name : skinNames)
        paint.skins.push_back(MeshNodeOf("drone", name).materials[0]);

    auto& agent = object.Add<NavAgent>();
    agent.radius = 0;
    agent.turnSpeed = 120;
    agent.stoppingDistance = 5;

    auto& drone = object.Add<DroneController>();
    drone.agent = agent;
    drone.hud = Marker(object, "drone", 0, palette::amber);
    drone.followSpeed = 4;
    drone.baseSpeed = 12;
    drone.valueChangeSpeed = 4;
    // All three heights start equal, so the drone hangs at its normal height from the first frame
    // and does not drift there.
    drone.currentOffset = agent.baseOffset = drone.normalBaseOffset = 7;
    drone.searchBaseOffset = 16;
    drone.offsetChangeSpeed = 4;
    drone.followPlayerDistance = 14;
    drone.showSignalDistance = 22;

    AudioSource& hum = AddVoice(object, 3);
    const Clips loops = LoadClips("drone_loop");
    // With no clips the source is left without one, as there is no first element to take from an
    // empty list.
    if (!loops.empty()) hum.clip = loops.front();
    hum.volume = 0.25f;
    hum.loops = hum.playsWhenEnabled = true;

    Button& button = WithShortcut(IconButton(scene.commands, "drone"), Key::G);
    auto& command = button.Object().Add<DroneCommand>();
    command.drone = drone;
    command.icon = button.Object().GetChild("Icon").Get<Image>();
    button.clicked.Add(command, &DroneCommand::Switch);
}

}  // namespace content
