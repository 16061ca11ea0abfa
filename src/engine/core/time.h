/// The run's clock. Game time follows the time scale; real time does not. Both advance only when
/// the application steps a frame, so the same steps give the same game.
#pragma once

namespace engine {

class Time {
public:
    static constexpr float physicsStep = 0.02f;  ///< Seconds of game time.
    /// After a longer frame the game falls behind real time instead of leaping ahead.
    static constexpr float longestFrame = 0.1f;

    /// Seconds of game time in this frame; inside a physics step, in that step.
    static float Delta();
    /// Seconds of real time in this frame, at most `longestFrame`.
    static float RealDelta();
    /// Seconds of game time since start-up; inside a physics step, up to that step.
    static double Now();
    /// Seconds of real time from start-up to this frame.
    static double RealNow();
    static long Frame();

    static float Scale();
    /// Takes effect with the next frame. A negative scale counts as 0.
    static void SetScale(float scale);

    static bool InPhysicsStep();
    /// How far this frame lies beyond the last physics step, 0..1 of a step: what to blend the
    /// last two steps' poses by, so that they are drawn without judder.
    static float PhysicsBlend();

private:
    friend class Application;

    static void BeginFrame(double realSeconds);
    /// Enters the next physics step that is due, or returns false and leaves the last.
    static bool NextPhysicsStep();
};

}  // namespace engine
