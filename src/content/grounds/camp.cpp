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
    Vec3 size;  ///< Of the box that is in the way.
};

const Prop props[] = {
    {"Tent", "camp/tent", {-6.2f, 2.0f}, 128, {3.9f, 2.4f, 4.5f}},
    {"QuestBoard", "camp/board", {-7.2f, -2.3f}, 128, {1.8f, 2.2f, 0.3f}},
    {"Fire", "camp/fire", {-1.1f, -1.6f}, 0, {1.6f, 1, 1.6f}},
    {"Bench", "camp/bench", {-0.4f, 0.7f}, 14, {2.2f, 0.4f, 0.45f}},
    {"Woodpile", "camp/woodpile", {-2.6f, 3.4f}, 160, {1.05f, 0.7f, 0.9f}},
    {"Truck", "camp/truck", {5.4f, 1.6f}, -14, {2.1f, 1.35f, 5.2f}},
    {"Crates", "camp/crates", {7.6f, -1.0f}, -110, {1.9f, 1, 0.9f}},
};
const Vec2 startPlace{0.2f, -10.2f};
constexpr Color firelight = Color::Hex(0xff9d4a);

Placement InCamp(const GroundLayout& layout, Vec2 place, float yaw) {
    const Vec3 offset = Euler(0, layout.campYaw, 0) * Vec3(place.x, 0, place.y);
    return layout.OnSlope(layout.camp + offset, layout.campYaw + yaw);
}

Bounds BoxOf(const Prop& prop) {
    const Vec3 half = Flat(prop.size) / 2.0f;
    return {-half, half + axis::up * prop.size.y};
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
    for (const Prop& prop : props) {
        const Placement placement = InCamp(layout, prop.place, prop.yaw);
        SceneObject& object = camp.AddChild(prop.name, placement.position);
        object.transform.SetLocalRotation(placement.rotation);
        AddModel(object, prop.model);
        auto& collider = object.Add<BoxCollider>();
        collider.centre = BoxOf(prop).Centre();
        collider.size = prop.size;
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
            .safe = camp.GetChild("safe")};
}

std::vector<CampObstacle> CampObstacles(const GroundLayout& layout) {
    std::vector<CampObstacle> obstacles;
    for (const Prop& prop : props) {
        obstacles.push_back({BoxOf(prop), InCamp(layout, prop.place, prop.yaw)});
    }
    return obstacles;
}

}  // namespace content
