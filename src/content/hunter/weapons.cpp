/*
 * Turns the entries of data/weapons into records, and the records into templates that build a
 * weapon as a scene object. AllWeapons fills the list on first use, and RegisterWeapons adds a
 * template for each record, whose closure calls BuildWeapon. That puts the model on a child for
 * the hands and gathers settings, eye, bullet camera, sounds and effects in one WeaponController.
 * AddAnimator has to come last, since it reads and changes what the controller was given.
 */
#include "content/hunter/weapons.h"

#include <map>

#include "content/hunter/layers.h"
#include "content/items/catalogue.h"
#include "content/sound/sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/scene/data_node.h"
#include "engine/scene/resources.h"
#include "foundation/views/lifetimes.h"
#include "hunt/weapons/bullet_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/weapon_controller.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;
using Action = WeaponRecord::Action;

// Empty means not read yet.
PerRun<std::vector<WeaponRecord>> weapons;

// Identifiers of the weapon and its ammunition are looked up in the item catalogue, so a name that
// is missing there fails here, at its key in the data, and not when the weapon is built.
WeaponRecord ReadWeapon(const DataNode& entry) {
    const std::map<std::string, Action> actions = {{"bolt", Action::Bolt},
                                                   {"pump", Action::Pump},
                                                   {"self-loading", Action::SelfLoading},
                                                   {"bow", Action::Bow}};
    const auto action = actions.find(entry.Get<std::string>("action"));
    if (action == actions.end()) entry["action"].Fail("must be bolt, pump, self-loading or bow");

    // One range serves three times: as the weapon's own and as the span of both lists. With a
    // range of 300, the first list holds the "head" value from 0 to 300 and the second holds 1
    // over the same span.
    const auto range = entry.Get<float>("range");
    return {.info = std::make_shared<WeaponInfo>(WeaponInfo{ItemNamedBy(entry["id"])->IdItem,
                                                            entry.Get<int>("damage"),
                                                            range,
                                                            {{0, range, entry.Get<float>("head")}},
                                                            {{0, range, 1}}}),
            .model = entry.Get<std::string>("model"),
            .ammunition = ItemNamedBy(entry["ammunition"])->IdItem,
            .action = action->second,
            .hasScope = entry.Get("scope", false),
            .zooms = entry["zooms"].AsList<int>(),
            .kick = entry.Get<float>("kick"),
            .wander = entry.Get<float>("wander")};
}

Clip Sound(const std::string& name) {
    return Resources::Load<AudioClip>("Sounds/" + name);
}

void BuildFlash(SceneObject& flash) {
    flash.Add<ParticleSystem>(
        ParticleStyle{.burst = 10,
                      .lifetime = {0.05f, 0.09f},
                      .speed = {0.5f, 5},
                      .size = {0.08f, 0.2f},
                      .spread = 14,
                      .softness = 0.7f,
                      .color = {{0, Color::Hex(0xffe9a8)}, {1, Color::Hex(0xff7a1e, 0)}},
                      .shading = Shading::Unlit,
                      .blending = Blending::Additive});
    // Must outlast the longest particle, which lives 0.09 s.
    flash.Add<foundation::Cleanup>().TimeBeforeCleanup = 0.2f;
}

/// Large enough to be seen from where the shot was fired.
void BuildPuff(SceneObject& puff) {
    puff.Add<ParticleSystem>(
        ParticleStyle{.burst = 12,
                      .lifetime = {0.5f, 1},
                      .speed = {1, 4},
                      .size = {0.2f, 0.45f},
                      .spread = 30,
                      .acceleration = {0, -2, 0},
                      .drag = 2.5f,
                      .softness = 0.5f,
                      .growth = {{0, 0.4f}, {1, 1.8f}},
                      .color = {{0, Color::Hex(0xd8c7a4, 0.9f)}, {1, Color::Hex(0xd8c7a4, 0)}}});
    // Longer than the 1 s that a particle can last.
    puff.Add<foundation::Cleanup>().TimeBeforeCleanup = 1.2f;
}

// The closure holds its own copy of the model's name, because it runs after this function has
// returned.
ObjectTemplate SpentCase(const std::string& model) {
    return {"Case", [model](SceneObject& spent) {
                spent.layer = layers::bulletproof;
                AddModel(spent, model);
                auto& shape = spent.Add<BoxCollider>();
                shape.size = {0.02f, 0.02f, 0.06f};
                shape.role = Collider::Role::Target;
                auto& body = spent.Add<RigidBody>();
                body.mass = 0.02f;
                body.Kick({0, 1.2f, 0.8f}, {9, 0, 0});
                spent.Add<foundation::Cleanup>().TimeBeforeCleanup = 3;
            }};
}

// Hangs a missile and a second camera on the weapon, both switched off, and hands them to the
// BulletController that it returns.
BulletController& AddBulletCamera(SceneObject& weapon, const WeaponRecord& record) {
    SceneObject& object = weapon.AddChild("Bullet");
    object.layer = 0;
    const bool isBow = record.action == Action::Bow;
    SceneObject& models = object.AddChild("Models");
    SceneObject& missile = models.AddChild("Missile");
    AddModel(missile, isBow ? "weapons/quarrel" : "weapons/bullet");
    // A bullet is shown at six times its model's size, a quarrel at its own.
    missile.transform.SetLocalScale(Vec3(isBow ? 1 : 6));
    models.SetActive(false);

    SceneObject& eye = object.AddChild("Action camera", {0.3f, 0.14f, -0.6f});
    auto& camera = eye.Add<Camera>();
    camera.depth = 2;
    // Sees all layers but the weapon's, so the missile's object is put on layer 0 above.
    camera.layers = ~LayerMask{layers::weapon};
    eye.SetActive(false);

    auto& bullet = object.Add<BulletController>();
    bullet.actionCamera = camera;
    bullet.bulletsContainer = models;
    bullet.bulletSpeed = 80'000;
    bullet.rotateSpeed = 18;
    return bullet;
}

// Call it once gun.audio and chargeNumberCartridges are set: the flag decides whether the states
// for loading round by round are added, and the sounds are shared out here.
void AddAnimator(SceneObject& object, std::shared_ptr<const Model> model, WeaponController& gun) {
    auto& animator = object.Add<Animator>();
    animator.model = std::move(model);
    animator.graph.states = {{"idle", "idle", true},
                             {"none", ""},
                             {"shot", "shot"},
                             {"bolt", "bolt"},
                             {"reload", "reload"}};
    // BuildWeapon sets this flag for pump actions alone, so the other weapons end here with the
    // five states above.
    if (!gun.chargeNumberCartridges) return;

    animator.graph.states.push_back({"reload_one", "reload_one", true});
    animator.graph.states.push_back({"reload_bolt", "reload_bolt"});
    auto& sounds = gun.Object().Add<BennelliReload>();
    // Taken out of the controller, not copied: gun.audio.reload is left null and the sound belongs
    // to BennelliReload, which is called once for each "OnLoopAnimation" event. The bolt's sound
    // stays with both.
    sounds.reload = std::exchange(gun.audio.reload, nullptr);
    sounds.bolt = gun.audio.bolt;
    // The closure refers to gun and sounds, so both must live as long as events can arrive. They
    // sit together on the weapon's object, the parent of the hands.
    animator.clipEvent.Add(gun, [&gun, &sounds](const std::string& event) {
        if (event == "SoundBolt") sounds.SoundBolt();
        if (event != "OnLoopAnimation") return;
        gun.OnLoopAnimation();
        sounds.Reloads();
    });
}

void BuildWeapon(SceneObject& object, const WeaponRecord& record) {
    // Loaded once and used three times: for the meshes, for the place of the sight and for the
    // animator.
    const auto model = Resources::Load<Model>("weapons/" + record.model);
    SceneObject& hands = object.AddChild("Hands");
    AddModel(hands, *model);
    for (MeshRenderer* mesh : hands.FindAllInChildren<MeshRenderer>()) mesh->castsShadow = false;

    auto& gun = object.Add<WeaponController>();
    gun.info = record.info;
    // A self-loader cycles too, by itself, and throws its case at every shot.
    gun.bolt = record.action != Action::Bow;
    gun.chargeNumberCartridges = record.action == Action::Pump;
    gun.scope = record.hasScope;
    gun.ZoomFOVLists = record.zooms;
    gun.MouseSensitive = 1.2f;
    // Scaled by the middle zoom: for 40, 20 and 10 degrees the index is 3 / 2 = 1, which gives
    // 0.015 * 20 = 0.3. With an even count it is the later of the middle two. An empty list makes
    // at() throw, so a weapon without a scope needs a zoom as well.
    gun.MouseSensitiveZoom = 0.015f * float(record.zooms.at(record.zooms.size() / 2));
    gun.noiseX = gun.noiseY = record.wander;
    gun.KickPower = record.kick;
    gun.MaxShotDistance = 600;
    gun.layerMask = ~LayerMask{layers::weapon, layers::bulletproof};
    // Beside the bones and not on one, so that the eye stays put while the weapon kicks.
    const Vec3 sight(model->RestPose(model->FindNode("sight"))[3]);
    // The sight is the translation column of the node's rest matrix, used here as an offset from
    // the weapon's object.
    gun.position.ZoomPos = object.AddChild("Eye", sight);
    gun.Bullet = AddBulletCamera(object, record);

    gun.ammo.ammoItem = ItemOf(record.ammunition);
    // Capacity comes from the item catalogue, not from data/weapons. The cast is to a reference
    // and throws std::bad_cast if the identifier belongs to an item of another kind than "weapon".
    gun.ammo.ammoPack =
        dynamic_cast<const ItemWeapon&>(*ItemOf(record.info->id)).weaponParameters.capacity;

    auto& source = object.Add<AudioSource>();
    source.output = MixerGroup("Weapon");
    // A self-loader's action runs home by itself: the hand's rack is heard only at a reload.
    const Clip bolt =
        record.action == Action::SelfLoading ? nullptr : Sound(record.model + "_bolt");
    // Names follow the model: "rifle" needs Sounds/rifle_shot and Sounds/rifle_reload, and
    // Sounds/rifle_bolt unless it is self-loading. The bow is no exception.
    gun.audio = {source, Sound(record.model + "_shot"), Sound(record.model + "_reload"), bolt,
                 Sound("case_drop")};
    // Has to follow the assignment above, which replaces the whole of gun.audio.
    gun.audio.shellDelay = 0.6f;

    gun.effect.ParticleHit = {"Puff", BuildPuff};
    // A bow has neither flash nor case, so its model can do without the "muzzle" and "ejector"
    // nodes that are looked up here among the children that AddModel gave the hands.
    if (record.action != Action::Bow) {
        gun.effect.particleSystem = {"Flash", BuildFlash};
        gun.effect.muzzleTransform = hands.GetChild("muzzle");
        gun.effect.shell =
            SpentCase(record.action == Action::Pump ? "weapons/shell" : "weapons/case");
        gun.effect.shellTransform = hands.GetChild("ejector");
        const std::map<Action, float> caseFlies = {
            {Action::Bolt, 0.4f}, {Action::Pump, 0.2f}, {Action::SelfLoading, 0}};
        // The map has no entry for a bow, and at() would throw for one; the condition around this
        // block keeps bows out.
        gun.effect.shellTime = caseFlies.at(record.action);
        gun.effect.shellReload = record.action != Action::Pump;
    }
    AddAnimator(hands, model, gun);
}

}  // namespace

const std::vector<WeaponRecord>& AllWeapons() {
    if (!weapons->empty()) return *weapons;
    // Filled apart from the stored list, so that a mistake in a later entry leaves that list empty
    // and the next call reads the data afresh, instead of returning half the weapons.
    std::vector<WeaponRecord> all;
    for (const DataNode& entry : DataNode::Load("data/weapons").Items())
        all.push_back(ReadWeapon(entry));
    return *weapons = std::move(all);
}

void RegisterWeapons() {
    for (const WeaponRecord& record : AllWeapons()) {
        // The closure copies the record, but the copy shares its WeaponInfo with AllWeapons. A
        // change made to that info after registration therefore reaches the weapons built later.
        Resources::AddTemplate("Blueforms/Weapon/" + record.info->id,
                               [record](SceneObject& object) { BuildWeapon(object, record); });
    }
}

}  // namespace content
