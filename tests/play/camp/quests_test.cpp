/*
 * Takes quests from the board to their end, whether handed in, timed out or replaced by another,
 * and reads the result from the screen, the purse and the pack. In the played tests a card is put
 * up with Take and credited through Scoring or from what is carried. Time is part of what is
 * tested: a finished row plays out for about four seconds before the mission counts as done, so
 * the lengths given to Pass are chosen to fall on one side or the other of such a moment. The last
 * test checks the quests' data against the species they release.
 */
#include <map>
#include <set>

#include "camp_test.h"
#include "content/animals/species.h"
#include "content/hunt/quests/quest_book.h"

namespace {

using namespace engine;
using namespace hunt;

class QuestTest : public support::CampTest {
protected:
    static bool IsSentToTheTent() { return ShowsText("Go to the tent"); }
};

TEST_F(QuestTest, ANewPlayerIsLedFromTheTutorialToTheBoard) {
    Open("Location01");
    Step(2);
    // The tutorial's own words stand where a quest's call back to the tent would.
    EXPECT_TRUE(ShowsText("Welcome to camp!"));
    EXPECT_FALSE(IsSentToTheTent());
    const int gold = Gold();

    WalkTo(FindObject("Entrance")->transform.Position(), 3);
    Press(Key::E);
    Click("quest_hand_in");
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Logics().Board().size(), 3u);
    EXPECT_EQ(VelGameLogics::CountComplatedMissions(), 1);

    // Leaving the tent without having taken one of the three new cards is what brings up the
    // advice to take one.
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("TentScreen"));
    EXPECT_TRUE(IsShown("advice_take_a_quest"));
}

TEST_F(QuestTest, OnlyRequiredTasksCompleteAMissionAfterTheirRowsHavePlayedOut) {
    OpenAsVeteran();
    TaskDescription headshot = Task("headshot", 1);
    headshot.additionally = true;
    // Deer is required, the headshot is additional and never scored, and the fox asks for 0, so it
    // must neither show a row nor hold the mission back.
    Take({Task("deer", 2), headshot, Task("fox", 0)});
    Logics().Scoring("deer", 1);
    Pass(5);
    EXPECT_TRUE(ShowsText("Shoot deer: 1/2"));
    EXPECT_FALSE(ShowsText("Shoot foxes"));

    Logics().Scoring("deer", 1);
    // The call to the tent has to come between 3.8 and 4.2 seconds after the last kill, once the
    // row has played out.
    Pass(3.8);
    EXPECT_FALSE(IsSentToTheTent());
    Pass(0.4);
    EXPECT_TRUE(IsSentToTheTent());
    EXPECT_TRUE(Logics().tentHud->IsEnabled());
}

TEST_F(QuestTest, ARowThatIsPlayingOutEndsWithItsMission) {
    OpenAsVeteran();
    Take({Task("deer", 1)});
    Logics().Scoring("deer", 1);
    Pass(2);
    // The new quest comes 2 seconds into the old row's four. Were that row to run on, its end
    // would fall within the 8 seconds below and send the player to the tent with no fox shot.
    Take({Task("fox", 1)});
    Pass(8);
    EXPECT_TRUE(ShowsText("Shoot foxes: 0/1"));
    EXPECT_FALSE(IsSentToTheTent());
}

TEST_F(QuestTest, GatheringCreditsWhatIsCarriedAndTheHandInIsSavedWhole) {
    OpenAsVeteran();
    Give("meat", 5);
    TaskDescription meat = Task("meat", 3);
    meat.isQuestItem = true;
    QuestCard& card = Take({meat});
    // All 5 carried are credited, not only the 3 asked for.
    EXPECT_EQ(card.currQuest->mission.task[0].value, 5);
    Pass(4.2);

    const int gold = Gold();
    Tent::Instance->OpenTent();
    Step();
    card.PassTheQuest();
    // The second call must change nothing: the sums below allow one payment of 300, one mission
    // and 5 - 3 = 2 meat left.
    card.PassTheQuest();
    KillAndStartAgain();
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Pack().CountOf("meat"), 2);
    EXPECT_EQ(VelGameLogics::CountComplatedMissions(), 1);
}

TEST_F(QuestTest, ACardPutUpBehindTheRatingWindowShowsItsTimeAtOnce) {
    OpenAsVeteran();
    // The tutorial was the first, so this hand-in is the second and asks for a rating.
    VelGameLogics::SetCountComplatedMissions(1);
    QuestCard& card = Take({Task("deer", 1)});
    Logics().Scoring("deer", 1);
    Pass(4.2);
    Tent::Instance->OpenTent();
    Step();
    card.PassTheQuest();
    Step();
    ASSERT_TRUE(IsShown("Rate us"));
    ASSERT_EQ(Logics().Board().size(), 1u);
    const QuestCard& next = *Logics().Board().front();
    const int minutes = next.currQuest->parametersLevel.time;
    // A level time of 5, for example, has to read "Time left: 05:00" while the rating window is
    // still open.
    EXPECT_EQ(next.questTimer->text, fmt::format("Time left: {:02}:00", minutes));
}

TEST_F(QuestTest, TheCountdownTurnsRedAndThenTakesTheQuestAway) {
    OpenAsVeteran();
    // Held as a Ref because the card is gone by the end of the test, and the Ref then tests false.
    const Ref<QuestCard> card = Take({Task("deer", 1)}, 1);
    const Text& countdown = *Logics().missionTimerMobile;
    Pass(49.5);
    // One minute less 49.5 seconds leaves 10.5, shown as 00:10 and still in the small size.
    EXPECT_EQ(countdown.text, "Time left: 00:10");
    EXPECT_EQ(countdown.style.size, 8);

    Press(Key::Escape);
    // These 20 seconds pass between two presses of Escape and must not count: only the one second
    // after them brings 10.5 down to 9.5, shown as 00:09 in the larger size.
    Pass(20);
    Press(Key::Escape);
    Pass(1);
    EXPECT_EQ(countdown.text, "Time left: 00:09");
    EXPECT_EQ(countdown.style.size, 10);

    Pass(9);
    EXPECT_FALSE(card);
    EXPECT_EQ(countdown.text, "");
    EXPECT_TRUE(IsShown("advice_take_a_quest"));
}

TEST_F(QuestTest, EveryQuestReleasesEnoughForItsTasksOnTheWorstOfLuck) {
    OpenAsVeteran();
    std::set<std::string> trophies;
    for (const auto& quest : content::QuestsOf("valley")) {
        SCOPED_TRACE(fmt::format("quest {}", quest->info.questNumber));
        std::map<std::string, int> yield;
        for (const content::Species& species : content::AllSpecies()) {
            // The trophy animal counts once for its species and once as a trophy, but adds no
            // headshot and no loot to the sum.
            if (quest->trophyObject.trophyObject.name == species.name) {
                for (const std::string& key : {species.info->id, std::string("trophy")})
                    ++yield[key];
                trophies.insert(species.name);
            }
            for (const auto& [animal, count] : quest->objectSpawn) {
                if (animal.name != species.name) continue;
                yield[species.info->id] += count;
                yield["headshot"] += count;
                // Only the least a carcass can give is counted: 4 animals with a least of 1
                // promise 4, however many more may drop.
                for (const auto& loot : species.loot) yield[loot.item] += count * loot.least;
            }
        }
        for (const TaskDescription& task : quest->mission.task) {
            // A key that nothing yields reads as 0 here, so a required task that no released
            // animal can meet fails.
            EXPECT_TRUE(task.additionally || yield[task.key] >= task.count) << task.key;
        }
    }
    EXPECT_EQ(trophies.size(), 6u);

    for (const auto& quest : content::QuestsOf("forest")) {
        EXPECT_NE(quest->trophyObject.trophyObject.name, "Bear");
        for (const ObjectSpawn& entry : quest->objectSpawn)
            EXPECT_NE(entry.spawnObject.name, "Lynx");
    }
}

}  // namespace
