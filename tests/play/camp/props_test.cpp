#include "camp_test.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/ui/passes/overlay_pass.h"
#include "hunt/world/useable.h"

namespace {

using namespace engine;
using namespace hunt;

class PropsTest : public support::CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        OpenAsVeteran();
        // The longest barrel of all, whose muzzle ends farthest ahead of the eyes.
        PackCell(0).Put(content::ItemOf("winchester m70"), 1);
        Pass(1);
    }

    static constexpr const char* allProps[] = {"Tent",     "QuestBoard", "Fire",  "Bench",
                                               "Woodpile", "Truck",      "Crates"};

    static SceneObject& Prop(std::string_view name) { return FindObject("Camp")->GetChild(name); }

    /// Metres from a point to the box that the prop fills, 0 inside it.
    static float ToBox(const SceneObject& prop, Vec3 point) {
        const auto& box = prop.Get<BoxCollider>();
        const Vec3 local = prop.transform.InverseTransformPoint(point) - box.centre;
        return glm::length(glm::max(glm::abs(local) - box.size / 2.0f, Vec3(0)));
    }

    static Vec3 Muzzle() { return Gun().Object().GetChild("muzzle").transform.Position(); }

    /// Walks at the prop's middle from so many degrees round it until he stops. False if there
    /// is no open ground to start from.
    bool WalkInto(const SceneObject& prop, float bearing) {
        const Vec3 middle = prop.transform.TransformPoint(prop.Get<BoxCollider>().centre);
        const Vec3 from = middle + Euler(0, bearing, 0) * Vec3(0, 0, 7);
        const auto ground = Physics::Raycast({from + axis::up * 50.0f, -axis::up});
        if (!ground || ground->collider->Object().tag != "ground") return false;
        Hunter().transform.SetPosition(ground->point);
        Step(3);
        Hold(Key::W);
        for (int frame = 0; frame < 240; ++frame) TurnTowards(middle);
        Release(Key::W);
        Pass(0.5);
        return true;
    }
};

TEST_F(PropsTest, TheHunterStopsShortOfEveryPropWithTheMuzzleOutsideIt) {
    // The bench is below the knee, and is stepped onto.
    for (const char* name : {"Tent", "QuestBoard", "Fire", "Woodpile", "Truck", "Crates"}) {
        for (float bearing = 0; bearing < 360; bearing += 45) {
            SCOPED_TRACE(fmt::format("{} from {} degrees", name, bearing));
            if (!WalkInto(Prop(name), bearing)) continue;
            const Vec3 eyes = Camera::Main()->Object().transform.Position();
            EXPECT_GT(ToBox(Prop(name), eyes), 1) << "His eyes are in it";
            for (const char* other : allProps) {
                EXPECT_GT(ToBox(Prop(other), Muzzle()), 0) << "The muzzle is inside " << other;
            }
        }
    }
}

TEST_F(PropsTest, AUsePromptStandsWholeOnTheScreenWhereverItsPointIsInView) {
    const SceneObject& board = Prop("QuestBoard");
    ASSERT_TRUE(WalkInto(board, EulerAngles(board.transform.Rotation()).y));
    const Vec3 notices = FindObject("Notices")->transform.Position();
    struct Look {
        const char* where;
        Vec2 turn;  ///< Degrees to the right and up, from looking straight at the notices.
    };
    for (const Look& look : {Look{"in the middle", {0, 0}}, Look{"at the bottom edge", {0, 29.5f}},
                             Look{"at the top edge", {0, -27}}, Look{"at the left edge", {45, 0}},
                             Look{"at the right edge", {-45, 0}}}) {
        SCOPED_TRACE(look.where);
        AimAt(notices);
        MoveMouse(look.turn / support::DegreesPerPixel());
        Pass(1);
        const Vec2 point(Camera::Main()->WorldToScreen(notices));
        const Rect screen{{0, 0}, Screen::Size()};
        ASSERT_TRUE(screen.Contains(point)) << "The notices are out of view";
        // The tent's door is in reach too, and has a prompt of its own.
        const auto& stamps = OverlayPass::Current().stamps;
        const auto prompt = std::ranges::min_element(stamps, {}, [&](const OverlayPass::Stamp& s) {
            return glm::distance(s.bounds.Centre(), point);
        });
        ASSERT_NE(prompt, stamps.end());
        EXPECT_LT(glm::distance(prompt->bounds.Centre(), point), prompt->bounds.Size().x);
        EXPECT_GE(prompt->bounds.min.x, 0);
        EXPECT_GE(prompt->bounds.min.y, 0);
        EXPECT_LE(prompt->bounds.max.x, screen.max.x);
        EXPECT_LE(prompt->bounds.max.y, screen.max.y);
    }
}

}  // namespace
