/// The countdown of the offer windows, and the texts that show it.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/dates.h"
#include "engine/ui/text.h"

namespace foundation {

/// Counts seconds of real time while it is enabled. A tick comes at the start of its second, so
/// the first comes at once, and shows one less than `startValue`.
class Timer : public engine::Component {
public:
    int startValue = 0;  ///< Seconds.
    engine::Event<> OnFiveSecondsLeft;
    engine::Event<engine::TimeSpan> OnTick;  ///< With the remaining time.

private:
    static constexpr float TICK = 1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine CountDown();

    int tempValue = 0;  ///< Seconds that remain.
    engine::RoutineHandle counting;
};

class AbstractTimerView : public engine::Component {
public:
    engine::Ref<Timer> timer;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void View(engine::TimeSpan timeSpan) = 0;
};

/// Minutes and seconds; hours are not shown.
class TimerView : public AbstractTimerView {
public:
    engine::Ref<engine::Text> view;

private:
    static constexpr std::string_view TIMER = "{0}:{1}";

    void View(engine::TimeSpan timeSpan) override;
};

class FormatedTimerView : public AbstractTimerView {
public:
    engine::Ref<engine::Text> view;
    std::string format;  ///< For `engine::FormatTimeSpan`.

private:
    void View(engine::TimeSpan timeSpan) override;
};

}  // namespace foundation
