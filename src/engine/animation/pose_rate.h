/// How often something needs posing, by how large the main camera shows it. Private to this folder.
#pragma once

#include "engine/core/math.h"

namespace engine {

class PoseRate {
public:
    /// Looks at the camera as it is now.
    PoseRate();

    /// 1 for what is near or seen through a scope, and for everything while there is no camera.
    int FramesPerPose(Vec3 position) const;

private:
    Vec3 eye;
    float viewHeightPerMetre = 0;  ///< How much the view takes in, for each metre of distance.
};

}  // namespace engine
