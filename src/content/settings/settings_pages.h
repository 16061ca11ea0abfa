/// The pages for sound, picture and handling, which the main menu and the hunt's pause share.
#pragma once

#include "content/theme/palette.h"
#include "content/theme/tabbed_pages.h"

namespace content {

/// In that order. What is stored applies as the scene starts, though the pages are hidden; the
/// camera is the one tagged as the main one.
std::vector<TabPage> SettingsPages(Element column);

/// The same, with their tabs known to the main menu or to the hunt's.
template <class Menu>
std::vector<TabPage> SettingsPages(Element column, Menu& menu) {
    std::vector<TabPage> pages = SettingsPages(column);
    menu.yellowColor = palette::amber;
    menu.whiteColor = palette::cream;
    menu.soundText = pages[0].label;
    menu.graphicText = pages[1].label;
    menu.controlText = pages[2].label;
    pages[0].OnChosen(menu, &Menu::SetSoundPanel);
    pages[1].OnChosen(menu, &Menu::SetGraphicPanel);
    pages[2].OnChosen(menu, &Menu::SetControlPanel);
    return pages;
}

}  // namespace content
