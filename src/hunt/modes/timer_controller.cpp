/*
 * Counts down in whole seconds and passes each step to the views by events. CountDown raises the
 * start, then the remaining time once a second, then the end; the views look for the timer in
 * OnStarted and subscribe there. Without a timer in the scene an error is logged and they stay
 * idle.
 */
#include "hunt/modes/timer_controller.h"

#include "engine/ui/text.h"
#include "hunt/display/fading.h"

namespace hunt {
namespace {

using namespace engine;
using namespace std::chrono_literals;

TimerController* FindTimer() {
    auto* timer = FindComponent<TimerController>();
    if (!timer) Log::Error("Timer controller is not existed in scene");
    return timer;
}

}  // namespace

TimeSpan TimerController::StartTimeSpan() const {
    return targetTime.Hours * 1h + targetTime.Minutes * 1min + targetTime.Seconds * 1s;
}

Routine TimerController::CountDown() {
    onTimerStarted.Raise();
    // Zero is shown too: a target of 3 seconds raises 3, 2, 1 and 0, and the end comes after 4
    // seconds.
    for (TimeSpan timeSpan = StartTimeSpan(); timeSpan >= 0s; timeSpan -= 1s) {
        onTimerChanged.Raise(timeSpan);
        co_await GameSeconds(1);
    }
    onTimerEnded.Raise();
}

void AbstractViewTimer::OnStarted() {
    controller = FindTimer();
    if (!controller) return;
    controller->onTimerStarted.Add(*this, &AbstractViewTimer::OnStartedTimerView);
    controller->onTimerChanged.Add(*this, &AbstractViewTimer::OnChangedTimerView);
    // The timer may have started first.
    OnStartedTimerView();
}

void ViewTimerText::OnCreated() {
    Object().Get<Text>().text.clear();
}

void ViewTimerText::OnChangedTimerView(TimeSpan timeSpan) {
    Object().Get<Text>().text = FormatTimeSpan(timeSpan, R"(hh\:mm\:ss)");
}

void ViewTimerProgress::OnStartedTimerView() {
    // A countdown from nothing may already be over, and has nothing left to show either way.
    const bool isFull = decreaseProgress && controller->StartSeconds() > 0;
    Object().Get<Image>().SetFill(isFull ? 1 : 0);
}

void ViewTimerProgress::OnChangedTimerView(TimeSpan timeSpan) {
    // With 45 of 60 seconds left this is 0.75, and a bar that fills instead shows 0.25.
    const float left =
        InverseLerp(0, float(controller->StartSeconds()), float(SecondsOf(timeSpan)));
    const float fill = decreaseProgress ? left : 1 - left;
    auto& bar = Object().Get<Image>();
    // The previous glide must stop first, or two would set the same bar.
    StopRoutines();
    if (!lerpProgress || !Run(FillInASecond(bar, fill)).IsRunning()) bar.SetFill(fill);
}

void EndTimerCustomView::OnStarted() {
    auto* controller = FindTimer();
    if (controller) controller->onTimerEnded.Add(*this, [this] { onEndTimerEvent.Raise(); });
}

}  // namespace hunt
