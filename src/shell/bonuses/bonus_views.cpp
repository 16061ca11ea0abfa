/*
 * Keeps texts in step with a bonus or a shop item by listening to its events while enabled. The
 * date text reads the date anew at each change, while the countdown is also redrawn every frame
 * from the time run on since the last check.
 */
#include "shell/bonuses/bonus_views.h"

namespace shell {

using namespace engine;
using namespace std::chrono_literals;

void BonusReleaseDateView::OnEnabled() {
    abstractBonus->onChangeReleaseDate.Add(*this, &BonusReleaseDateView::Show);
    // The configuration may well have set the date before this page was built.
    Show();
}

void BonusReleaseDateView::Show() {
    const std::optional<DateTime> date = abstractBonus->ReleaseDate();
    TextView->text = date ? FormatDate(*date, "%m/%d/%Y %H:%M:%S") : "";
}

void BonusRemainTimeView::OnEnabled() {
    abstractBonus->onTimerCheck.Add(*this, &BonusRemainTimeView::Show);
    Show();
}

void BonusRemainTimeView::Show() {
    const std::optional<TimeSpan> now = abstractBonus->RemainingNow();
    // Until the first check the text keeps what it had.
    if (!now) return;
    // Whole seconds, cut towards zero as the parts are.
    const TimeSpan left = std::chrono::duration_cast<std::chrono::seconds>(*now);
    const auto part = [](long value) {
        return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
    };
    // 93784 seconds give "01d 02h 03m 04s". After the date each part that is not zero has its own
    // sign: -65 seconds give "00d 00h -01m -05s".
    TextView->text = fmt::format("{}d {}h {}m {}s", part(left / 24h), part(left / 1h % 24),
                                 part(left / 1min % 60), part(left / 1s % 60));
}

void ConsumableBonusController::OnEnabled() {
    if (shopData) shopData->delivered.Add(*this, &ConsumableBonusController::ChangeStatusItem);
}

void ConsumableBonusController::OnDisabled() {
    if (shopData) shopData->delivered.Remove(*this);
}

void ConsumableBonusViewController::ChangeStatusItem() {
    if (ConsumableBonusText)
        ConsumableBonusText->text = fmt::format("+{}", shopData->ValueConsumable);
}

}  // namespace shell
