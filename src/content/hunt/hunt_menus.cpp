/*
 * Builds the pause, loss and victory dialogs, hidden, and hands each to the `NGameMenu`, whose
 * methods their buttons call. The columns it returns are empty places for others to fill.
 */
#include "content/hunt/hunt_menus.h"

#include "content/theme/theme.h"
#include "hunt/state/n_game_menu.h"

namespace content {
namespace {

using namespace engine;
using hunt::NGameMenu;

// Returns the row so that the pause dialog can add "Resume" to it. There "Resume" takes the accent
// and "Restart" is plain; in the end dialogs "Restart" has it.
SceneObject& WaysOut(SceneObject& dialog, NGameMenu& menu, Emphasis restart) {
    SceneObject& row = Row(dialog);
    Growing(TextButton(row, "Main menu", Emphasis::Plain, "home"))
        .clicked.Add(menu, &NGameMenu::OnMenuButton_Click);
    Growing(TextButton(row, "Restart", restart, "restart"))
        .clicked.Add(menu, &NGameMenu::OnRestartButton_Click);
    return row;
}

SceneObject& EndDialog(SceneObject& canvas, const Caption& title, std::string_view icon,
                       Color color) {
    // Wide enough for "Main menu" on one line in every language.
    SceneObject& dialog = Hidden(Dialog(canvas, title, 600));
    Tinted(Icon(Row(dialog, 0, Align::Centre), icon, 72), color);
    return dialog;
}

}  // namespace

HuntMenus BuildHuntMenus(HuntScene& scene) {
    NGameMenu& menu = scene.menu;
    WithKeyCap(IconButton(scene.commands, "pause"), Key::Escape)
        .clicked.Add(menu, &NGameMenu::OnPauseButton_Click);

    SceneObject& pause = Hidden(Dialog(scene.panels, "Pause", 800));
    // Made before the row of buttons, so that what is filled in later still stands above them.
    SceneObject& settings = Column(pause);
    Growing(TextButton(WaysOut(pause, menu, Emphasis::Plain), "Resume", Emphasis::Accent, "play"))
        .clicked.Add(menu, &NGameMenu::OnPlayBackButton_Click);
    menu.pausePanelMobile = pause;

    auto& shadow =
        Coat(scene.panels, "Shadow", colors::black.WithAlpha(0.7f)).Object().Add<FadeGroup>();
    // Starts fully transparent, since unlike the dialogs it is not hidden.
    shadow.alpha = 0;
    menu.shadowPanelGroupMobile = shadow;
    // Built after the shadow, as is the victory dialog, so that both lie over it.
    SceneObject& loss = EndDialog(scene.panels, "The hunt is lost", "skull", palette::danger);
    WaysOut(loss, menu, Emphasis::Accent);
    menu.lossPanelMobile = loss;

    SceneObject& win = EndDialog(scene.panels, "Victory", "trophy", palette::amber);
    SceneObject& results = Column(win);
    WaysOut(win, menu, Emphasis::Accent);
    menu.winPanelMobile = win;
    return {settings, results};
}

}  // namespace content
