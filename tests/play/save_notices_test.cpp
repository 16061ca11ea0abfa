/// What the player is told, and not only the log, when the saves are in trouble.
#include <csignal>

#include <sys/resource.h>

#include "engine/platform/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "hunt/progress/vel_game_setting.h"
#include "support/hunt_test.h"
#include "support/menu_test.h"

namespace {

using namespace engine;

/// Every write to a file fails while one lives, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // A write past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        Limit(0);
    }
    // The limit belongs to the whole process, so the end of a copy would lift it while the first
    // still lives.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { Limit(RLIM_INFINITY); }

private:
    // Moves the soft limit and leaves the hard one at infinity, because an ordinary process may
    // raise its soft limit again but not a lowered hard one.
    static void Limit(rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

class SaveNoticesTest : public support::HuntTest {
protected:
    /// A run that finds its save damaged.
    void StartOnADamagedSave() {
        // The file is replaced between two runs, so that the next start reads it. A failed
        // ASSERT_TRUE here leaves this helper, not the test that called it.
        Stop();
        folder.Write(settings.saveFolder / "preferences.db", std::string(5000, 'x'));
        Start();
        ExpectError("The save is damaged");
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(16);
    }

    // Number 1 gives the path of the save followed by ".damaged-1".
    std::string KeptAs(int number) const {
        return fmt::format("{}.damaged-{}", (settings.saveFolder / "preferences.db").string(),
                           number);
    }
};

TEST_F(SaveNoticesTest, ASaveThatFailsIsNoticedUntilOneWorksAgain) {
    Open("Location01");
    AwaitWeapon();
    EXPECT_FALSE(IsShown("Not saving"));
    ExpectError("The game cannot be saved");
    {
        // The inner block bounds the trouble: at its end writes work again, ready for the recovery
        // below.
        const FullDisk full;
        for (int shot = 0; shot < 3; ++shot) {
            Press(Key::MouseLeft);
            AwaitWeapon();
            EXPECT_TRUE(IsShown("Not saving")) << shot;
        }
        EXPECT_TRUE(ShowsText("Progress is not being saved"));
        EXPECT_TRUE(ShowsText("The last save is kept"));
        // Over every scene, for as long as the trouble lasts.
        Press(Key::Escape);
        Click("Main menu");
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(16);
        EXPECT_TRUE(IsShown("Not saving"));
    }
    // Three shots and a change of scene on a full disk leave one line in the log, so a repeated
    // failure is not logged again.
    EXPECT_EQ(Logged("The game cannot be saved"), 1);
    Open("Location01");
    AwaitWeapon();
    Press(Key::MouseLeft);
    AwaitWeapon();
    EXPECT_FALSE(IsShown("Not saving"));
    EXPECT_FALSE(Preferences::IsFailing());
}

TEST_F(SaveNoticesTest, ADamagedSaveStartsANewGameAndTheMenuSaysOnceWhereTheOldOneIs) {
    // A sum to recognise the old game by: it must not be found in the new one.
    hunt::VelGameSetting::SetMoney(777);
    StartOnADamagedSave();
    ASSERT_TRUE(IsShown("Damaged save"));
    EXPECT_TRUE(ShowsText("A new game begins"));
    EXPECT_TRUE(ShowsText(KeptAs(1)));
    EXPECT_NE(hunt::VelGameSetting::Money(), 777);
    Click("Damaged save/Got it");
    Step(16);
    EXPECT_FALSE(IsShown("Damaged save"));

    Open("Location01");
    Open("MainMenu");
    Step(16);
    EXPECT_FALSE(IsShown("Damaged save")) << "It has been said in this run";
    // Having been dismissed could explain the silence so far. A new run has to read the file
    // again.
    Restart();
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(16);
    EXPECT_FALSE(IsShown("Damaged save")) << "The new save is sound";
}

TEST_F(SaveNoticesTest, BothNoticesReadWholeInEachLanguageAndShape) {
    const auto expectToRead = [](std::string_view notice) {
        ASSERT_TRUE(IsShown(notice)) << notice;
        for (Text* text : FindShown(notice)->FindAllInChildren<Text>()) {
            // A path, which nobody could word beforehand.
            if (text->text == Preferences::DamagedSaveKeptAs().string()) continue;
            support::ExpectToRead(*text);
        }
    };
    ExpectError("The game cannot be saved");
    // The damaged file is written before the disk fills, since FullDisk would make that write fail
    // too. The explicit save then brings up the other notice without any play.
    InEachLanguageAndShape([&](std::string_view code) {
        StartOnADamagedSave();
        expectToRead("Damaged save");
        const FullDisk full;
        Preferences::SetString("language", code);
        Preferences::Save();
        Step();
        expectToRead("Not saving");
    });
}

/// Where the notice lies over a button or over words of the scene beneath it.
std::string CoveredBy(SceneObject& notice) {
    // Compares bounding rectangles on the screen and lists what overlaps, buttons by name and
    // texts in quotes; an empty string means that nothing is covered. The walk up the parents
    // leaves out the notice's own parts, and hidden objects do not count.
    const Rect kept = Widget::Of(notice).ScreenBounds();
    std::string covered;
    const auto isUnder = [&](Component& part) {
        SceneObject& object = part.Object();
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (above == &notice) return false;
        }
        if (!Interface::IsShown(object)) return false;
        return !Widget::Of(object).ScreenBounds().Intersection(kept).IsEmpty();
    };
    for (Button* button : FindComponents<Button>()) {
        if (isUnder(*button)) covered += button->Object().name + " ";
    }
    for (Text* text : FindComponents<Text>()) {
        if (!text->text.empty() && isUnder(*text)) covered += "'" + text->text + "' ";
    }
    return covered;
}

class SavingNoticeLayoutTest : public support::MenuTest {};

TEST_F(SavingNoticeLayoutTest, TheSavingNoticeHidesNoButtonAndNoWordsOfAnyScreen) {
    ExpectError("The game cannot be saved");
    for (const bool isTouch : {false, true}) {
        SCOPED_TRACE(isTouch ? "by touch" : "by mouse");
        // Set before the restart in the callback, so that the new run starts with it.
        settings.touch = isTouch;
        InEachLanguageAndShape([&](std::string_view code) {
            Restart();
            ASSERT_TRUE(Reaches("MainMenu"));
            Step(16);
            // Filled after the restart and emptied at the end of each callback, so that every run
            // starts on a working disk.
            const FullDisk full;
            Preferences::SetString("language", code);
            Preferences::Save();
            const auto expectClear = [&](std::string_view where) {
                Step(16);
                SCOPED_TRACE(where);
                // Looked up anew for each screen, so no pointer is kept across a change of scene.
                SceneObject* notice = FindShown("Not saving");
                ASSERT_TRUE(notice);
                EXPECT_EQ(CoveredBy(*notice), "");
            };
            expectClear("the free prize");
            Click("Free prize/close");
            expectClear("the menu");
            for (const char* page :
                 {"Settings", "Records", "Gold shop", "Special offer", "Choose a hunt"}) {
                // Going back to a fresh menu spares closing the page before.
                Open("MainMenu");
                AwaitMenu();
                Click(page);
                expectClear(page);
            }
            Open("Location01");
            AwaitHunt("Location01");
            expectClear("the hunt");
            Press(Key::Escape);
            expectClear("the pause");
        });
    }
}

}  // namespace
