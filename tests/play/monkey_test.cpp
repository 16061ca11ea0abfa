/// A player who does anything at all, at random, for minutes of play: clicks and taps on whatever
/// the screen shows, drags between cells, the game's keys, the mouse, trips to the background and
/// away from the window, a kill now and then, and journeys between all the scenes. Nothing may
/// log an error it should not, and at the end the main menu must be in reach, and the save open.
///
/// CI plays a few seeds for a few minutes. A longer run is asked for from the environment:
/// SPOOR_MONKEY_MINUTES of play in all, in seeds of ten minutes from SPOOR_MONKEY_SEED on.
/// SPOOR_MONKEY_TRACE prints every action as it happens.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>

#include <fmt/core.h>

#include "content/menu/hunt_cards.h"
#include "engine/input/input.h"
#include "engine/platform/lifetime.h"
#include "engine/ui/interface.h"
#include "engine/ui/overlay.h"
#include "engine/ui/widget.h"
#include "hunt/inventory/cell.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/weapons/gun_handdle.h"
#include "shell/setup/custom_info_level_loader.h"
#include "support/game_test.h"
#include "support/hunter_steering.h"

namespace {

using namespace engine;

/// How the pointer is taken: the forms that lead to a press of one kind or another.
bool TakesPointer(const SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        if (component.IsEnabled() && dynamic_cast<const PointerListener*>(&component)) return true;
    }
    return false;
}

bool IsOnTop(SceneObject& element) {
    const SceneObject* onTop = Interface::ObjectAt(Widget::Of(element).ScreenBounds().Centre());
    return onTop && onTop->IsWithin(element);
}

/// The keys that the game listens to, in a hunt or in the menus.
constexpr Key gameKeys[] = {
    Key::W,      Key::A,      Key::S,      Key::D,         Key::LeftShift, Key::Space, Key::E,
    Key::I,      Key::T,      Key::Q,      Key::G,         Key::F,         Key::N,     Key::R,
    Key::Digit1, Key::Digit2, Key::Escape, Key::MouseLeft, Key::MouseRight};

/// Error lines that the game writes in the normal run of play.
constexpr std::string_view usualErrors[] = {"Damage - "};

bool IsUsual(const LogLine& line) {
    if (!line.IsError()) return true;
    for (const std::string_view usual : usualErrors) {
        if (line.text.find(usual) != std::string::npos) return true;
    }
    return false;
}

double Environment(const char* name, double otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

class MonkeyTest : public support::GameTest {
protected:
    static constexpr int framesAMinute = 60 * 60;

    void SetUp() override {}  // Each seed starts a run of its own.

    void Step(int frames = 1) override {
        for (int frame = 0; frame < frames; ++frame) {
            GameTest::Step();
            ++playedFrames;
            if (Scenes::ActiveName() != lastScene) {
                lastScene = Scenes::ActiveName();
                ++visited[lastScene];
            }
        }
    }

    /// Plays one seed from a fresh save, and says how it went.
    void Play(std::uint64_t seed, double minutes) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        dice.seed(seed);
        settings.seed = seed;
        settings.touch = seed % 3 == 2;
        settings.saveFolder = folder.Path() / fmt::format("seed{}", seed);
        game.firstScene.clear();
        visited.clear();
        recent.clear();
        playedFrames = 0;
        actions = 0;
        faults = 0;
        Start();
        const bool isPlayed = PlayFor(int(minutes * framesAMinute));
        if (isPlayed) GoHome();
        if (isPlayed && !HasFault()) {
            Restart();
            if (!Reaches("MainMenu"))
                Fault("The save does not open again");
            else
                CheckLog();
        }
        Stop();
        fmt::print("seed {}: {:.1f} minutes, {} actions, {} scenes{}\n", seed,
                   playedFrames / double(framesAMinute), actions, visited.size(),
                   HasFault() ? ", FAULT" : "");
        std::fflush(stdout);  // A long run is watched from its log as it goes.
    }

    std::map<std::string, int> visited;  ///< How often each scene was entered.

private:
    std::string lastScene;

    bool HasFault() const { return faults > 0; }

    void Fault(const std::string& what) {
        ++faults;
        std::string story;
        for (const std::string& action : recent) story += "\n  " + action;
        ADD_FAILURE() << what << " in " << Scenes::ActiveName() << ", after " << playedFrames / 60
                      << " s of play; the last actions:" << story;
    }

    /// Keeps only the lines that are a fault, for the fixture to show at the end.
    bool CheckLog() {
        const auto fault = std::find_if(logLines.begin(), logLines.end(),
                                        [](const LogLine& line) { return !IsUsual(line); });
        if (fault != logLines.end()) Fault("Error line: " + fault->text);
        std::erase_if(logLines, IsUsual);
        return logLines.empty();
    }

    bool PlayFor(int frames) {
        const int end = playedFrames + frames;
        while (playedFrames < end) {
            ++actions;
            try {
                Act();
            } catch (const std::runtime_error& refused) {
                // The screen changed under the hand, as it does for a player too.
                Note(std::string("refused: ") + refused.what());
            }
            if (!CheckLog()) return false;
            if (const auto status = Lifetime::QuitStatus()) {
                if (*status == ExitStatus::Fault) return Fault("The game quit with a fault"), false;
                Note("the game quits; started again");
                Restart();
            }
        }
        return true;
    }

    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice); }
    float Between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(dice);
    }
    Vec2 AnyPoint() {
        return {Between(0, float(settings.width)), Between(0, float(settings.height))};
    }
    template <class T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices.at(Draw(int(choices.size())));
    }

    void Note(std::string action) {
        recent.push_back(fmt::format("{:>6.1f} s {}: {}", playedFrames / 60.0, Scenes::ActiveName(),
                                     std::move(action)));
        if (isTracing) fmt::print("{}\n", recent.back()), std::fflush(stdout);
        if (recent.size() > 24) recent.pop_front();
    }

    /// Whatever takes the pointer, and is on the screen and uncovered.
    static std::vector<SceneObject*> Targets() {
        std::vector<SceneObject*> targets;
        SceneRoot().Search(Inactive::Skip, [&](SceneObject& object) {
            if (object.Find<Widget>() && TakesPointer(object) && Interface::IsShown(object) &&
                IsOnTop(object)) {
                targets.push_back(&object);
            }
            return false;
        });
        return targets;
    }

    /// One thing a player might do, with the frames that it takes.
    void Act() {
        const int choice = Draw(100);
        if (choice < 30) return ClickSomething();
        if (choice < 36) return DragBetweenCells();
        if (choice < 58) return PressAKey();
        if (choice < 68) return LookAround();
        if (choice < 72) return Swipe();
        if (choice < 75) return ClickTheOverlay();
        if (choice < 78) return GoToTheBackground();
        if (choice < 81) return LoseFocus();
        if (choice < 87) return Wait();
        if (choice < 90) return EnterTheTent();
        if (choice < 98) return Travel();
        return KillAndStartAgain();
    }

    void ClickSomething() {
        const std::vector<SceneObject*> targets = Targets();
        if (targets.empty()) return Wait();
        SceneObject& target = *AnyOf(targets);
        const Vec2 point = Widget::Of(target).ScreenBounds().Centre();
        Note("click " + target.Path());
        if (settings.touch || Draw(4) == 0) return Tap(point);
        if (Input::IsCursorLocked()) return Press(Key::MouseLeft);
        ClickAt(point, Draw(8) == 0 ? Key::MouseRight : Key::MouseLeft);
    }

    static std::vector<SceneObject*> Cells() {
        std::vector<SceneObject*> cells;
        for (SceneObject* target : Targets()) {
            if (target->Find<hunt::Cell>()) cells.push_back(target);
        }
        return cells;
    }

    /// A few moves in the pack, which it opens first if it has to.
    void DragBetweenCells() {
        if (Cells().empty() && hunt::GunHanddle::instance) {
            Note("key I, to drag");
            Press(Key::I);
            Step(10);
        }
        for (int drags = 1 + Draw(4); drags > 0; --drags) DragOneCell();
    }

    void DragOneCell() {
        const std::vector<SceneObject*> cells = Cells();
        if (cells.empty() || Input::IsCursorLocked()) return ClickSomething();
        SceneObject& from = *AnyOf(cells);
        const Vec2 start = Widget::Of(from).ScreenBounds().Centre();
        const bool isOntoACell = Draw(4) != 0;
        SceneObject& onto = *AnyOf(cells);
        const Vec2 end = isOntoACell ? Widget::Of(onto).ScreenBounds().Centre() : AnyPoint();
        Note(fmt::format("drag {} to {}", from.Path(), isOntoACell ? onto.Path() : "the open"));
        Drag(start, end, 1 + Draw(20));
    }

    void PressAKey() {
        const Key key = gameKeys[Draw(std::size(gameKeys))];
        const int frames = Draw(3) == 0 ? Draw(120) : 0;
        Note(fmt::format("key {} for {} frames", KeyName(key), frames));
        Hold(key);
        Step(frames);
        Release(key);
    }

    void LookAround() {
        const Vec2 motion(Between(-40, 40), Between(-20, 20));
        const int frames = 1 + Draw(40);
        Note(fmt::format("mouse by {:.0f}, {:.0f} for {} frames", motion.x, motion.y, frames));
        for (int frame = 0; frame < frames; ++frame) MoveMouse(motion);
        if (Draw(6) == 0) TurnWheel(Between(-3, 3));
    }

    void Swipe() {
        const int finger = Draw(3);
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = 1 + Draw(30);
        Note(fmt::format("finger {} from {:.0f}, {:.0f} to {:.0f}, {:.0f}", finger, from.x, from.y,
                         to.x, to.y));
        Touch(finger, PointerPhase::Down, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Touch(finger, PointerPhase::Move, Lerp(from, to, float(frame) / float(frames)));
        }
        Touch(finger, Draw(10) == 0 ? PointerPhase::Cancel : PointerPhase::Up, to);
    }

    void ClickTheOverlay() {
        const auto items = Overlay::Items();
        if (items.empty() || Input::IsCursorLocked()) return ClickSomething();
        const Overlay::Item& item = items[Draw(int(items.size()))];
        Note("overlay " + item.text);
        ClickAt(item.bounds.Centre());
    }

    void GoToTheBackground() {
        const int frames = Draw(2) == 0 ? 0 : Draw(300);
        Note(fmt::format("to the background for {} frames", frames));
        Lifetime::SetPaused(true);
        Step(frames);
        Lifetime::SetPaused(false);
        Step();
    }

    void LoseFocus() {
        const int frames = Draw(120);
        Note(fmt::format("focus lost for {} frames", frames));
        Lifetime::SetFocused(false);
        Input::Feed(FocusLostEvent{});
        Step(frames);
        Lifetime::SetFocused(true);
        Step();
    }

    /// Goes in by the tent's door. A random walk seldom gets there, so it is spared the way.
    void EnterTheTent() {
        const SceneObject* door = FindObject("Entrance");
        if (!door || !hunt::GunHanddle::instance || !hunt::NGameMenu::IsNormal()) return Wait();
        Note("into the tent");
        Transform& hunter = hunt::GunHanddle::instance->Object().transform;
        const Vec3 at = door->transform.Position();
        hunter.SetPosition(at +
                           (hunter.Position() - at) * (2 / glm::distance(hunter.Position(), at)));
        Step(30);
        Press(Key::E);
    }

    void Wait() {
        const int frames = Draw(4) == 0 ? Draw(1200) : Draw(60);
        Note(fmt::format("wait {} frames", frames));
        Step(frames);
    }

    /// To the scene entered least so far: through the menu, or at once, as `--scene` does.
    void Travel() {
        static const std::vector<content::HuntCard> hunts = content::ReadHuntCards();
        std::vector<std::string> places = {"MainMenu", "HuntSetup"};
        for (const content::HuntCard& hunt : hunts) places.push_back(hunt.scene);
        const std::string place = *std::min_element(
            places.begin(), places.end(),
            [&](auto& one, auto& other) { return visited[one] < visited[other]; });
        // A scene is only opened at once from one that stands still, as a test does.
        const bool isAtRest = Scenes::ActiveIndex() > 0 && !Scenes::IsLoading() && !IsLoader();
        switch (isAtRest ? Draw(3) : 1) {
            case 0: Note("straight to " + place); return Scenes::Load(place);
            case 1:
                Note("started again into " + place);
                game.firstScene = place;
                Restart();
                game.firstScene.clear();
                return;
            default:
                Note("through the menu to " + place);
                if (!GoHome() || place == "MainMenu") return;
                std::vector<std::string> way = {"Choose a hunt"};
                if (place != "HuntSetup") {
                    way.insert(way.end(),
                               {place, "Next", "skin_dog1", "skin_drone1", "Next", "Start hunt"});
                }
                for (const std::string& name : way) {
                    if (!ClickIfThere(name)) return Note("no " + name + " on the way");
                    Step(16);
                }
        }
    }

    void KillAndStartAgain() {
        Note("killed, and started again");
        KillAndRestart();
    }

    bool ClickIfThere(const std::string& name) {
        SceneObject* element = FindShown(name);
        if (!element || !IsOnTop(*element)) return false;
        if (Input::IsCursorLocked()) return false;
        ClickAt(PointOn(*element));
        return true;
    }

    static bool IsLoader() {
        return Scenes::ActiveName() == "loading" || Scenes::ActiveName() == "loadingInfo" ||
               shell::CustomInfoLevelLoader::instance;
    }

    bool IsHome() {
        if (Scenes::ActiveName() != "MainMenu") return false;
        SceneObject* exit = FindShown("Exit");
        return exit && IsOnTop(*exit);
    }

    /// Lets go of everything, and makes for the main menu by Escape and the panels' own buttons.
    bool GoHome() {
        Note("home");
        for (const Key key : gameKeys) {
            if (Input::IsHeld(key)) Release(key);
        }
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (!StepUntil([] { return !IsLoader(); }, 30)) {
                return Fault("A loader never ends"), false;
            }
            Step(16);
            if (IsHome()) return true;
            if (Lifetime::QuitStatus()) return true;  // Left by "Exit", which counts.
            bool isClicked = false;
            for (const char* button :
                 {"Main menu", "Free prize/close", "close", "back", "Not now", "Got it"}) {
                isClicked = ClickIfThere(button);
                if (isClicked) break;
            }
            if (!isClicked) Press(Key::Escape);
        }
        Fault("The main menu is out of reach");
        return false;
    }

    const bool isTracing = std::getenv("SPOOR_MONKEY_TRACE") != nullptr;
    std::mt19937_64 dice;
    std::deque<std::string> recent;
    int playedFrames = 0;
    int actions = 0;
    int faults = 0;
};

class MonkeySeed : public MonkeyTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeySeed, PlaysEverySceneWithoutAFault) {
    Play(GetParam(), 2);
    for (const char* scene :
         {"MainMenu", "HuntSetup", "loadingInfo", "loading", "Location01", "Location02",
          "Location03", "Survival01", "Survival02", "YetiTrial"}) {
        EXPECT_TRUE(visited.contains(scene)) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, MonkeySeed, testing::Values(1, 2, 3));

TEST_F(MonkeyTest, PlaysAsLongAsTheEnvironmentAsks) {
    const double minutes = Environment("SPOOR_MONKEY_MINUTES", 0);
    if (minutes <= 0) GTEST_SKIP() << "SPOOR_MONKEY_MINUTES is not set";
    constexpr double minutesASeed = 10;
    const auto first = std::uint64_t(Environment("SPOOR_MONKEY_SEED", 1));
    for (std::uint64_t seed = first;
         seed < first + std::uint64_t(std::ceil(minutes / minutesASeed)); ++seed) {
        Play(seed, std::min(minutesASeed, minutes - double(seed - first) * minutesASeed));
    }
}

}  // namespace
