/// A row of tabs over as many pages, of which one is shown.
#pragma once

#include "content/theme/controls.h"

namespace content {

struct TabPage {
    engine::Toggle& tab;
    engine::Text& label;        ///< On the tab.
    engine::SceneObject& page;  ///< A column over the room that the parent has left.

    /// Calls the method whenever this tab is chosen.
    template <class T>
    void OnChosen(T& listener, void (T::*method)()) const {
        tab.changed.Add(listener, [&listener, method](bool isOn) {
            if (isOn) (listener.*method)();
        });
    }
};

std::vector<TabPage> TabbedPages(Element column, const std::vector<Caption>& captions);

/// Puts off filling the object until it is first shown: for what is slow and seldom looked at.
void WhenFirstShown(engine::SceneObject& object, std::function<void(engine::SceneObject&)> fill);

}  // namespace content
