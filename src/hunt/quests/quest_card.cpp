/*
 * Runs one card of the quest board from its filling in to its removal. Taking the quest hands its
 * mission to VelGameLogics, which calls back through ActivatePassButton once the tasks are done.
 * Handing in, giving up and running out of time all end in TimeOver, which clears the mission,
 * refills the board and destroys the card. The isOver flag makes that end happen once.
 */
#include "hunt/quests/quest_card.h"

#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "hunt/inventory/inventory.h"
#include "hunt/inventory/item_data_base.h"
#include "hunt/progress/first_start.h"
#include "hunt/progress/vel_coin_label.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::Localizator;

std::string LineOf(const TaskDescription& task) {
    // Until the localisation is ready, the raw key stands in for the text, and the count is shown
    // even for a yes-or-no task.
    if (!*Localizator::isInited) return fmt::format("{} {}", task.description, task.count);
    const std::string description = Localizator::GetString(task.description);
    return task.toggleType ? description : fmt::format("{} {}", description, task.count);
}

void SetUrgency(Text& countdown, bool isUrgent) {
    countdown.color = isUrgent ? Color{1, 0, 0} : colors::white;
    countdown.style.size = isUrgent ? 10 : 8;
}

}  // namespace

void QuestCard::Activate() {
    disactivePanel->SetActive(false);
    FillIn();
    if (IsTutorialOver()) {
        Every(0, 1, [this] { Tick(); });
    } else {
        scenelingTimer->SetActive(false);
        // The tutorial's card is not taken by a click, so its animals are released here instead of
        // in OnAddQuestClick.
        VelGameLogics::instance->Spawn(*currQuest);
        VelGameLogics::instance->missionTimerMobile->text.clear();
    }
}

void QuestCard::OnAddQuestClick() {
    VelGameLogics& hunt = *VelGameLogics::instance;
    if (isOver || hunt.IsRunning(*currQuest)) return;
    hunt.MissionInformaion(*currQuest);
    hunt.ShowOnly(*this);
    disactivePanel->SetActive(true);
    cancelButton->SetActive(true);
    // The buttons are set before the scoring below: carried items may complete a yes-or-no task
    // there and bring up the hand-in, which a later call here would hide again.
    passTheQuestButton->SetActive(false);
    hunt.Spawn(*currQuest);
    hunt.TrophySpawn(*currQuest);
    // What the hunter carries already counts.
    for (const TaskDescription& task : currQuest->mission.task) {
        hunt.Scoring(task.key, Inventory::Instance->CountOf(task.key));
    }
}

void QuestCard::ActivatePassButton() {
    cancelButton->SetActive(false);
    getQuestButton->Object().SetActive(false);
    passTheQuestButton->SetActive(true);
    // A normal card was covered when it was taken. The tutorial's mission is begun by the
    // controller, so its card is covered only now.
    if (!IsTutorialOver()) disactivePanel->SetActive(true);
}

void QuestCard::PassTheQuest() {
    // A second click must not take the items and pay the gold again; HandIn sets isOver through
    // TimeOver.
    if (isOver) return;
    const Preferences::Batch wholeHandIn;
    HandIn(currQuest->parametersLevel.money);
    // Counted last, so that listeners to the new count find the mission ended and the board
    // refilled.
    VelGameLogics::SetCountComplatedMissions(VelGameLogics::CountComplatedMissions() + 1);
}

void QuestCard::OnSucsessRewardVideo(int /*value*/) {
    if (isOver) return;
    const Preferences::Batch wholeHandIn;
    HandIn(2 * currQuest->parametersLevel.money);
}

void QuestCard::TimeOver() {
    if (std::exchange(isOver, true)) return;
    VelGameLogics& hunt = *VelGameLogics::instance;
    // EndMission also lets go of the current card, so the refill shows the whole board again. If
    // another quest is running, it is left alone and its card stays the only one shown.
    if (hunt.IsRunning(*currQuest)) hunt.EndMission();
    // The card leaves the list before Initialization counts it; otherwise its place would not be
    // filled.
    hunt.DeleteQuestCard(*currQuest, Object());
    hunt.missionTimerMobile->text.clear();
    hunt.Initialization();
    Destroy(Object());
}

void QuestCard::FillIn() {
    const Quest& quest = *currQuest;
    if (quest.info.questSprite) activeImg->sprite = quest.info.questSprite;
    questNumberText->text = std::to_string(quest.info.questNumber);
    time = float(quest.parametersLevel.time) * 60;
    // Its first tick is skipped while a window stands over the hunt, and the tent keeps time
    // still, so a card put up behind the rating window would otherwise show no time at all.
    ShowTime();
    for (const TaskDescription& task : quest.mission.task) {
        SceneObject& line = Instantiate(questSpecimen, &*questSlotAnchor);
        line.FindInChildren<Text>(Inactive::Include)->text = LineOf(task);
    }
    questReward->text = std::to_string(quest.parametersLevel.money);
}

void QuestCard::Tick() {
    // A tick in another menu state is dropped and not made up for later, so the quest loses no
    // time to a pause.
    if (!NGameMenu::IsNormal() && NGameMenu::State() != MenuState::Shop) return;
    time -= 1;
    ShowTime();
    Text& display = *VelGameLogics::instance->missionTimerMobile;
    if (*Localizator::isInited && VelGameLogics::instance->IsRunning(*currQuest)) {
        display.text = questTimer->text;
        // The warning look covers the last seconds: at 10 the text is still white, at 9 it turns
        // red and grows.
        if (time > 0 && time < 10) SetUrgency(display, true);
    }
    if (time > 0) return;
    // The display outlives this card, so the next quest must not inherit the red text.
    SetUrgency(display, false);
    TimeOver();
}

void QuestCard::ShowTime() {
    if (!*Localizator::isInited) return;
    // With 125 seconds left, this gives 2 and 5, shown as 02:05.
    const int min = int(time) / 60;
    const int sec = int(time) % 60;
    questTimer->text =
        Localizator::Format("Complete_quest_in", {fmt::format("{:02}:{:02}", min, sec)});
}

void QuestCard::HandIn(int gold) {
    // All are looked up first, so that a mistake in the quest takes nothing from the player.
    std::vector<std::pair<ItemRecord, int>> due;
    for (const TaskDescription& task : currQuest->mission.task) {
        if (task.isQuestItem)
            due.emplace_back(ItemDataBase::Instance->GetItem(task.key), task.count);
    }
    for (const auto& [item, count] : due) Inventory::Instance->GetItem(*item, count);
    // SetMoney adds to the balance: 50 on top of 120 makes 170.
    VelCoinLabel::instance->SetMoney(gold);
    foundation::KeystashHelper::SetBool(firstStartKey, true);
    TimeOver();
}

}  // namespace hunt
