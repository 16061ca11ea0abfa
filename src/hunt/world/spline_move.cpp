/*
 * Bends a quadratic curve between two points and, while the preview is on, lays a reusable row of
 * spheres along it when the target has moved.
 */
#include "hunt/world/spline_move.h"

#include "engine/scene/scenes.h"

namespace hunt {
namespace {

using namespace engine;

const Vec3 outOfSight{-9999};

}  // namespace

void SplineMove::ShowPreview() {
    if (spheres.empty()) MakeSpheres();
    isPreviewEnabled = true;
}

void SplineMove::HidePreview() {
    isPreviewEnabled = false;
    for (const Ref<SceneObject>& sphere : spheres) sphere->transform.SetPosition(outOfSight);
}

void SplineMove::OnStarted() {
    if (Scenes::ActiveIndex() > 4) SpheresCount = 40;
    if (startPos == Vec3(0)) startPos = Object().transform.Position();
    FollowEnds();
    BuildCurve();
    displayPreview ? MakeSpheres() : HidePreview();
    targetLastPosition = targetPos;
}

void SplineMove::OnFrame() {
    FollowEnds();
    if (targetPos == targetLastPosition) return;
    BuildCurve();
    if (!isPreviewEnabled) return;
    // With 40 spheres the step is 1/40, so the dots run from 0 to 0.975 and the last stops just
    // short of the target.
    const auto wholeTens = float(spheres.size() - spheres.size() % 10);
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        spheres[i]->transform.SetPosition(curve.GetPoint(float(i) / wholeTens));
    }
    targetLastPosition = targetPos;
}

void SplineMove::FollowEnds() {
    if (start) startPos = start->transform.Position();
    if (target) targetPos = target->transform.Position();
}

void SplineMove::BuildCurve() {
    const Vec3 here = Object().transform.Position();
    // The control point is the midpoint raised by half the distance. From a start at the object's
    // place (0,0,0) to (10,0,0) it is (5,5,0), and the curve peaks at 2.5.
    const Vec3 center = (here + targetPos + axis::up * glm::distance(here, targetPos)) / 2.0f;
    curve = {startPos, center, targetPos};
}

void SplineMove::MakeSpheres() {
    // Below ten, the count rounded down to tens would be zero, and OnFrame divides by it.
    if (SpheresCount < 10) return Log::Error("An arc's preview needs at least ten spheres");
    for (int i = 0; i < SpheresCount; ++i)
        spheres.emplace_back(Instantiate(sphereBlueform, outOfSight));
}

}  // namespace hunt
