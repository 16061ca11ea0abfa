/*
 * Assembles each weapon with its arms, nodes and clips, and writes it out, followed by the
 * projectiles. The gun is built first, since its points place the nodes and hands; the clips come
 * last, since they read the nodes.
 */
#include "bake/weapons/weapons.h"

#include "bake/weapons/ammunition.h"
#include "bake/weapons/handling.h"
#include "bake/weapons/hands.h"

namespace bake {
namespace {

Model InHands(const Recipe& entry, const Recipe& palette) {
    const Gun gun = BuildGun(entry["design"], palette);
    const Vec3 held = entry["held"].Triple();

    Model model;
    // These six must stay first and in the order of Joint, whose values index the nodes.
    model.Add({.name = "elbows", .bone = true});
    model.Add({.name = "gun", .parent = ElbowJoint, .position = held, .bone = true});
    model.Add({.name = "action", .parent = GunJoint, .bone = true});
    model.Add({.name = "load", .parent = GunJoint, .position = gun.load, .bone = true});
    model.Add({.name = "left_hand", .parent = GunJoint, .position = gun.foreEnd, .bone = true});
    model.Add({.name = "right_hand", .parent = GunJoint, .position = gun.grip, .bone = true});

    model.Add({.name = "muzzle", .parent = GunJoint, .position = gun.muzzle});
    model.Add({.name = "ejector",
               .parent = GunJoint,
               .position = {0.02f, 0.01f, 0.1f},
               .rotation = Euler({-40, 75, 0})});
    // Has no parent, so it stays still while the gun moves, and `held` must be added by hand.
    model.Add({.name = "sight", .position = held + gun.eye});

    // The skin is laid out in the camera's space, matching the bones at rest.
    Mesh mesh = Mesh(gun.mesh).Move(held);
    mesh.Add(LeftArm(held + gun.foreEnd, palette)).Add(RightArm(held + gun.grip, palette));
    model.Add({.name = "weapon", .parts = {{mesh}}, .skinned = true});
    model.clips = Handle(gun, model, entry);
    return model;
}

constexpr Named<Mesh (*)(const Recipe&)> projectiles[] = {
    {"case", SpentCase}, {"shell", Shell}, {"bullet", Bullet}, {"quarrel", Quarrel}};

}  // namespace

void BakeWeapons(const Recipe& recipe, const Output& output) {
    const Recipe palette = recipe["palette"];
    // The design's text is also the output's name, so it should differ between weapons.
    for (const Recipe& entry : recipe["weapons"].Items(1)) {
        (output / entry["design"].Text()).Write(InHands(entry, palette));
    }
    for (const auto& [name, build] : projectiles) {
        (output / name)
            .Write(Model{.nodes = {{.name = std::string(name), .parts = {{build(palette)}}}}});
    }
}

}  // namespace bake
