/*
 * Fills the row afresh from the save store each time it is enabled, and pays the prize into the
 * player's gold. It shares its keys with `AchivementsControll` through `DoneKey`, so `key` and
 * `count` must match that achievement's.
 */
#include "hunt/progress/achivements_unlock.h"

#include "engine/platform/numbers.h"
#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/progress/vel_game_setting.h"

namespace hunt {

using namespace engine;
using foundation::KeystashHelper;
using foundation::Localizator;

void AchivementsUnlock::GetPrize() {
    // The stored flag, not the hidden button, is what keeps a second call from paying again.
    if (!IsDone() || KeystashHelper::GetBool(TakenKey(), false)) return;
    getPrize->SetActive(false);
    notDone->SetActive(false);
    const Preferences::Batch wholePrize;
    VelGameSetting::SetMoney(VelGameSetting::Money() + value);
    KeystashHelper::SetBool(TakenKey(), true);
}

void AchivementsUnlock::OnEnabled() {
    const bool isDone = IsDone();
    const bool isTaken = KeystashHelper::GetBool(TakenKey(), false);
    for (const Ref<SceneObject>& tag : {getPrize, notDone}) {
        tag->Child(1).Get<Text>().text = fmt::format("{}G", value);
    }
    // Before the target `notDone` shows, after it the button, and once the prize is taken neither.
    getPrize->SetActive(isDone && !isTaken);
    notDone->SetActive(!isDone);

    if (isDone) {
        DesableObject->SetActive(false);
        ProgressBar->SetFill(1);
        Progress->text = *Localizator::isInited ? Localizator::GetString("done") : "Done";
        Progress->color = ProgressBar->color = DoneColor;
    } else {
        // A target of 0 does not get here with progress at 0, since `IsDone` already holds.
        // Progress of 37 out of 120 gives 0.3083, which rounds to 308 thousandths and reads 30.8%.
        const float share = KeystashHelper::GetFloat(key, 0) / count;
        Progress->text = FormatNumber(std::round(share * 1000) / 10) + "%";
        ProgressBar->SetFill(share);
    }
}

bool AchivementsUnlock::IsDone() const {
    // The flag outlasts the progress, which a higher tier of a streak sets back to 0.
    return KeystashHelper::GetBool(AchivementsControll::DoneKey(key, count), false) ||
           KeystashHelper::GetFloat(key, 0) >= count;
}

std::string AchivementsUnlock::TakenKey() const {
    return AchivementsControll::DoneKey(key, count) + "istaken";
}

}  // namespace hunt
