/// Things that move while the player waits. Each works on its own object.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace shell {

/// Turns in steps, ten a second of real time.
class LoadingCircleAnim : public engine::Component {
public:
    engine::Vec3 angle{0, 0, -30};

private:
    void OnEnabled() override { Run(Turn()); }
    void OnDisabled() override { StopRoutines(); }
    engine::Routine Turn();
};

class LoadingIndicator : public engine::Component {
public:
    float speed = 0;  ///< Degrees a second of game time.

private:
    void OnFrame() override { Object().transform.Rotate({0, 0, speed * engine::Time::Delta()}); }
};

/// A ring that turns while it empties and fills. All rates are for a second of game time.
class NURotator : public engine::Component {
public:
    engine::Vec3 SpeedVector;
    float speedFillUp = 0;
    float speedFillDown = 0;

private:
    void OnFrame() override;

    bool value = false;  ///< It is filling.
};

/// Puts one, two, three and no dots behind its text.
class NULoadingLabel : public engine::Component {
public:
    float MaxDots = 3;
    float Interval = 0.33f;  ///< Seconds of game time.

private:
    void OnStarted() override { timer = Interval; }
    void OnFrame() override;

    int dots = 0;
    std::string original_value;
    float timer = 0;
};

class ScrollingUVs : public engine::Component {
public:
    float scrollSpeed = 0.5f;  ///< Texture widths a second.

private:
    void OnFrame() override;
};

}  // namespace shell
