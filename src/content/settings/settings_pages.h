/// The pages for sound, picture and handling, which the main menu and the hunt's pause share.
#pragma once

#include "content/theme/palette.h"
#include "content/theme/tabbed_pages.h"

namespace content {

/// Which sliders the sound page has. The bars keep a volume of 0 apart from the switch where no
/// main menu exists, so the hunt has them; the main menu has the pair with mute buttons, where a
/// slider at 0 is the switch off.
enum class VolumeSliders { Bars, MuteButtons };

/// In that order. What is stored applies as the scene starts, though the pages are hidden; the
/// camera is the one tagged as the main one.
std::vector<TabPage> SettingsPages(Element column, VolumeSliders sliders);

/// The same, with their tabs known to the main menu or to the hunt's.
template <class Menu>
std::vector<TabPage> SettingsPages(Element column, VolumeSliders sliders, Menu& menu) {
    std::vector<TabPage> pages = SettingsPages(column, sliders);
    menu.yellowColor = palette::amber;
    menu.whiteColor = palette::cream;
    pages[0].TellMenu(menu, menu.soundText, &Menu::SetSoundPanel);
    pages[1].TellMenu(menu, menu.graphicText, &Menu::SetGraphicPanel);
    pages[2].TellMenu(menu, menu.controlText, &Menu::SetControlPanel);
    return pages;
}

}  // namespace content
