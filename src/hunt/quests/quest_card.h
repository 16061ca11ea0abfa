/// A quest on the tent's board. It counts its time down from when it is made, taken or not, and
/// lets the player take the quest, give it up or hand it in.
#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hunt/quests/quest.h"

namespace hunt {

class QuestCard : public engine::Component {
public:
    std::shared_ptr<Quest> currQuest;

    engine::Ref<engine::Image> activeImg;
    engine::Ref<engine::Text> questNumberText;
    engine::Ref<engine::SceneObject> questSlotAnchor;
    engine::ObjectTemplate questSpecimen;  ///< A task's line, with a text somewhere in it.
    engine::Ref<engine::Text> questReward;
    engine::Ref<engine::SceneObject> scenelingTimer;
    engine::Ref<engine::Text> questTimer;
    engine::Ref<engine::Button> getQuestButton;
    engine::Ref<engine::SceneObject> cancelButton;
    engine::Ref<engine::SceneObject> passTheQuestButton;
    engine::Ref<engine::SceneObject> disactivePanel;  ///< Lies over a card that has been taken.

    /// Fills a new card in and starts its countdown. The tutorial's card has none.
    void Activate();
    /// Takes the quest.
    void OnAddQuestClick();
    /// The mission is complete: the card offers the hand-in.
    void ActivatePassButton();
    void PassTheQuest();
    /// A hand-in for twice the gold that does not count as a mission. No video is offered for it.
    void OnSucsessRewardVideo(int value);
    /// Takes the card off the board, and ends its quest if that is running. Also how one gives up.
    void TimeOver();

private:
    void FillIn();
    void Tick();
    /// Writes the time that is left on the card.
    void ShowTime();
    void HandIn(int gold);

    float time = 0;  ///< Seconds that are left.
    bool isOver = false;
};

}  // namespace hunt
