/// A view of the scene that fills the screen, looking along its object's forward axis.
#pragma once

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

class Camera : public Listed<Camera> {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    enum class Background {
        Sky,
        Color,
        /// Clears depth only, so that a weapon is drawn over the world and never pokes into it.
        Keep,
    };

    float fieldOfView = 60;  ///< Degrees from the bottom of the screen to its top.
    float nearClip = 0.1f;
    float farClip = 400;  ///< Things sink into the haze before they get this far.
    int depth = 0;        ///< Cameras draw in rising order.
    LayerMask layers = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor = colors::black;
    /// The part of the view that is drawn, from (0, 0) at the lower left to (1, 1): for a view that
    /// something opaque covers all round, such as a scope's blackness. Nothing is drawn outside
    /// it, and nothing that would show only there is sent to be drawn.
    Rect shownArea = wholeView;
    static inline const Rect wholeView{{0, 0}, {1, 1}};

    /// The first enabled camera on an object tagged `mainTag`, or null.
    static Camera* Main();

    /// From the camera's position. The viewport runs from (0, 0) at the lower left to (1, 1).
    Ray ViewportRay(Vec2 viewportPoint) const;
    Ray ScreenRay(Vec2 pixel) const;
    /// z is the distance along the forward axis. Behind the camera it is negative, and x and y are
    /// mirrored through the middle of the view.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

private:
    /// Half the view's width and height, one metre ahead.
    Vec2 HalfExtent() const;
};

}  // namespace engine
