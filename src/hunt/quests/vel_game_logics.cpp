/*
 * Keeps the quest board filled, runs one mission at a time and turns reported progress into rows
 * on the hunt display. A card starts a mission with MissionInformaion; Scoring then updates its
 * tasks, and CheckCompletion, reached directly or from a row's closing animation, offers the
 * hand-in on the current card and points to the tent. Tasks, rows and texts share one index, so a
 * row stays in its list until EndMission clears them together. The goggles' battery is separate:
 * one routine at a time moves its charge.
 */
#include "hunt/quests/vel_game_logics.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/player/nw.h"
#include "hunt/progress/first_start.h"
#include "hunt/quests/quest_card.h"
#include "hunt/sound/sound_player.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::Localizator;

// Shares of a full battery; the first two for each second of game time.
constexpr float drainSpeed = 0.075f;
// A full battery lasts 1 / 0.075, about 13.3 seconds, and an empty one fills in 1 / 0.1 = 10
// seconds.
constexpr float rechargeSpeed = 0.1f;
constexpr float leastChargeToDrain = 0.1f;

}  // namespace

int VelGameLogics::CountComplatedMissions() {
    return Preferences::GetInt(COUNT_MISSIONS, 0);
}

void VelGameLogics::SetCountComplatedMissions(int count) {
    Preferences::SetInt(COUNT_MISSIONS, count);
    Preferences::Save();
    // Raised after the count has been stored, so a listener that reads it back gets the new
    // number.
    OnMissionCompleate->Raise(count);
}

void VelGameLogics::OnCreated() {
    if (!instance) instance = this;
}

void VelGameLogics::OnStarted() {
    missionScrollViewMobile->alpha = 0;
    IsTutorialOver() ? Initialization() : StartTutorial();
}

void VelGameLogics::OnFrame() {
    panels.hud->SetActive(NGameMenu::IsNormal());
    panels.gamePanel->SetActive(NGameMenu::IsNormal());
}

void VelGameLogics::OnLost() {
    // A loss reported again while the menu already shows one is ignored, so the sound does not
    // start over.
    if (NGameMenu::State() == MenuState::Loss) return;
    NGameMenu::Instance->OnLost();
    if (SoundPlayer::Instance) SoundPlayer::Instance->Play("lose", 1);
}

// The board

void VelGameLogics::StartTutorial() {
    currQuestCard = AddCard(tutorQuest);
    BeginMission(*tutorQuest);
    // The row is hidden but has to exist, because Score and CompleteRow look up a row at the
    // task's index.
    AddRow(false);
    // Its one task is done by being there; all that is left is to find the tent.
    Scoring("tutor", 1);
    TentButton_Click();
}

void VelGameLogics::Initialization() {
    // The loop below needs something to draw from.
    if (allQuests.empty()) return Log::Error("There are no quests to fill the board with");
    while (int(allQuestCards.size()) < numberOfQuest) AddCard(Random::Pick(allQuests));
    ShowCards();
}

void VelGameLogics::DeleteQuestCard(const Quest& que, SceneObject& card) {
    std::erase_if(allQuestCards, [&](const Ref<QuestCard>& other) {
        // The draw can put the same quest on two cards, so the quest alone would not tell which
        // card to remove; the object decides.
        return &other->Object() == &card && other->currQuest.get() == &que;
    });
}

void VelGameLogics::ShowOnly(QuestCard& card) {
    currQuestCard = card;
    ShowCards();
}

QuestCard& VelGameLogics::AddCard(std::shared_ptr<Quest> quest) {
    auto& card = Instantiate(questSpecimenMobile, &*questCardAnchorMobile).Get<QuestCard>();
    // Activate reads the quest, so it has to be set first.
    card.currQuest = std::move(quest);
    allQuestCards.emplace_back(card);
    card.Activate();
    return card;
}

void VelGameLogics::ShowCards() const {
    for (const Ref<QuestCard>& card : allQuestCards) {
        // With no current card, the whole board is shown.
        card->Object().SetActive(!currQuestCard || card == currQuestCard);
    }
}

// The running mission

void VelGameLogics::MissionInformaion(Quest& que) {
    BeginMission(que);
    for (TaskDescription& task : mission->task) {
        // Progress is kept in the quest's own record, which outlives the hunt, so a quest taken
        // again would otherwise start with its old score.
        task.value = 0;
        task.done = false;
        // A task with a count of 0 gets a hidden row rather than none; without it, the later rows
        // would no longer match their tasks.
        missionText.emplace_back(AddRow(task.count != 0).FindInChildren<Text>(Inactive::Include));
        WriteLine(missionText.size() - 1);
    }
}

void VelGameLogics::EndMission() {
    mission = nullptr;
    currQuestCard = nullptr;
    // The routines stop before their rows are destroyed. One left running would go on drawing on a
    // destroyed row and call CheckCompletion without a mission.
    for (RoutineHandle& routine : std::exchange(rowRoutines, {})) routine.Stop();
    for (const Ref<SceneObject>& row : std::exchange(missionPanels, {})) Destroy(*row);
    missionText.clear();
    missionScrollViewMobile->alpha = 0;
    DeactivateTentHud();
}

void VelGameLogics::Scoring(std::string_view key, int value) {
    for (std::size_t i = 0; mission && i < mission->task.size(); ++i) {
        // Does nothing when no mission is running. A key shared by several tasks scores for each
        // of them.
        if (mission->task[i].count > 0 && mission->task[i].key == key) Score(i, value);
    }
}

void VelGameLogics::Report(std::string_view key, int value) {
    if (instance) instance->Scoring(key, value);
}

void VelGameLogics::BeginMission(Quest& que) {
    missionScrollViewMobile->alpha = 1;
    mission = &que.mission;
    exit = false;
}

SceneObject& VelGameLogics::AddRow(bool isShown) {
    SceneObject& row = Instantiate(missionSpecimenMobile, &*missionSlotMobile);
    row.SetActive(isShown);
    missionPanels.emplace_back(row);
    return row;
}

void VelGameLogics::Score(std::size_t index, int amount) {
    TaskDescription& task = mission->task[index];
    task.value += amount;
    // Worked out anew each time, so a negative amount can reopen a task: 3 of 3 with -1 becomes 2
    // of 3 and is no longer done.
    task.done = task.value >= task.count;
    // A counted task that is done has its row play out first, and that checks the mission.
    if (!task.done || task.toggleType) {
        FlagOf(index).SetFill(task.done ? 1 : 0);
        CheckCompletion();
    }
    // The handle is kept so that EndMission can stop the animation halfway.
    if (task.done) rowRoutines.push_back(Run(CompleteRow(index)));
    // The tutorial's row has no text, so its line goes into the one that its check has just added
    // below it: the hunter is told what the tutorial is about rather than just sent to the tent.
    if (!task.description.empty() && index < missionText.size()) WriteLine(index);
}

void VelGameLogics::WriteLine(std::size_t index) const {
    const TaskDescription& task = mission->task[index];
    const std::string progress = fmt::format("{}/{}", task.value, task.count);
    std::string& line = missionText[index]->text;
    // With a value of 2 and a count of 5, the line is the translated description and "2/5", or
    // "2/5" alone if there is no description or no localisation yet. A yes-or-no task shows only
    // its description, and without a translation its line stays as it was.
    if (*Localizator::isInited && !task.description.empty()) {
        line = Localizator::GetString(task.description) + (task.toggleType ? "" : " " + progress);
    } else if (!task.toggleType) {
        line = progress;
    }
}

Image& VelGameLogics::FlagOf(std::size_t index) const {
    // The search includes inactive objects, as the rows of the tutorial and of tasks with a count
    // of 0 are hidden.
    return missionPanels.at(index)->FindInChildren<flag>(Inactive::Include)->Object().Get<Image>();
}

Routine VelGameLogics::CompleteRow(std::size_t index) {
    const Ref<SceneObject> row = missionPanels.at(index);
    // A hidden row has nothing to play, and this also ends the routine for a row that has already
    // faded out.
    if (!row->IsActive()) co_return;
    const Ref<Image> bar = row->GetChild("Text").GetChild("complite").Get<Image>();
    const Ref<FadeGroup> group =
        row->Find<FadeGroup>() ? row->Get<FadeGroup>() : row->Add<FadeGroup>();
    FlagOf(index).SetFill(1);
    co_await GameSeconds(3);

    // One second to strike the line through, then two to fade it.
    float seconds = 0;
    while (seconds < 3) {
        bar->SetFill(seconds);
        if (seconds >= 1) {
            // Reached about four seconds after the task was done, then on each further frame of
            // the fade; `exit` keeps the repeats from announcing the mission again.
            CheckCompletion();
            // The alpha is 1 at second 1, 0.5 at second 2 and 0 at second 3.
            group->alpha = InverseLerp(3, 1, seconds);
        }
        co_await NextFrame();
        seconds += Time::Delta() * Time::Scale();
    }
    // Hidden rather than destroyed, so that the indexes of the other rows still hold.
    row->SetActive(false);
}

void VelGameLogics::CheckCompletion() {
    const auto isOpen = [](const TaskDescription& task) {
        return task.count > 0 && !task.additionally && !task.done;
    };
    // Optional tasks and those with a count of 0 do not hold the mission open.
    if (exit || std::any_of(mission->task.begin(), mission->task.end(), isOpen)) return;

    // Added behind the tasks' rows, so their indexes do not move.
    missionText.emplace_back(AddRow(true).FindInChildren<Text>(Inactive::Include));
    missionText.back()->text =
        *Localizator::isInited ? Localizator::GetString("Return_to_the_tent_to_complete_the_task")
                               : "Беги к палатке";
    exit = true;
    if (currQuestCard) currQuestCard->ActivatePassButton();
    ShowTentMarker(true);
}

// Animals

void VelGameLogics::Spawn(const Quest& que) {
    for (const ObjectSpawn& entry : que.objectSpawn) {
        // Each animal draws its own release point, so a group may be spread over the map.
        for (int i = 0; i < entry.count; ++i) Release(entry.spawnObject, true);
    }
}

void VelGameLogics::TrophySpawn(const Quest& que) {
    const ObjectTemplate& animal = que.trophyObject.trophyObject;
    if (animal) Release(animal, false).Get<VelAnimalsLogic>().trophy = true;
}

SceneObject& VelGameLogics::Release(const ObjectTemplate& animal, bool isScattered) {
    const Transform& point = Random::Pick(respawns)->transform;
    Vec3 position = point.Position();
    // Animals of one quest can draw the same point; the shift along the ground keeps them from
    // regularly standing inside each other. The height stays that of the point.
    if (isScattered) position += Vec3{Random::Range(0, 2), 0, Random::Range(0, 2)};
    return Instantiate(animal, position, point.Rotation(), spawnSlot.Get());
}

// The tent's marker

void VelGameLogics::TentButton_Click() {
    ShowTentMarker(!isTent);
    tentImg->color = isTent ? activeColor : disactiveColor;
}

void VelGameLogics::ShowTentMarker(bool shown) {
    // Kept in step with the marker, so that the next click turns around what is shown.
    isTent = shown;
    tentHud->SetEnabled(shown);
}

// The goggles' battery

void VelGameLogics::NightVisionOn() {
    batteryCapacityFill->Object().SetActive(true);
    if (!playerNightVision) playerNightVision = player->Get<NW>();
    if (batteryCapacity <= leastChargeToDrain) return;
    // Draining takes the place of a recharge; with both running, they would pull the charge in
    // opposite directions.
    battery.Stop();
    battery = Run(DrainBattery());
}

void VelGameLogics::NightVisionOff() {
    battery.Stop();
    nightVisionButtonOn->SetActive(true);
    nightVisionButtonOff->SetActive(false);
    nightVisionBuyButton->SetActive(false);
    battery = Run(RechargeBattery());
}

Routine VelGameLogics::MoveCharge(float target, float speed) {
    // The exact comparison relies on MoveTowards stopping on the target itself; a charge that only
    // came near it would keep the loop going.
    while (batteryCapacity != target) {
        co_await NextFrame();
        batteryCapacity = MoveTowards(batteryCapacity, target, speed * Time::Delta());
        batteryCapacityFill->SetFill(batteryCapacity);
    }
}

Routine VelGameLogics::DrainBattery() {
    co_await MoveCharge(0, drainSpeed);
    // Reached only when the charge has run out: NightVisionOff stops this routine before then.
    playerNightVision->LightOff();
}

Routine VelGameLogics::RechargeBattery() {
    co_await MoveCharge(1, rechargeSpeed);
    // The gauge stays visible while it refills and disappears once it is full.
    batteryCapacityFill->Object().SetActive(false);
}

}  // namespace hunt
