/*
 * Assembles a complete animal on one object from a species. It makes a living body with hit
 * capsules, an agent and an animator, and beside it an inactive ragdoll that can be used for loot.
 * The logic component is added first and holds the references that tie these parts together. Later
 * steps read what earlier ones stored there: hit zones need the living body, carcass use needs the
 * dead one, and a predator's attack state is added to an animator that already exists.
 */
#include "content/animals/animal.h"

#include "content/animals/figure.h"
#include "content/hunt/use_point.h"
#include "content/items/catalogue.h"
#include "content/sound/sounds.h"
#include "content/theme/labels.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "hunt/animals/animal_parts.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/animals/species.h"
#include "hunt/inventory/chest.h"
#include "hunt/inventory/vel_bag_controll.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Metres.
constexpr float earshot = 6;  ///< A bullet that passes nearer than this is heard.
constexpr float carcassReach = 3.5f;
/// A graze counts: the hit zones stand this much proud of the flesh.
constexpr float zoneMargin = 0.03f;

/// A capsule from one bone's origin to another's.
struct Zone {
    std::string bone;
    std::string tip;
    // The radius of the flesh itself; AddCapsule adds the margin.
    float radius;
};

void BuildHitPuff(SceneObject& puff) {
    puff.Add<ParticleSystem>(ParticleStyle{
        .burst = 16,
        .lifetime = {0.35f, 0.7f},
        .speed = {1, 3.5f},
        .size = {0.06f, 0.16f},
        .spread = 180,
        .acceleration = {0, -6, 0},
        .drag = 0.9f,
        .softness = 0.2f,
        .growth = {{0, 1}, {1, 0.3f}},
        .color = {{0, Color::Hex(0xC4281C)}, {1, Color::Hex(0x6E1510, 0.4f)}},
    });
    // The longest particle lives 0.7 seconds, so the puff has faded before its object goes.
    Destroy(puff, 1);
}

void BuildHeadshotPopUp(SceneObject& popUp) {
    Marker(popUp, "skull", 1.2f, palette::amber).Show();
    popUp.Add<lookAt>();
}

// Living and dead bodies share this set-up, so a hit on either gives the same puff and sounds. The
// component is returned so that the head can be given its pop-up as well.
template <class Hiter>
Hiter& AddHiter(SceneObject& bone) {
    auto& hiter = bone.Add<Hiter>();
    hiter.ParticleHit = {"Hit", BuildHitPuff};
    hiter.Sounds = LoadClips("hit_flesh");
    hiter.MG = MixerGroup("Sound");
    return hiter;
}

// The capsule belongs to the bone and is given in the bone's own space, so it follows the
// animation without further work. Its length is measured once, from the pose at the time of the
// call.
SceneObject& AddCapsule(SceneObject& body, const Zone& zone) {
    SceneObject& bone = body.GetChild(zone.bone);
    auto& capsule = bone.Add<CapsuleCollider>();
    capsule.role = Collider::Role::Target;
    capsule.radius = zone.radius + zoneMargin;
    capsule.from = {};
    const Vec3 tip =
        bone.transform.InverseTransformPoint(body.GetChild(zone.tip).transform.Position());
    // The end is drawn back because the round cap reaches beyond it. With a tip at 0.40 m and a
    // radius of 0.10, the end lies at 0.35 and the cap, 0.13 with the margin, reaches 0.48 instead
    // of 0.53.
    capsule.to = MoveTowards(tip, Vec3(0), zone.radius / 2);
    return bone;
}

// Each capsule sits on a bone of its own: three along the trunk, one on each lower leg and one on
// the head. The head is kept out of the list because it takes another kind of hiter.
void AddHitZones(SceneObject& body, const Creature& creature) {
    std::vector<Zone> zones{{"Hips", "Chest", creature.Radius("Hips")},
                            {"Chest", "Neck", creature.Radius("Chest")},
                            {"Neck", "Head", creature.Radius("Head") * 0.9f}};
    for (const std::string limb : limbNames) {
        zones.push_back({limb + "Lower", limb + "Foot", creature.Radius("Limb")});
    }
    for (const Zone& zone : zones) AddHiter<BodyHiter>(AddCapsule(body, zone));
    SceneObject& head = AddCapsule(body, {"Head", "Nose", creature.Radius("Head")});
    AddHiter<HeadHiter>(head).Text = {"Headshot", BuildHeadshotPopUp};
}

SceneObject& AddDeadBody(SceneObject& object, const Creature& creature, const Species& species) {
    SceneObject& body = creature.AddBody(object, "Dead body");
    // The carcass is built along with the animal but starts inactive, so at first only the living
    // body is there.
    body.SetActive(false);
    // A little thinner than the flesh, so that it lies in the grass and not on top of it.
    const auto radius = [&](std::string_view part) { return creature.Radius(part) * 0.8f; };
    std::vector<RagdollLimb> limbs{{"Hips", "Chest", radius("Hips")},
                                   {"Chest", "Neck", radius("Chest"), 12, 8},
                                   {"Neck", "Head", radius("Head"), 45, 15},
                                   {"Head", "Nose", radius("Head"), 30, 20}};
    for (const std::string limb : limbNames) {
        limbs.push_back({limb + "Upper", limb + "Lower", radius("Limb"), species.legSwing, 8});
        // The lower leg is thinned twice, to 0.8 * 0.8 = 0.64 of the flesh: 0.05 m becomes 0.032.
        // It also swings 5 further than the upper leg, so a legSwing of 35 gives 40 here.
        limbs.push_back(
            {limb + "Lower", limb + "Foot", radius("Limb") * 0.8f, species.legSwing + 5, 5});
    }
    // Every limb gets the plain body hiter, the head included, so shooting a carcass in the head
    // brings up no headshot sign.
    for (RigidBody* limb : AddRagdoll(body, limbs, species.kilograms))
        AddHiter<BodyHiter>(limb->Object());
    return body;
}

// The agent is on the animal's root and the animator on the body below it; the controller added
// last is given both.
void AddLegs(WildAnimal& animal, const Creature& creature, const Species& species) {
    auto& agent = animal.Object().Add<NavAgent>();
    agent.speed = species.info->walkSpeed;
    agent.radius = 2 * creature.Radius("Chest");
    agent.acceleration = 12;
    agent.turnSpeed = 240;
    // The agent halts inside the reach of the bite: with a reach of 2 m it stops at 1.6 m, so a
    // predator that has arrived can strike.
    agent.stoppingDistance = species.biteReach * 0.8f;
    animal.agent = agent;

    animal.anim = creature.Animate(*animal.body);
    animal.GQ = creature.Ground(*animal.body);
    animal.animController = animal.Object().Add<VelAnimalsAnimatorController>();
    animal.animController->agent = agent;
    animal.animController->animator = animal.anim;
}

// The trigger sphere has a child object to itself, together with the component that answers to it,
// apart from the target capsules on the bones. The voice is on the root, and its clips are named
// after the id, as in "deer_hurt".
void AddSenses(WildAnimal& animal, const Species& species) {
    SceneObject& hearing = animal.Object().AddChild("Hearing");
    auto& sphere = hearing.Add<SphereCollider>();
    sphere.role = Collider::Role::Trigger;
    sphere.radius = earshot;
    hearing.Add<VelAnimalTrigger>();

    auto& voice = animal.Object().Add<AudioSource>();
    voice.output = MixerGroup("Sound");
    voice.spatialBlend = 1;
    voice.minDistance = 20;
    animal.audio = {voice, LoadClips(species.info->id + "_hurt")};
}

// Needs the animator from AddLegs, whose graph it extends.
void Arm(Predator& predator, const Species& species) {
    // Neither distance is kept in plain metres. Sight is squared and divided by 100, so 60 m
    // becomes 36, while the reach is only squared, so 2 m becomes 4. A new value has to follow the
    // same scale.
    predator.seeDistance = species.sight * species.sight / 100;
    predator.attackDistance = species.biteReach * species.biteReach;
    predator.attackDamage = float(species.info->damage);
    predator.audio.attackClips = LoadClips(species.info->id + "_attack");

    using Test = AnimationGraph::Condition::Test;
    AnimationGraph& graph = predator.anim->graph;
    // "Attack" is added beside the "Move" state that is already there, and one flag of the same
    // name leads both in and out. The transitions are assigned as a whole, so any set earlier
    // would be lost.
    graph.states.push_back({.name = "Attack", .clip = "attack"});
    graph.transitions = {{"Move", "Attack", {{"Attack", Test::IsTrue}}, 0.1f},
                         {"Attack", "Move", {{"Attack", Test::IsFalse}}, 0.25f}};
}

void AddCoats(VelDeer& deer, const Species& species) {
    // Both meshes are stored before the early return, so a deer without coats has them too. The
    // dead body is inactive at this point, and a search that left out inactive objects would miss
    // its mesh.
    deer.deerMesh = deer.body->FindInChildren<MeshRenderer>(Inactive::Include);
    deer.deadbodyMesh = deer.deadbody->FindInChildren<MeshRenderer>(Inactive::Include);
    if (species.coats.empty()) return;
    auto& coats = deer.deerMesh->Object().Add<AnimalMaterial>();
    for (const Color& tint : species.coats) coats.newMat.push_back({.color = tint});
}

/// It is skinned if there is anything to take from it, unless it is a trophy: that is bagged whole.
void AddCarcassUse(WildAnimal& animal, const Species& species) {
    // The sign and the use point hang on the ragdoll's chest, so they go where the body falls and
    // not where the animal stood.
    SceneObject& chest = animal.deadbody->GetChild("Chest");
    Marker(chest, "paw", 1.2f);
    animal.trophySetting = {"Trophy" + species.name, "taken", IconSprite("trophy"),
                            IconSprite("arrow")};

    Useable& use = UsePoint(chest, carcassReach);
    // Off from the start, since the animal is alive; the chest component holds a reference to it.
    use.SetEnabled(false);

    auto& loot = animal.Object().Add<Chest>();
    loot.useable = use;
    loot.animal = animal;
    for (const Species::Loot& row : species.loot) {
        // The data gives both ends inclusively, while MaxCount is one past the largest: [1, 3] is
        // stored as 1 and 4, so that 3 can still come up.
        loot.ItemKey.push_back(
            {.item = ItemOf(row.item), .MinCount = row.least, .MaxCount = row.most + 1});
    }
    // Whether it is a trophy is looked up at the moment of use, because it is not known while the
    // animal is being built. With loot and no trophy the items are taken; a trophy, or an animal
    // without loot, goes into the backpack. If there is no bag, that second case does nothing.
    use.onUse.Add(loot, [&loot] {
        if (!loot.animal->trophy && !loot.ItemKey.empty()) {
            loot.AddItem();
        } else if (VelBagControll::instance) {
            VelBagControll::instance->AddToBackpack(*loot.animal);
        }
    });
}

}  // namespace

// The order matters: the logic comes first, then both bodies, then the parts that refer to them.
// Health and walking speed are copied from the shared record here, so later changes to the record
// do not reach these two fields of an animal already built.
void BuildAnimal(SceneObject& object, const Species& species) {
    const Creature creature(species.info->id, "plain");
    WildAnimal& animal = species.addLogic(object);
    animal.key = species.info->id;
    animal.info = species.info;
    animal.mobileHealth = float(species.info->health);
    animal.mobileSpeedRun = species.runSpeed;
    animal.SpeedWalk = species.info->walkSpeed;
    animal.body = creature.AddBody(object, "Body");
    animal.deadbody = AddDeadBody(object, creature, species);

    AddHitZones(*animal.body, creature);
    AddLegs(animal, creature, species);
    AddSenses(animal, species);
    AddCarcassUse(animal, species);
    // Decided by the logic component that was added and not by the species' name, so every kind of
    // predator is armed here. It must come after AddLegs, which sets the animator.
    if (auto* predator = object.Find<Predator>()) Arm(*predator, species);
    if (auto* deer = object.Find<VelDeer>()) AddCoats(*deer, species);
}

}  // namespace content
