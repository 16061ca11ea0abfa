/// A row of tabs over as many pages, of which one is shown.
#pragma once

#include "content/theme/controls.h"

namespace content {

struct TabPage {
    engine::Toggle& tab;
    engine::Text& label;        ///< On the tab.
    engine::SceneObject& page;  ///< A column over the room that the parent has left.

    /// Hands the menu this tab's label, to colour, and calls its method whenever the tab is chosen.
    template <class Menu>
    void TellMenu(Menu& menu, engine::Ref<engine::Text>& menuLabel, void (Menu::*method)()) const {
        menuLabel = label;
        tab.changed.Add(menu, [&menu, method](bool isOn) {
            if (isOn) (menu.*method)();
        });
    }
};

std::vector<TabPage> TabbedPages(Element column, const std::vector<Caption>& captions);

/// Puts off filling the object until it is first shown: for what is slow and seldom looked at.
void WhenFirstShown(engine::SceneObject& object, std::function<void(engine::SceneObject&)> fill);

}  // namespace content
