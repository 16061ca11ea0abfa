/// What the player trades between looks and speed. Changes show in the next frame.
#pragma once

#include "engine/core/per_run.h"

namespace engine {

enum class Shadows { Off, Hard, Soft };
enum class ShadowResolution { Low, Medium };

struct Quality {
    static constexpr int highestLevel = 3;

    static Quality& Current() {
        static PerRun<Quality> current;
        return *current;
    }

    int level = highestLevel;  ///< From 0: how long things keep their detail as they recede.
    int textureLimit = 0;  ///< How often the scene's textures are halved; never the interface's.
    int antiAliasing = 0;  ///< Samples to a pixel, or 0 for none.
    int verticalSyncCount = 0;
    Shadows shadows = Shadows::Soft;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// The share of grass, leaves and flowers that is drawn. Below 1 the ground looks barer, but
    /// these are the most numerous copies of all.
    float groundCover = 1;
};

}  // namespace engine
