#include "engine/render/gl/sky_patches.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct View {
    const char* name;
    float pitch, yaw, roll;  ///< Degrees.
    float mountainHeight;    ///< The sine of the ranges' elevation.
    /// At least these shares of the view are drawn without the mountains, and without the clouds.
    float spareMountains, spareClouds;
};

Mat4 ToDirection(const View& view, glm::ivec2 pixels) {
    const Quat turn = glm::angleAxis(glm::radians(view.yaw), Vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(view.pitch), Vec3(1, 0, 0)) *
                      glm::angleAxis(glm::radians(view.roll), Vec3(0, 0, 1));
    const Mat4 projection =
        glm::perspective(glm::radians(60.0f), float(pixels.x) / float(pixels.y), 0.1f, 1000.0f);
    return glm::inverse(projection * glm::mat4_cast(glm::conjugate(turn)));
}

// Every pixel is drawn by one part only, and by one with the mountains or the clouds wherever the
// sky's shader could show them there: else a patch would cut a peak or a cloud off. The farther
// range's foot hides the clouds.
TEST(SkyPatchesTest, EveryPixelHasOnePartWithAllThatCanShowThere) {
    const glm::ivec2 pixels(330, 190);  // Not whole cells, so the last row and column are cut.
    const std::array views = {
        // With this matrix, a turn to a negative pitch looks up.
        View{"level", 0, 0, 0, 0.28f, 0.2f, 0.2f},
        View{"high mountains", -5, 40, 0, 0.42f, 0.1f, 0.2f},
        View{"looking up", -50, 10, 0, 0.28f, 0.75f, 0},
        View{"looking down", 35, 200, 0, 0.28f, 0.75f, 0.75f},
        View{"rolled", -8, 0, 30, 0.28f, 0.2f, 0.2f},
        View{"no mountains", 0, 0, 0, 0, 1, 0.2f},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        const Mat4 toDirection = ToDirection(view, pixels);
        SkyPatches patches;
        patches.Cut(toDirection, view.mountainHeight, pixels);
        int withoutMountains = 0, withoutClouds = 0, failures = 0;
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x) {
                const Vec2 at = (Vec2(x, y) + 0.5f) / Vec2(pixels) * 2.0f - 1.0f;
                const SkyPatches::Part* drawnBy = nullptr;
                int drawn = 0;
                for (const SkyPatches::Part& part : patches.parts) {
                    for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 6) {
                        const Vec2 low = patches.corners[patches.indices[i]];
                        const Vec2 high = patches.corners[patches.indices[i + 2]];
                        if (at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y) {
                            drawnBy = &part;
                            ++drawn;
                        }
                    }
                }
                const float up = glm::normalize(Vec3(toDirection * Vec4(at, 0, 1))).y;
                const bool needsMountains =
                    up > 0 && up < SkyPatches::mountainsReach * view.mountainHeight;
                const bool isHidden =
                    up > 0 && up < SkyPatches::mountainsHide * view.mountainHeight;
                const bool needsClouds = up > SkyPatches::starsFrom && !isHidden;
                const bool isRight = drawn == 1 && (drawnBy->hasMountains || !needsMountains) &&
                                     (drawnBy->hasClouds || !needsClouds);
                if (!isRight && ++failures <= 3) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " at " << up << " drawn "
                                  << drawn << " times";
                }
                if (drawnBy && !drawnBy->hasMountains) ++withoutMountains;
                if (drawnBy && !drawnBy->hasClouds) ++withoutClouds;
            }
        }
        // The cut is worth its draws only if large parts are spared.
        const float all = float(pixels.x * pixels.y);
        EXPECT_GE(float(withoutMountains), view.spareMountains * all);
        EXPECT_GE(float(withoutClouds), view.spareClouds * all);
    }
}

}  // namespace
}  // namespace engine
