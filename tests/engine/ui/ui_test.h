/// A canvas to put widgets on. The screen is 1280×720, so units are pixels.
#pragma once

#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace engine {

// The canvas is made anew at each start of a run. A fixture that overrides OnRunStarted must call
// this one before it uses Put.
class UiTest : public support::EngineTest {
protected:
    void OnRunStarted() override { canvas = CreateObject("Canvas").Add<Canvas>(); }

    static Widget& Child(Component& parent, Vec2 size = {}, std::string name = "Child") {
        Widget& widget = parent.Object().AddChild(std::move(name)).Add<Widget>();
        widget.size = size;
        return widget;
    }

    /// On the canvas, over that part of the screen.
    template <class T>
    T& Put(std::string name, Rect rect) {
        // The lower left corner is anchored at rect.min, so y counts upwards from the bottom of
        // the screen. Widgets put later lie on top.
        Widget& widget = Child(*canvas, rect.Size(), std::move(name));
        widget.AnchorAt(anchor::bottomLeft, rect.min);
        return widget.Object().Add<T>();
    }

    static testing::AssertionResult Covers(Component& element, Rect expected) {
        const Rect rect = Widget::Of(element.Object()).ScreenBounds();
        // The distances of both corners are added, so together they may be off by less than 0.1
        // pixel. A failure prints the rectangle found.
        if (glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max) < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << fmt::format("it covers ({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x,
                              rect.max.y);
    }

    Ref<Canvas> canvas;
};

}  // namespace engine
