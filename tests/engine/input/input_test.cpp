/*
 * Feeds key, touch, mouse and focus events to the input system and checks what the game then reads
 * from it. Events given to Feed are gathered and show up when a frame is stepped, so several can
 * fall into one frame. The last test goes in one stage earlier and sends raw SDL events through
 * their translation.
 */
#include "engine/input/input.h"

#include <SDL_events.h>

#include "engine/input/sdl_input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = support::EngineTest;

class Jumper : public Component {
public:
    int inFrames = 0;
    int inSteps = 0;

private:
    void OnFrame() override { inFrames += Input::WasPressed("Jump"); }
    void OnPhysicsStep() override { inSteps += Input::WasPressed("Jump"); }
};

TEST_F(InputTest, EveryPressIsSeenByOneFrameAndOnePhysicsStep) {
    // In slow motion most frames have no step; in a long frame there are several.
    for (const float scale : {0.2f, 1.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        Time::SetScale(scale);
        const Jumper& jumper = Spawn<Jumper>();
        for (int tap = 0; tap < 7; ++tap) {
            // The key goes down and up before any frame runs, and the tap must still count. At
            // scale 0.2 the seven frames make 1.4 frames of game time, which gives each tap a
            // physics step of its own.
            Input::Feed(KeyEvent{Key::Space, true});
            Input::Feed(KeyEvent{Key::Space, false});
            Step(7);
        }
        EXPECT_EQ(jumper.inFrames, 7);
        EXPECT_EQ(jumper.inSteps, 7);
    }
}

TEST_F(InputTest, APressWhileTimeStandsStillIsNotKeptForLater) {
    const Jumper& jumper = Spawn<Jumper>();
    Time::SetScale(0);
    // No physics step runs at scale 0. A press saved up for the next one would make the character
    // jump when time resumes.
    Press(Key::Space);
    Time::SetScale(1);
    Step(3);
    EXPECT_EQ(jumper.inSteps, 0);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Hold(Key::W);
    Hold(Key::Left);
    Touch(3, PointerPhase::Down, {10, 10});
    EXPECT_EQ(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")), Vec2(-1, 1));

    Input::Feed(FocusLostEvent{});
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::W));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(InputTest, MouseMotionIsSummedOverAFrameButNotCarriedIntoTheLock) {
    Input::SetCursorLocked(true);
    // Motion that comes in with the lock itself is dropped, or the view would jerk.
    MoveMouse({500, 0});
    EXPECT_EQ(Input::Axis("Mouse X"), 0);

    // Both moves fall into one frame: 30 + 10 = 40 across and 5 - 25 = -20 upwards, at a tenth per
    // unit.
    Input::Feed(MouseMoveEvent{.motion = {30, 5}});
    MoveMouse({10, -25});
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 4);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -2);
    Step();
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
    EXPECT_THROW(Input::Axis("Mouse Z"), std::invalid_argument);
}

TEST_F(InputTest, OnATouchScreenTheMouseIsAFingerAndIsNeverLocked) {
    settings.touch = true;
    Restart();
    Input::SetCursorLocked(true);
    MoveMouseTo({40, 50});
    // A finger cannot hover, so moving the mouse without a button changes no pointer, though its
    // place is remembered for the press below.
    EXPECT_TRUE(Input::PointerChanges().empty());
    EXPECT_EQ(Input::Axis("Mouse X"), 0);

    Hold(Key::MouseLeft);
    EXPECT_FALSE(Input::WasPressed("Fire1"));
    EXPECT_TRUE(Input::WasAnythingPressed());
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(40, 50));
}

TEST_F(InputTest, TheWindowsEventsArriveUprightAndWithoutEchoes) {
    SDL_Event event;
    event.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f};
    FeedSdlEvent(event);
    // SDL also reports a touch as a mouse click marked with this id. It must be dropped, or one
    // tap would count twice.
    event.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .which = SDL_TOUCH_MOUSEID,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED};
    FeedSdlEvent(event);
    event.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_2}};
    FeedSdlEvent(event);
    Step();

    ASSERT_EQ(Input::PointerChanges().size(), 1);
    // SDL measures a touch downwards from the top as a share of the window; the engine counts
    // upwards. On 1280 by 720 that makes 0.25 * 1280 = 320 and 0.75 * 720 = 540.
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 540));
    EXPECT_FALSE(Input::WasPressed("Fire1"));
    EXPECT_TRUE(Input::WasPressed(Key::Digit2));

    event.motion = {.type = SDL_MOUSEMOTION, .yrel = 10};
    FeedSdlEvent(event);
    Step();
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -1);
}

}  // namespace
}  // namespace engine
