/*
 * Lays out the preview spheres of an arc to a target 40 m ahead, and checks where they stand and
 * that too small a number is refused.
 */
#include "hunt/world/spline_move.h"

#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;

class SplineMoveTest : public support::EngineTest {
protected:
    /// Those of an arc whose end has just moved to 40 m ahead.
    std::vector<SceneObject*> Spheres(int count) {
        auto& arc = Spawn<SplineMove>([count](SplineMove& made) {
            made.SpheresCount = count;
            made.sphereBlueform = {"Sphere", [](SceneObject& sphere) { sphere.tag = "sphere"; }};
            made.displayPreview = made.isPreviewEnabled = true;
        });
        Step();
        // The target moves only after a first step, so the arc has to follow a change made while
        // it runs.
        arc.targetPos = {0, 0, 40};
        Step();
        return FindObjectsWithTag("sphere");
    }
};

TEST_F(SplineMoveTest, SpheresArchTowardsTheTargetAndStopShortOfIt) {
    const std::vector<SceneObject*> spheres = Spheres(40);
    ASSERT_EQ(spheres.size(), 40u);
    // Sphere 20 of 40 is halfway, at z = 20 and 10 high; the last is 39/40 along, at z = 39.
    EXPECT_EQ(spheres[20]->transform.Position(), Vec3(0, 10, 20));
    EXPECT_NEAR(spheres.back()->transform.Position().z, 39, 1e-3f);
}

TEST_F(SplineMoveTest, FewerThanTenSpheresAreAnErrorAndNoPreview) {
    ExpectError("at least ten spheres");
    EXPECT_TRUE(Spheres(9).empty());
}

}  // namespace
}  // namespace hunt
