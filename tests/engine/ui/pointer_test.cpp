/*
 * Feeds mouse, touch and key input to widgets and compares the order of the callbacks they
 * receive. Buttons add their name to a shared list when clicked, while cells add a line for each
 * pointer event. Tests place them in two separate squares, clear the list where earlier events do
 * not matter, and compare it as a whole, so an extra or misplaced event fails as well as a lost
 * one.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Story = std::vector<std::string>;

class Cell : public Component,
             public PressListener,
             public HoverListener,
             public DragListener,
             public DropListener {
public:
    // Belongs to the fixture and must be set before the first pointer event, since Note uses it
    // unchecked.
    Story* story = nullptr;

private:
    // Clicks of other buttons arrive here too, so a listener has to ask which one it was.
    void OnPointerClick(const PointerEvent& e) override { Note(e.IsPrimary() ? "click" : "other"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
    void Note(const std::string& what) { story->push_back(Object().name + " " + what); }
};

class PointerTest : public UiTest {
protected:
    Button& PutButton(const std::string& name, Rect rect) {
        auto& button = Put<Button>(name, rect);
        // The name is captured by value because the parameter is gone by the time of the click.
        button.clicked.Add([this, name] { story.push_back(name); });
        Step();
        return button;
    }
    void PutCells() {
        Put<Cell>("A", left).story = &story;
        Put<Cell>("B", right).story = &story;
        Step();
    }

    const Rect left{{100, 100}, {200, 200}};
    const Rect right{{300, 100}, {400, 200}};
    Story story;
};

TEST_F(PointerTest, AClickIsPressAndReleaseOfThePrimaryButtonOnALiveButton) {
    Button& button = PutButton("Go", left);
    // Four things that are no click: another mouse button, a press that is released elsewhere, a
    // press from elsewhere released here, and a click on a button that is not interactable.
    ClickAt(left.Centre(), Key::MouseRight);
    Drag(left.Centre(), right.Centre());
    Drag(right.Centre(), left.Centre());
    button.interactable = false;
    Click("Go");
    EXPECT_THAT(story, ElementsAre());

    button.interactable = true;
    Click("Go");
    // Down is fed without a step of its own here before Touch sends the release, so a very short
    // tap must still count.
    Input::Feed(TouchEvent{0, PointerPhase::Down, left.Centre()});
    Touch(0, PointerPhase::Up, left.Centre());
    EXPECT_THAT(story, ElementsAre("Go", "Go"));
}

TEST_F(PointerTest, WhatIsOnTopTakesThePointerAndTheShortcutUntilItFadesOut) {
    PutButton("Go", left).shortcut = Key::G;
    auto& cover = Put<FadeGroup>("Cover", left);
    // The cover is put after the button and therefore lies over it. It stops the shortcut as well
    // as the pointer, and Click names it in the exception. At alpha 0 it lets both through
    // although blocksPointer stays true.
    Widget::Of(cover.Object()).blocksPointer = true;
    EXPECT_THAT([&] { Click("Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cover")));
    ClickAt(left.Centre());
    Press(Key::G);
    EXPECT_THAT(story, ElementsAre());

    cover.alpha = 0;
    Click("Go");
    Press(Key::G);
    EXPECT_THAT(story, ElementsAre("Go", "Go"));
}

TEST_F(PointerTest, FingersPressIndependently) {
    const Button& first = PutButton("First", left);
    PutButton("Second", right);
    Touch(0, PointerPhase::Down, left.Centre());
    // The second finger goes down and up while the first still holds its button. Clicks come at
    // release, hence Second before First.
    Tap(right.Centre());
    EXPECT_TRUE(first.IsPressed());
    Touch(0, PointerPhase::Up, left.Centre());
    EXPECT_FALSE(first.IsPressed());
    EXPECT_THAT(story, ElementsAre("Second", "First"));
}

TEST_F(PointerTest, ADropComesBeforeTheEndOfItsDragAndIsNoClick) {
    PutCells();
    Drag(left.Centre(), right.Centre());
    EXPECT_THAT(story, ElementsAre("A enter", "A begin", "A exit", "B enter", "B drop", "A end"));
    story.clear();
    // Three pixels along each axis, about 4.2 in all, is too short to start a drag, so the release
    // is still a click.
    Drag(right.Centre(), right.Centre() + 3.0f);
    Press(Key::MouseRight);
    EXPECT_THAT(story, ElementsAre("B click", "B other"));
}

TEST_F(PointerTest, LosingFocusOrLockingTheCursorEndsADragWithoutADrop) {
    PutCells();
    const std::function<void()> interruptions[] = {[] { Input::Feed(FocusLostEvent{}); },
                                                   [] { Input::SetCursorLocked(true); }};
    for (const auto& interrupt : interruptions) {
        MoveMouseTo(left.Centre());
        Hold(Key::MouseLeft);
        MoveMouseTo(right.Centre());
        // Forgets the enter and begin events of the set-up, leaving what the interruption causes.
        // The later release must add neither a drop nor a second end.
        story.clear();
        interrupt();
        Step();
        Release(Key::MouseLeft);
        EXPECT_THAT(story, ElementsAre("B exit", "A end"));
    }
}

TEST_F(PointerTest, AButtonMayVanishInTheMiddleOfAPress) {
    Button& button = PutButton("Go", left);
    MoveMouseTo(left.Centre());
    Hold(Key::MouseLeft);
    Destroy(button.Object());
    Step();
    // The new button lies where the old one was pressed. The release must not click it, as the
    // press did not begin on it. The reference to the old button is no longer usable here.
    PutButton("Newcomer", left);
    Release(Key::MouseLeft);
    EXPECT_THAT(story, ElementsAre());
}

}  // namespace
}  // namespace engine
