/// Components that ease a position, an alpha or a colour between two values. They count real
/// time, so menus move while the game stands still.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Plays while it is enabled. One that plays once disables itself at the end, and skips there if
/// its object is switched off on the way. One that repeats goes back to its start when disabled.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 0.25f;  ///< Seconds from one value to the other.
    Style style = Style::Once;

    /// Both go on from where it is.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Stops it at `from`.
    void ResetToStart();

private:
    /// `share` is 0 at `from` and 1 at `to`.
    virtual void Show(float share) = 0;

    void OnEnabled() override { MoveTo(progress); }
    void OnFrame() override;
    void OnDisabled() override;
    void Play(float newHeading);
    void MoveTo(float newProgress);
    float Goal() const { return heading > 0 ? 1 : 0; }

    float progress = 0;
    float heading = 1;
};

/// Slides its widget's offset.
class PositionTween : public Tween {
public:
    Vec2 from;
    Vec2 to;

private:
    void Show(float share) override;
};

/// Fades its object's `FadeGroup` or, without one, its graphic.
class AlphaTween : public Tween {
public:
    float from = 0;
    float to = 1;

private:
    void Show(float share) override;
};

/// Recolours its object's graphic.
class ColorTween : public Tween {
public:
    Color from;
    Color to;

private:
    void Show(float share) override;
};

}  // namespace engine
