#include "shell/bonuses/bonus_views.h"

namespace shell {

using namespace engine;
using namespace std::chrono_literals;

void BonusReleaseDateView::OnEnabled() {
    abstractBonus->onChangeReleaseDate.Add(*this, [this] {
        const std::optional<DateTime> date = abstractBonus->ReleaseDate();
        TextView->text = date ? FormatDate(*date, "%m/%d/%Y %H:%M:%S") : "";
    });
}

void BonusRemainTimeView::OnEnabled() {
    abstractBonus->onTimerCheck.Add(*this, &BonusRemainTimeView::Show);
}

void BonusRemainTimeView::Show() {
    const TimeSpan left = abstractBonus->RemainingTime();
    const auto part = [](long value) {
        return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
    };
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
