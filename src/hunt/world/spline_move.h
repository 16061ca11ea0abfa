/// A dotted arc from one place to another, such as the flight of something thrown.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hunt {

struct Bezier3 {
    engine::Vec3 a, b, c;

    engine::Vec3 GetPoint(float t) const {
        return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    }
};

class SplineMove : public engine::Component {
public:
    /// Each end follows its object, if it has one.
    engine::Ref<engine::SceneObject> start, target;
    engine::Vec3 startPos, targetPos;
    int SpheresCount = 0;  ///< At least ten.
    engine::ObjectTemplate sphereBlueform;
    bool displayPreview = false;
    bool isPreviewEnabled = false;

    /// The dots take their places when the target next moves.
    void ShowPreview();
    void HidePreview();

private:
    void OnStarted() override;
    void OnFrame() override;
    void FollowEnds();
    void BuildCurve();
    void MakeSpheres();

    Bezier3 curve;
    engine::Vec3 targetLastPosition;
    std::vector<engine::Ref<engine::SceneObject>> spheres;
};

}  // namespace hunt
