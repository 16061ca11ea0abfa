/// An open meadow with a ring of way-points, a hunter who stands still, and the shipped animals.
#pragma once

#include "content/animals/species.h"
#include "engine/navigation/nav_mesh_build.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/animals/species.h"
#include "hunt/animals/vel_points.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace hunt {

class MeadowTest : public support::EngineTest {
protected:
    using State = VelAnimalsLogic::State;

    void OnRunStarted() override {
        engine::NavPlan plan;
        plan.land = support::AddLand(240, support::Level).field;
        engine::CreateObject("Surface").Add<engine::NavSurface>().mesh =
            engine::NavMeshBuild(plan).Finish();
        auto& points = engine::CreateObject("Way-points").Add<VelPoints>();
        for (int bearing = 0; bearing < 360; bearing += 45) {
            const engine::Vec3 place =
                engine::Euler(0, float(bearing), 0) * engine::Vec3(0, 0, 110);
            points.AddPoint(points.Object().AddChild("Point", place));
        }
        hunter = engine::CreateObject("Hunter");
        hunter->tag = "Player";
    }

    /// So many metres north of the hunter, and side-on to him.
    WildAnimal& Release(std::string_view species, float distance) {
        engine::SceneObject& object = engine::Instantiate(
            content::AnimalTemplate(species), {0, 0, distance}, engine::Euler(0, 90, 0));
        Step();
        return object.Get<WildAnimal>();
    }

    /// From the hunter's eyes at a bone. False if the ray finds no hit zone.
    bool Shoot(const WildAnimal& animal, std::string_view bone) const {
        const engine::Vec3 eyes = hunter->transform.Position() + 1.7f * engine::axis::up;
        const engine::Vec3 aim =
            engine::Normalized(animal.Object().GetChild(bone).transform.Position() - eyes);
        const auto hit = engine::Physics::Raycast({eyes, aim});
        auto* zone = hit ? hit->collider->Object().Find<AS_BulletHiter>() : nullptr;
        if (zone) zone->OnHit(*hit, aim, zone->Object(), rifle);
        return zone != nullptr;
    }

    static void Wound(WildAnimal& animal, float damage) { animal.OnHit({}, {}, damage, false); }

    float DistanceTo(const engine::Component& other) const {
        return glm::distance(other.Object().transform.Position(), hunter->transform.Position());
    }

    engine::Ref<engine::SceneObject> hunter;
    WeaponInfo rifle{"rifle", 50, 300, {{0, 300, 3}}, {{0, 300, 1}}};
};

}  // namespace hunt
