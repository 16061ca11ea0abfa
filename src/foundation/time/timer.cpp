/*
 * Counts down in one-second steps and hands the remaining time to the views subscribed at that
 * moment. Disabling keeps the remaining seconds, so enabling again goes on from there.
 */
#include "foundation/time/timer.h"

namespace foundation {

using namespace engine;

void Timer::OnCreated() {
    tempValue = startValue;
    counting = Run(CountDown());
}

void Timer::OnEnabled() {
    // Creation may already have started the countdown; a second one would take two off in each
    // second.
    if (!counting.IsRunning()) counting = Run(CountDown());
}

void Timer::OnDisabled() {
    counting.Stop();
}

Routine Timer::CountDown() {
    while (tempValue > 0) {
        // From 6 the ticks are 5, then this event and 4, and so on to 0. A start of 0 gives no
        // tick.
        if (tempValue == 5) OnFiveSecondsLeft.Raise();
        OnTick.Raise(std::chrono::seconds(--tempValue));
        co_await RealSeconds(TICK);
    }
}

void AbstractTimerView::OnEnabled() {
    timer->OnTick.Add(*this, &AbstractTimerView::View);
}

void AbstractTimerView::OnDisabled() {
    if (timer) timer->OnTick.Remove(*this);
}

void TimerView::View(TimeSpan timeSpan) {
    view->text = fmt::format(TIMER, FormatTimeSpan(timeSpan, "mm"), FormatTimeSpan(timeSpan, "ss"));
}

void FormatedTimerView::View(TimeSpan timeSpan) {
    view->text = FormatTimeSpan(timeSpan, format);
}

}  // namespace foundation
