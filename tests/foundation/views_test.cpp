/*
 * Spawns small view components one by one and checks what they do to their own object or its
 * neighbours. The function given to `Spawn` fills in the fields, and many expectations follow it
 * directly, so the component has already been enabled by then. `Pass` lets seconds go by and
 * `Step` lets frames go by, which tells the components that count time from those that count
 * frames. The table at the end runs its entries in one engine, so those that change the time
 * scale, the screen or the platform set it again before they end.
 */
#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "foundation/time/timer.h"
#include "foundation/views/fitting.h"
#include "foundation/views/lifetimes.h"
#include "foundation/views/motions.h"
#include "foundation/views/osx_handler.h"
#include "foundation/views/switches.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using namespace engine;
using ViewsTest = support::EngineTest;

TEST_F(ViewsTest, ATimerTicksInRealTimeAndOnlyWhileItIsShown) {
    // Game time stands still, so every tick below comes from real time.
    Time::SetScale(0);
    std::string ticks;
    auto& timer = Spawn<Timer>([&](Timer& t) {
        t.startValue = 8;
        t.OnTick.Add([&](TimeSpan left) { ticks += FormatTimeSpan(left, "s"); });
        t.OnFiveSecondsLeft.Add([&] { ticks += '!'; });
    });
    Pass(1.5);
    timer.Object().SetActive(false);
    Pass(60);
    // The first tick comes at once and already takes a second off: 7 on showing, 6 a second later.
    // The 60 hidden seconds add nothing.
    EXPECT_EQ(ticks, "76");
    timer.Object().SetActive(true);
    // Showing the timer again ticks at once, going on from 6 to 5 instead of starting over.
    EXPECT_EQ(ticks, "765");
    Pass(10);
    // The five-second signal comes after the 5 and before the 4. Ten seconds are more than the
    // timer has left, so this also shows that it stops at 0.
    EXPECT_EQ(ticks, "765!43210");
}

TEST_F(ViewsTest, ATimerViewDropsTheHours) {
    const auto& view = Spawn<TimerView>([](TimerView& v) {
        v.view = v.Object().Add<Text>();
        v.timer = v.Object().Add<Timer>();
        v.timer->startValue = 3726;
    });
    // 3726 seconds lose one to the first tick, and 3725 is 1:02:05, of which the hour is left out.
    EXPECT_EQ(view.view->text, "02:05");
}

TEST_F(ViewsTest, ADelayedEventIsCalledOffByDisabling) {
    int raised = 0;
    auto& delayed = Spawn<OnEnableEvents>([&](auto& d) { d.events.Add([&] { ++raised; }); });
    // Three frames are too short for the delay, so the event is still waiting when the component
    // is disabled.
    Step(3);
    delayed.SetEnabled(false);
    Pass(1);
    delayed.SetEnabled(true);
    EXPECT_EQ(raised, 0);
    Pass(1);
    // Enabling starts a new delay that ends within a second. A count of 1 shows that the event
    // called off earlier does not come back as well.
    EXPECT_EQ(raised, 1);
}

TEST_F(ViewsTest, LifetimesCountGameTime) {
    const Ref<Cleanup> cleaned = Spawn<Cleanup>([](auto& c) { c.TimeBeforeCleanup = 2; });
    const Ref<LifetimeDestroyer> aged = Spawn<LifetimeDestroyer>([](auto& d) { d.LifeTime = 2; });
    Time::SetScale(0.5f);
    // At half speed 3.9 seconds are 1.95 of game time, just short of the 2 allowed; 0.2 more make
    // 2.05. The references turn false once their components are destroyed.
    Pass(3.9);
    EXPECT_TRUE(cleaned && aged);
    Pass(0.2);
    EXPECT_FALSE(cleaned || aged);
}

TEST_F(ViewsTest, AFollowerArrivesWithoutOvershooting) {
    const auto& follower = Spawn<SmoothFollow2D>([](SmoothFollow2D& f) {
        f.target = CreateObject("target", {10, 4, 9});
        f.damperX = 0.3f;
    });
    const Transform& transform = follower.Object().transform;
    // Expects the wait to run out: in three seconds x must never go past the target's 10.
    EXPECT_FALSE(StepUntil([&] { return transform.Position().x > 10; }, 3));
    // The target lies at a depth of 9 but the follower stays at 0, as it follows in x and y alone.
    EXPECT_LT(glm::distance(transform.Position(), Vec3(10, 4, 0)), 0.01f);
}

TEST_F(ViewsTest, OnlyThePanelNearestToTheScreensShapeIsShown) {
    Screen::SetSize(2340, 1080);
    const auto& choice = Spawn<AspectRatioVariations>([](AspectRatioVariations& v) {
        for (const float ratio : {1.33f, 2.0f, 1.78f})
            v.Configs.push_back({CreateObject(""), ratio});
    });
    Step();
    // The screen's ratio is 2340 / 1080, about 2.17. That is 0.17 from 2.0, 0.39 from 1.78 and
    // 0.84 from 1.33, so the middle entry wins, whatever its place in the list.
    for (const auto& [panel, ratio] : choice.Configs) EXPECT_EQ(panel->IsActive(), ratio == 2);
}

/// The components that a designer may put anywhere, though no scene of ours has them yet.
TEST_F(ViewsTest, EachLooseComponentDoesItsOneThing) {
    struct Case {
        const char* component;
        std::function<void()> prove;
    };
    // The angle has no sign, so a turn to either side gives the same number. The entries that use
    // it look at the forward vector's y to tell the axis.
    const auto angleFromAhead = [](const SceneObject& object) {
        return glm::degrees(std::acos(glm::dot(object.transform.Forward(), axis::forward)));
    };
    const Case cases[] = {
        {"FormatedTimerView",
         [this] {
             // The first tick makes 74 of the 75 seconds, shown as 1:14 with a single digit for
             // the minutes.
             auto& view = Spawn<FormatedTimerView>([](FormatedTimerView& v) {
                 v.view = v.Object().Add<Text>();
                 v.format = "m:ss";
                 v.timer = v.Object().Add<Timer>();
                 v.timer->startValue = 75;
             });
             EXPECT_EQ(view.view->text, "1:14");
             Pass(1);
             EXPECT_EQ(view.view->text, "1:13");
         }},
        {"ToggleAnimation",
         [this] {
             // The toggle is on before the component is enabled, so the first check proves that
             // enabling copies the state. A change made while it is disabled goes unseen until it
             // is enabled again.
             auto& mirror = Spawn<ToggleAnimation>([](ToggleAnimation& m) {
                 m.animationBoolKey = "Lit";
                 auto& animator = m.Object().Add<Animator>();
                 animator.model = std::make_shared<const Model>();
                 animator.graph.states = {{.name = "still"}};
                 m.Object().Add<Toggle>().SetOn(true);
             });
             auto& toggle = mirror.Object().Get<Toggle>();
             const auto& animator = mirror.Object().Get<Animator>();
             EXPECT_TRUE(animator.GetBool("Lit"));
             toggle.SetOn(false);
             EXPECT_FALSE(animator.GetBool("Lit"));
             mirror.SetEnabled(false);
             toggle.SetOn(true);
             EXPECT_FALSE(animator.GetBool("Lit"));
             mirror.SetEnabled(true);
             EXPECT_TRUE(animator.GetBool("Lit"));
         }},
        {"EnableToggle",
         [this] {
             auto& toggle = CreateObject("Toggle").Add<Toggle>();
             // Enabling is what switches the toggle on. Switched off while the component is
             // disabled, it comes on again at the next enabling.
             auto& switcher = Spawn<EnableToggle>([&](EnableToggle& e) { e.toggle = toggle; });
             EXPECT_TRUE(toggle.IsOn());
             switcher.SetEnabled(false);
             toggle.SetOn(false);
             switcher.SetEnabled(true);
             EXPECT_TRUE(toggle.IsOn());
         }},
        {"ObjectHider",
         [this] {
             SceneObject& hidden = CreateObject("Hidden");
             // The other object is shown exactly when the hider is not: hidden on enabling, back
             // when the hider's own object is switched off.
             auto& hider = Spawn<ObjectHider>([&](ObjectHider& h) { h.sceneling = hidden; });
             EXPECT_FALSE(hidden.IsActive());
             hider.Object().SetActive(false);
             EXPECT_TRUE(hidden.IsActive());
         }},
        {"Destroyer",
         [this] {
             std::vector<Ref<Destroyer>> tossed;
             for (int i = 0; i < 200; ++i) tossed.emplace_back(Spawn<Destroyer>());
             Step();
             const auto kept = std::count_if(tossed.begin(), tossed.end(),
                                             [](const Ref<Destroyer>& one) { return bool(one); });
             // About half should survive. For 200 even chances the standard deviation is about 7,
             // so 30 either side of 100 leaves room for more than four of them.
             EXPECT_GT(kept, 70);
             EXPECT_LT(kept, 130);
         }},
        {"Rotator",
         [&] {
             // Rolled onto its side, a turn about its own up tips its nose instead.
             auto& rotator = Spawn<Rotator>([](Rotator& r) {
                 r.Object().transform.SetRotation(Euler(0, 0, 90));
                 r.rotate = {0, 2, 0};
             });
             // With game time stopped, ten frames must still give 10 times 2 degrees, so this
             // component turns by the frame.
             Time::SetScale(0);
             Step(10);
             Time::SetScale(1);
             EXPECT_NEAR(angleFromAhead(rotator.Object()), 20, 0.1f);
             // A turn about the world's up would leave y at 0; about the object's own, rolled up
             // it is the sine of 20 degrees, about 0.34. Either sign will do.
             EXPECT_NEAR(std::abs(rotator.Object().transform.Forward().y),
                         std::sin(glm::radians(20.0f)), 0.01f);
         }},
        {"RotatorScript",
         [&] {
             auto& rotator = Spawn<RotatorScript>([](RotatorScript& r) { r.Speed = 90; });
             Time::SetScale(0.5f);
             // One second at half speed is half a second of game time, and at 90 degrees a second
             // that makes 45.
             Pass(1);
             Time::SetScale(1);
             EXPECT_NEAR(angleFromAhead(rotator.Object()), 45, 0.1f);
             EXPECT_NEAR(rotator.Object().transform.Forward().y, 0, 1e-4f);
         }},
        {"SmartBasedOn",
         [this] {
             using Mode = AspectFitter::Mode;
             Spawn<SmartBasedOn>();  // With nothing to set, it sets nothing.
             auto& fitter = CreateObject("Widget").Add<AspectFitter>();
             Screen::SetSize(1280, 720);
             Spawn<SmartBasedOn>([&](SmartBasedOn& s) { s.targetWidget = fitter; });
             Step();
             EXPECT_EQ(fitter.mode, Mode::BasedOnHeight);
             // Changed while the component runs, so the mode has to follow the screen's shape
             // after the start as well.
             Screen::SetSize(720, 1280);
             Step();
             EXPECT_EQ(fitter.mode, Mode::Free);
             Screen::SetSize(1280, 720);
         }},
        {"AspectRatioHelper",
         [this] {
             const Sprite wide(Texture{.width = 200, .height = 50});
             // The picture gives 200 / 50 = 4; a sprite without a texture has no sides to divide
             // and falls back to 1.
             for (const auto& [picture, ratio] : {std::pair{wide, 4.0f}, {Sprite(), 1.0f}}) {
                 auto& helper = Spawn<AspectRatioHelper>([&](AspectRatioHelper& h) {
                     h.Object().Add<AspectFitter>();
                     h.Object().Add<Image>().sprite = picture;
                 });
                 EXPECT_EQ(helper.Object().Get<AspectFitter>().aspectRatio, ratio);
             }
         }},
        {"MissingImageColor",
         [this] {
             const Sprite picture(Texture{.width = 2, .height = 2});
             for (const auto& [shown, tint] :
                  {std::pair{picture, colors::white}, {Sprite(), colors::black}}) {
                 const auto& tinter = Spawn<MissingImageColor>(
                     [&](MissingImageColor& m) { m.Object().Add<Image>().sprite = shown; });
                 EXPECT_EQ(tinter.Object().Get<Image>().color, tint);
             }
         }},
        {"OSXHandler",
         [this] {
             const Ref<SceneObject> elsewhere = &Spawn<OSXHandler>().Object();
             // Set after the first spawn, so that `elsewhere` wakes on another platform and must
             // go. Of the two made on macOS the first stays and the second gives way.
             Device::Current().platform = Platform::MacOS;
             const Ref<SceneObject> first = &Spawn<OSXHandler>().Object();
             const Ref<SceneObject> second = &Spawn<OSXHandler>().Object();
             Step();
             Device::Current().platform = Platform::Linux;
             EXPECT_FALSE(elsewhere);
             EXPECT_TRUE(first && first->Find<OSXHandler>());
             EXPECT_FALSE(second);
         }},
        {"ButtonEventControl",
         [this] {
             auto& press = Spawn<ButtonEventControl>([](ButtonEventControl& b) {
                 b.Object().transform.SetLocalScale(Vec3(2));
                 b.pressedScale = Vec3(1.8f);
             });
             press.OnPress();
             EXPECT_EQ(press.Object().transform.LocalScale(), Vec3(1.8f));
             // Release must return to the object's own scale of 2, not to 1.
             press.OnRelease();
             EXPECT_EQ(press.Object().transform.LocalScale(), Vec3(2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        c.prove();
    }
}

}  // namespace
}  // namespace foundation
