/// Gold for nothing, again and again after a wait by the device's clock; and gold for a video.
#pragma once

#include <string>

#include "engine/platform/dates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shell {

/// Opens its panel when it starts with a prize ready.
class FreeBonus : public engine::Component {
public:
    int value = 0;
    int waitingTime = 0;  ///< Minutes.
    engine::Ref<engine::SceneObject> bonusPanel;
    engine::Ref<engine::Button> prizeButton;
    engine::Ref<engine::Text> TimerText, ButtonTimerText;

    /// The local time from which the next prize may be taken, as it is stored.
    static std::string GetNewBonusDate();
    static void SetNewBonusDate(int minutes);

    void GetPrize();
    void OpenPanel() { bonusPanel->SetActive(true); }
    void ClosePanel() { bonusPanel->SetActive(false); }

private:
    void OnStarted() override;
    void Inited();
    /// Never more than `waitingTime`, and the stored date is brought back to match.
    engine::TimeSpan Remaining() const;
};

/// Pays for a rewarded video. None is offered, so its button stays off.
class RewarderGold : public engine::Component {
public:
    engine::Ref<engine::Button> rewardBtn;
    engine::Ref<engine::Image> rewardImage;
    engine::Sprite onReward, offReward;
    int RewardCount = 0;

    void OnSucsessRewardVideo(int value);
    void OnClickRewardBtn() {}

private:
    void OnStarted() override;
};

}  // namespace shell
