#include "shell/bonuses/free_bonus.h"

#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/progress/vel_coin_label.h"

namespace shell {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using foundation::KeystashHelper;
using hunt::VelGameSetting;

constexpr std::string_view dateKey = "DateBonusNew";
/// The same on every device, so that a change of its format loses nothing.
constexpr const char* dateFormat = "%FT%T";
constexpr Color grey = Color::Hex(0x8d8d8d);

}  // namespace

std::string FreeBonus::GetNewBonusDate() {
    return KeystashHelper::GetString(dateKey, FormatDate(LocalNow(), dateFormat));
}

void FreeBonus::SetNewBonusDate(int minutes) {
    KeystashHelper::SetString(dateKey, FormatDate(LocalNow() + minutes * 1min, dateFormat));
}

void FreeBonus::GetPrize() {
    if (Remaining() >= 1s) return;
    const Preferences::Batch wholePrize;
    VelGameSetting::SetMoney(VelGameSetting::Money() + value);
    SetNewBonusDate(waitingTime);
    OnStarted();
}

void FreeBonus::OnStarted() {
    Inited();
    bonusPanel->SetActive(prizeButton->interactable);
    StopTimedCalls();
    Every(1, 1, [this] { Inited(); });
}

void FreeBonus::Inited() {
    const TimeSpan left = Remaining();
    const bool isReady = left < 1s;
    TimerText->text = ButtonTimerText->text =
        isReady ? foundation::Localizator::GetString("Get a prize")
                : fmt::format("{:02}:{}", left / 1h, FormatTimeSpan(left, "mm:ss"));
    prizeButton->interactable = isReady;
    prizeButton->Object().FindInChildren<Text>()->color = isReady ? colors::white : grey;
}

TimeSpan FreeBonus::Remaining() const {
    const DateTime now = LocalNow();
    const TimeSpan left = ParseDate(GetNewBonusDate(), dateFormat).value_or(now) - now;
    // A clock that was put back, or that ran fast when the prize was taken, must not make the
    // player wait longer than a whole period: the wait starts again from now.
    if (left <= std::max(waitingTime, 0) * 1min) return left;
    SetNewBonusDate(waitingTime);
    return ParseDate(GetNewBonusDate(), dateFormat).value_or(now) - now;
}

void RewarderGold::OnSucsessRewardVideo(int /*value*/) {
    hunt::VelCoinLabel::instance->SetMoney(RewardCount);
    OnStarted();
}

void RewarderGold::OnStarted() {
    rewardBtn->interactable = false;
    rewardImage->sprite = offReward;
}

}  // namespace shell
