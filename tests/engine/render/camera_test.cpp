/*
 * Checks that Camera turns world points into pixels and back, and that Camera::Main finds only an
 * enabled camera with the main tag.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = support::EngineTest;

TEST_F(CameraTest, RaysAndScreenPointsAgree) {
    Screen::SetSize(200, 100);
    auto& camera = CreateObject("Camera", {5, 1, 0}).Add<Camera>();
    camera.fieldOfView = 90;
    camera.Object().transform.SetRotation(Euler(0, 90, 0));

    // The camera looks along +x with -z to its right. The point is 10 ahead, 10 up and 20 right,
    // so at 90 degrees and aspect 2 it lands in the top right corner.
    EXPECT_LT(glm::distance(camera.WorldToScreen({15, 11, -20}), Vec3(200, 100, 10)), 1e-3f);
    EXPECT_LT(camera.WorldToScreen({0, 1, 0}).z, 0);
    const Vec3 back = camera.WorldToScreen(camera.ScreenRay({30, 80}).PointAt(7));
    EXPECT_LT(glm::distance(Vec2(back), Vec2(30, 80)), 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndEnabled) {
    CreateObject("Other").Add<Camera>();
    auto& camera = CreateObject("Eyes").Add<Camera>();
    camera.Object().tag = Camera::mainTag;
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
