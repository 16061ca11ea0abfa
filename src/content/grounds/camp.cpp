#include "content/grounds/camp.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"

namespace content {
namespace {

using namespace engine;

struct Prop {
    const char* name;
    const char* model;
    Vec2 place;  ///< To the right of the camp's middle, and ahead of it.
    float yaw;
    Vec3 size;             ///< Of the box that is in the way.
    bool isRound = false;  ///< Its footprint is a circle within the box.
};

const Prop props[] = {
    {"Tent", "camp/tent", {-6.2f, 2.0f}, 128, {3.9f, 2.4f, 4.5f}},
    {"QuestBoard", "camp/board", {-7.2f, -2.3f}, 128, {1.8f, 2.2f, 0.3f}},
    {"Fire", "camp/fire", {-1.1f, -1.6f}, 0, {1.6f, 1, 1.6f}, true},
    {"Bench", "camp/bench", {-0.4f, 0.7f}, 14, {2.2f, 0.4f, 0.45f}},
    {"Woodpile", "camp/woodpile", {-2.6f, 3.4f}, 160, {1.05f, 0.7f, 0.9f}},
    {"Truck", "camp/truck", {5.4f, 1.6f}, -14, {2.1f, 1.35f, 5.2f}},
    {"Crates", "camp/crates", {7.6f, -1.0f}, -110, {1.9f, 1, 0.9f}},
};
const Vec2 startPlace{0.2f, -10.2f};
/// Metres that the hunter's body keeps clear of a prop's box, so that his eyes stay out of its
/// boards and canvas and the longest barrel ends short of it.
constexpr float elbowRoom = 1;
/// A prop below the knee, the bench, is stepped onto rather than walked into.
constexpr float kneeHigh = 0.5f;
/// Higher than he jumps, and from below the ground that a slope drops away from a corner.
constexpr float roomTop = 3, roomBottom = -1;
constexpr Color firelight = Color::Hex(0xff9d4a);

Placement InCamp(const GroundLayout& layout, Vec2 place, float yaw) {
    const Vec3 offset = Euler(0, layout.campYaw, 0) * Vec3(place.x, 0, place.y);
    return layout.OnSlope(layout.camp + offset, layout.campYaw + yaw);
}

Bounds BoxOf(const Prop& prop) {
    const Vec3 half = Flat(prop.size) / 2.0f;
    return {-half, half + axis::up * prop.size.y};
}

/// Stops the hunter short of the prop, which stands at the object's origin.
void KeepRoomRound(SceneObject& object, const Prop& prop) {
    if (prop.isRound) {
        // Round, so that the hunter slides past it rather than stand at a face of it.
        auto& collider = object.Add<CapsuleCollider>();
        collider.radius = prop.size.x / 2 + elbowRoom;
        collider.from = axis::up * (roomBottom + collider.radius);
        collider.to = axis::up * (roomTop - collider.radius);
        return;
    }
    const Vec3 half = Flat(prop.size) / 2.0f + Vec3(elbowRoom, 0, elbowRoom);
    const Bounds room{-half + axis::up * roomBottom, half + axis::up * roomTop};
    auto& collider = object.Add<BoxCollider>();
    collider.centre = room.Centre();
    collider.size = room.Size();
}

/// Makes flames and their light waver, by waves that never fall into step.
class Flicker : public Component {
public:
    Ref<SceneObject> flames;
    Ref<Light> light;

private:
    void OnFrame() override {
        const auto wave = [](double rate) { return float(std::sin(Time::Now() * rate)); };
        const float flare = 0.5f * wave(11.3) + 0.3f * wave(17.9) + 0.2f * wave(5.1);
        flames->transform.SetLocalScale({1 - 0.06f * flare, 1 + 0.2f * flare, 1 - 0.06f * flare});
        flames->transform.SetLocalRotation(Euler(4 * wave(6.7), 25 * wave(1.3), 4 * wave(8.9)));
        light->intensity = 1 + 0.12f * flare;
    }
};

Light& AddGlow(SceneObject& object, float range) {
    auto& light = object.Add<Light>();
    light.color = firelight;
    light.range = range;
    return light;
}

void Kindle(SceneObject& fire) {
    SceneObject& heart = fire.AddChild("Heart", axis::up * 0.45f);
    heart.transform.SetLocalRotation(Euler(-90, 0, 0));
    heart.Add<ParticleSystem>(ParticleStyle::Flames());
    heart.Add<ParticleSystem>(ParticleStyle::Embers());
    heart.Add<ParticleSystem>(ParticleStyle::Smoke());

    auto& flicker = fire.Add<Flicker>();
    flicker.flames = fire.GetChild("flames");
    flicker.light = AddGlow(fire.AddChild("Glow", axis::up * 0.9f), 9);
}

}  // namespace

Camp BuildCamp(SceneObject& parent, const GroundLayout& layout) {
    SceneObject& camp = parent.AddChild("Camp");
    SceneObject& clearance = camp.AddChild("Clearance");
    for (const Prop& prop : props) {
        const Placement placement = InCamp(layout, prop.place, prop.yaw);
        SceneObject& object = camp.AddChild(prop.name, placement.position);
        object.transform.SetLocalRotation(placement.rotation);
        AddModel(object, prop.model);
        auto& collider = object.Add<BoxCollider>();
        collider.centre = BoxOf(prop).Centre();
        collider.size = prop.size;
        if (prop.size.y <= kneeHigh) continue;
        SceneObject& room =
            clearance.AddChild(std::string(prop.name) + " room", placement.position);
        room.transform.SetLocalRotation(placement.rotation);
        KeepRoomRound(room, prop);
    }
    Kindle(camp.GetChild("Fire"));
    AddGlow(camp.GetChild("lantern"), 4);
    return {.start = {InCamp(layout, startPlace, 0).position, Euler(0, layout.campYaw, 0)},
            .tent = camp.GetChild("Tent"),
            .questBoard = camp.GetChild("QuestBoard"),
            .fire = camp.GetChild("Fire"),
            .truck = camp.GetChild("Truck"),
            .truckDoor = camp.GetChild("door"),
            .truckBed = camp.GetChild("bed"),
            .safe = camp.GetChild("safe"),
            .clearance = clearance};
}

std::vector<CampObstacle> CampObstacles(const GroundLayout& layout) {
    std::vector<CampObstacle> obstacles;
    for (const Prop& prop : props) {
        obstacles.push_back({BoxOf(prop), InCamp(layout, prop.place, prop.yaw)});
    }
    return obstacles;
}

}  // namespace content
