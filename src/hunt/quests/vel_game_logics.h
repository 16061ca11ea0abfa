/// The controller of a hunting scene: the quest board, the running mission with its rows in the
/// hunt display, the marker that points at the tent, and the goggles' battery.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/screen_marker.h"
#include "engine/ui/text.h"
#include "hunt/quests/quest.h"

namespace hunt {

class NW;
class QuestCard;

/// Marks the image in a task's row that fills when the task is done.
class flag : public engine::Component {};

class VelGameLogics : public engine::Component {
public:
    static constexpr std::string_view COUNT_MISSIONS = "CountCompleateMissions";

    struct Panels {
        engine::Ref<engine::SceneObject> hud;
        engine::Ref<engine::SceneObject> gamePanel;
    };

    std::shared_ptr<Quest> tutorQuest;
    std::vector<std::shared_ptr<Quest>> allQuests;  ///< What the board draws from.
    int numberOfQuest = 3;
    engine::ObjectTemplate questSpecimenMobile;  ///< Carries a `QuestCard`.
    engine::Ref<engine::SceneObject> questCardAnchorMobile;

    /// A task's row: a child "Text", below it the bar "complite", and an image with a `flag`.
    engine::ObjectTemplate missionSpecimenMobile;
    engine::Ref<engine::SceneObject> missionSlotMobile;
    engine::Ref<engine::FadeGroup> missionScrollViewMobile;
    engine::Ref<engine::Text> missionTimerMobile;
    Panels panels;  ///< Shown only while the hunt runs.

    std::vector<engine::Ref<engine::SceneObject>> respawns;  ///< Where quest animals are released.
    engine::Ref<engine::SceneObject> spawnSlot;
    engine::Ref<engine::SceneObject> player;

    engine::Ref<engine::ScreenMarker> tentHud;
    engine::Ref<engine::Image> tentImg;
    engine::Color activeColor;
    engine::Color disactiveColor;

    engine::Ref<engine::Image> batteryCapacityFill;
    engine::Ref<engine::SceneObject> nightVisionButtonOn;
    engine::Ref<engine::SceneObject> nightVisionButtonOff;
    engine::Ref<engine::SceneObject> nightVisionBuyButton;

    static inline engine::PerRunRef<VelGameLogics> instance;
    /// With the new count, after each hand-in.
    static inline engine::PerRun<engine::Event<int>> OnMissionCompleate;

    /// Over all hunts.
    static int CountComplatedMissions();
    static void SetCountComplatedMissions(int count);

    /// The one way to report progress: adds to every task of that key in the running mission.
    void Scoring(std::string_view key, int value);
    /// `Scoring`, if the scene has a controller.
    static void Report(std::string_view key, int value);

    /// Fills the board.
    void Initialization();
    void DeleteQuestCard(const Quest& que, engine::SceneObject& card);
    const std::vector<engine::Ref<QuestCard>>& Board() const { return allQuestCards; }
    /// Makes it the running quest's card, and hides the others.
    void ShowOnly(QuestCard& card);

    /// Makes the quest's mission the running one, from nothing.
    void MissionInformaion(Quest& que);
    bool HasMission() const { return mission != nullptr; }
    bool IsRunning(const Quest& que) const { return mission == &que.mission; }
    /// Clears the running mission and its rows away.
    void EndMission();
    void Spawn(const Quest& que);
    void TrophySpawn(const Quest& que);

    void TentButton_Click();
    void DeactivateTentHud() { ShowTentMarker(false); }
    void OnLost();

    void NightVisionOn();
    void NightVisionOff();
    float BatteryCapacity() const { return batteryCapacity; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void StartTutorial();
    QuestCard& AddCard(std::shared_ptr<Quest> quest);
    void ShowCards() const;
    void BeginMission(Quest& que);
    engine::SceneObject& AddRow(bool isShown);
    void Score(std::size_t index, int amount);
    void WriteLine(std::size_t index) const;
    engine::Image& FlagOf(std::size_t index) const;
    engine::Routine CompleteRow(std::size_t index);
    void CheckCompletion();
    void ShowTentMarker(bool shown);
    engine::SceneObject& Release(const engine::ObjectTemplate& animal, bool isScattered);
    engine::Routine MoveCharge(float target, float speed);
    engine::Routine DrainBattery();
    engine::Routine RechargeBattery();

    std::vector<engine::Ref<QuestCard>> allQuestCards;
    engine::Ref<QuestCard> currQuestCard;

    Mission* mission = nullptr;  ///< Inside one of the quests above.
    bool exit = false;           ///< Its completion has been announced.
    /// One for each task, then the one that sends the hunter to the tent.
    std::vector<engine::Ref<engine::SceneObject>> missionPanels;
    std::vector<engine::Ref<engine::Text>> missionText;
    std::vector<engine::RoutineHandle> rowRoutines;
    bool isTent = false;

    engine::Ref<NW> playerNightVision;
    float batteryCapacity = 1;
    engine::RoutineHandle battery;  ///< Draining or recharging.
};

}  // namespace hunt
