#include "engine/animation/pose_rate.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

/// Where the view is this many metres high, a deer is about fifteen pixels tall.
constexpr float viewHeightPerFrame = 70;
constexpr int mostFramesPerPose = 4;

}  // namespace

PoseRate::PoseRate() {
    const auto camera = Camera::Main();
    if (!camera) return;
    eye = camera->Object().transform.Position();
    viewHeightPerMetre = 2 * std::tan(glm::radians(camera->fieldOfView / 2));
}

int PoseRate::FramesPerPose(Vec3 position) const {
    const float skipped = glm::distance(eye, position) * viewHeightPerMetre / viewHeightPerFrame;
    return skipped < mostFramesPerPose ? int(skipped) + 1 : mostFramesPerPose;
}

}  // namespace engine
