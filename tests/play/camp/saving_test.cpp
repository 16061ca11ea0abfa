/// Whatever the player gains or pays is one commit of the save, so a game killed at any moment
/// of it starts again with all of the old state or all of the new.
#include <fstream>
#include <map>

#include "camp_test.h"
#include "engine/platform/preferences.h"
#include "hunt/progress/achivements_controll.h"

namespace {

using namespace engine;
using namespace hunt;

/// What a player who starts again would check.
struct Holdings {
    int gold = 0;
    int missions = 0;
    // Rounds in the gun in hand, or 0 without one.
    int magazine = 0;
    bool isPrizeTaken = false;
    // Totals for each item over all its stacks, so the way the pack divides them makes no
    // difference. An entry of 0 is not equal to a missing one.
    std::map<std::string, int> carried;

    bool operator==(const Holdings&) const = default;
    // GoogleTest finds this by the type of its argument and prints both sides of a failed
    // comparison with it.
    friend void PrintTo(const Holdings& h, std::ostream* out) {
        *out << fmt::format("{} gold, {} missions, {} loaded, prize {}, carrying", h.gold,
                            h.missions, h.magazine, h.isPrizeTaken ? "taken" : "due");
        for (const auto& [id, count] : h.carried) *out << fmt::format(" {} {},", id, count);
    }
};

// Brings the game to the brink of a change, copies its save before and after, and starts the game
// from each copy to compare what the player then has.
class SavingTest : public support::CampTest {
protected:
    using Action = void (SavingTest::*)();

    /// SQLite counts the transactions that changed the file, big-endian at byte 24 of it.
    int Commits() const {
        // Read from the file itself, past the running game, so only what has been written counts.
        // This relies on SQLite's rollback journal, as in WAL mode the counter need not move with
        // each transaction.
        std::ifstream file(settings.saveFolder / "preferences.db", std::ios::binary);
        file.seekg(24);
        unsigned char counter[4] = {};
        file.read(reinterpret_cast<char*>(counter), sizeof counter);
        // The bytes 0, 0, 1, 2 make 258. If the file cannot be read, the zeroes stay and the
        // result is 0.
        return counter[0] << 24 | counter[1] << 16 | counter[2] << 8 | counter[3];
    }

    /// The save as a game killed now would leave it.
    std::filesystem::path KeepSave(std::string_view name) const {
        std::filesystem::path kept = folder.Path() / name;
        // Without options this copies the files directly in the folder and throws on one that is
        // already there, so each name serves for one copy.
        std::filesystem::copy(settings.saveFolder, kept);
        return kept;
    }

    /// What the next start finds in that save, in the forest.
    Holdings StartFrom(const std::filesystem::path& save) {
        // The setting stays on this save after the call, so whoever wants another folder has to
        // set it and restart.
        settings.saveFolder = save;
        Restart();
        Open("Location01");
        Pass(1);
        Holdings found{.gold = Gold(),
                       .missions = VelGameLogics::CountComplatedMissions(),
                       .magazine = GunHanddle::instance->CurrentGun ? Gun().ammo.ammo : 0,
                       .isPrizeTaken = foundation::KeystashHelper::GetBool(PrizeTakenKey())};
        for (const std::string& stack : Contents()) {
            // A stack reads as its name and count, and a name may hold spaces itself: "Walther
            // Gewehr 43 1" has to be cut at the last one. Text without a space is passed over.
            const auto gap = stack.rfind(' ');
            if (gap != std::string::npos)
                found.carried[stack.substr(0, gap)] += std::stoi(stack.substr(gap + 1));
        }
        return found;
    }

    static std::string PrizeTakenKey() {
        return AchivementsControll::DoneKey("accuracy", 5) + "istaken";
    }

public:
    // Member pointers to these are taken in the test's table.
    void HoldMeatForAQuest() {
        OpenAsVeteran();
        // Five carried against three asked for fulfil the task as it is taken, and the 4.2 seconds
        // below let its row play out before the tent is opened.
        Give("meat", 5);
        TaskDescription meat = Task("meat", 3);
        meat.isQuestItem = true;
        Take({meat});
        Pass(4.2);
        Tent::Instance->OpenTent();
        Step();
    }
    void HandIn() { Click("quest_hand_in"); }

    void HitFiveInARow() {
        OpenAsVeteran();
        AchivementsControll::instance->Event("accuracy", 5);
        Press(Key::Escape);
        Click("Main menu");
        ASSERT_TRUE(Reaches("MainMenu"));
        Pass(1);
        // The offer may or may not be there, so it is closed only if shown.
        if (IsShown("Free prize/close")) Click("Free prize/close");
        for (const char* page : {"Records", "Achievements"}) {
            Click(page);
            Step(16);
        }
    }
    void TakeThePrize() { Click("achievement_steady/Prize"); }

    // Leaves the magazine one round short, so that a reload moves exactly one from the pack. The
    // second wait lets the shot finish before R is pressed.
    void FireOnce() {
        OpenAsVeteran();
        PackCell(0).Put(content::ItemOf("Lee-Enfield SMLE"), 1);
        Give("rifle_ammo", 20);
        AwaitWeapon();
        Press(Key::MouseLeft);
        AwaitWeapon();
    }
    void Reload() {
        Press(Key::R);
        // Commits are counted as soon as this returns, so the reload has to be saved within the
        // press and this one step.
        Step();
    }

    void StandInTheFoodShop() {
        OpenAsVeteran();
        VelGameSetting::SetMoney(500);
        Tent::Instance->OpenTent();
        Click("shop");
        Click("shop_food");
        Step(2);
        if (IsShown("Show food01")) Click("Show food01");
    }
    void BuyFood() { Click("food01/buy"); }
};

TEST_F(SavingTest, AHandInAPrizeAReloadAndAPurchaseAreEachOneCommit) {
    struct Case {
        const char* name;
        // The first leads up to the change and the second does nothing but make it, so that all
        // commits counted in between belong to the one action.
        Action prepare, act;
        std::function<void(Holdings&)> change;
    };
    for (const Case& c : {
             Case{"a hand-in", &SavingTest::HoldMeatForAQuest, &SavingTest::HandIn,
                  [](Holdings& h) {
                      h.gold += 300;
                      h.missions += 1;
                      h.carried["meat"] -= 3;
                  }},
             Case{"a prize", &SavingTest::HitFiveInARow, &SavingTest::TakeThePrize,
                  [](Holdings& h) {
                      h.gold += 100;
                      h.isPrizeTaken = true;
                  }},
             Case{"a reload", &SavingTest::FireOnce, &SavingTest::Reload,
                  [](Holdings& h) {
                      h.magazine += 1;
                      h.carried["rifle_ammo"] -= 1;
                  }},
             Case{"a purchase", &SavingTest::StandInTheFoodShop, &SavingTest::BuyFood,
                  [](Holdings& h) {
                      h.gold -= 60;
                      h.carried["food01"] += 1;
                  }},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty save folder, so gold, missions and goods of the case
        // before cannot enter its sums.
        settings.saveFolder = folder.Path() / fmt::format("new for {}", c.name);
        std::filesystem::create_directory(settings.saveFolder);
        Restart();
        ASSERT_TRUE(Reaches("MainMenu"));
        // A failed ASSERT in a helper only returns from the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE((this->*c.prepare)());
        // Writes out what the preparation left pending. Otherwise it would be missing from the
        // first copy and could be counted with the action's own commit.
        Preferences::Save();
        const std::filesystem::path before = KeepSave(fmt::format("before {}", c.name));
        const int commits = Commits();
        ASSERT_NO_FATAL_FAILURE((this->*c.act)());
        EXPECT_EQ(Commits(), commits + 1) << "Killed between two commits, it would keep half";
        const std::filesystem::path after = KeepSave(fmt::format("after {}", c.name));

        // The expectation also comes from a restarted game, so whatever a start itself alters is
        // on both sides and only the action's change is left. In the hand-in, 5 meat become 2.
        Holdings expected = StartFrom(before);
        c.change(expected);
        EXPECT_EQ(StartFrom(after), expected);
    }
}

}  // namespace
