/*
 * Keeps the first table of levels across scenes, and flips a location's name between its two
 * variants.
 */
#include "shell/setup/levels.h"

#include "hunt/progress/vel_game_setting.h"

namespace shell {

void Levels::OnCreated() {
    hunt::VelGameSetting::ReadPrefs();
    if (instance) return Destroy(Object());
    instance = this;
    KeepAcrossScenes(Object());
}

std::string ProgressLocation::GetChangedName(std::string locName) {
    if (locName.size() < 2) return locName;
    char& tens = locName[locName.size() - 2];
    // Any character but '0' becomes '0', so "Location21" gives "Location01".
    tens = tens == '0' ? '1' : '0';
    return locName;
}

}  // namespace shell
