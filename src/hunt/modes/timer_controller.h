/// A scene's countdown in seconds of game time, and its views.
#pragma once

#include "engine/platform/dates.h"
#include "engine/scene/component.h"

namespace hunt {

struct TargetTime {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};

/// Shows every second from the target down to 0, and ends a second after that.
class TimerController : public engine::Component {
public:
    TargetTime targetTime;
    engine::Event<> onTimerStarted;
    engine::Event<engine::TimeSpan> onTimerChanged;  ///< With the remaining time.
    engine::Event<> onTimerEnded;

    engine::TimeSpan StartTimeSpan() const;
    double StartSeconds() const { return engine::SecondsOf(StartTimeSpan()); }

private:
    void OnStarted() override { Run(CountDown()); }
    engine::Routine CountDown();
};

/// Finds the scene's timer when it starts, and draws on the text or image of its own object.
class AbstractViewTimer : public engine::Component {
protected:
    engine::Ref<TimerController> controller;

private:
    void OnStarted() override;
    virtual void OnStartedTimerView() = 0;
    virtual void OnChangedTimerView(engine::TimeSpan timeSpan) = 0;
};

class ViewTimerText : public AbstractViewTimer {
private:
    void OnCreated() override;
    void OnStartedTimerView() override { OnChangedTimerView(controller->StartTimeSpan()); }
    void OnChangedTimerView(engine::TimeSpan timeSpan) override;
};

class ViewTimerProgress : public AbstractViewTimer {
public:
    bool decreaseProgress = true;  ///< The bar empties as time runs out.
    bool lerpProgress = true;      ///< It glides, rather than steps.

private:
    void OnStartedTimerView() override;
    void OnChangedTimerView(engine::TimeSpan timeSpan) override;
};

class EndTimerCustomView : public engine::Component {
public:
    engine::Event<> onEndTimerEvent;

private:
    void OnStarted() override;
};

}  // namespace hunt
