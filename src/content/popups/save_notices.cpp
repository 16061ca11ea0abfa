#include "content/popups/save_notices.h"

#include "content/theme/theme.h"
#include "engine/core/per_run.h"
#include "engine/platform/preferences.h"
#include "shell/widgets/saving_notice.h"
#include "shell/widgets/vel_info_panel.h"

namespace content {
namespace {

using namespace engine;

PerRun<bool> isDamageTold;

}  // namespace

void AddSavingNotice() {
    if (FindComponent<shell::SavingNotice>()) return;
    // Over the loaders and the hunt's panels, in the strip above the top bars, page headers and
    // the hunt's rows of buttons, so that it hides none of them on any screen.
    SceneObject& canvas = ScreenCanvas("Saving notice", 30);
    KeepAcrossScenes(canvas);
    auto& notice =
        Named(Hidden(At(Sized(Chip(canvas), {0, 22}), anchor::top, {0, 1})), "Not saving");
    Tinted(Icon(notice, "warning", 16), palette::danger);
    Label(notice, "Not saving", 15);
    Tinted(Label(notice, "Last save kept", 14), palette::muted);
    canvas.Add<shell::SavingNotice>().notice = notice;
}

void TellOfADamagedSave() {
    const std::filesystem::path kept = Preferences::DamagedSaveKeptAs();
    if (kept.empty() || std::exchange(*isDamageTold, true)) return;
    SceneObject& canvas = ScreenCanvas("Damaged save notice", 7);
    auto& notice = canvas.Add<shell::VelInfoPanel>();
    auto& dialog = Dialog(canvas, "Damaged save", 560);
    notice.infoPanel = dialog.Add<FadeGroup>();
    notice.infoPanel->alpha = 0;
    notice.showPanel = true;
    notice.hint = "Damaged save text";
    notice.hintText = Aligned(Paragraph(dialog), Align::Centre);
    // A path has no blanks to break at, so it shrinks rather than be cut off.
    Named(
        Tinted(Aligned(Label(dialog, Verbatim(kept.string()), 16), Align::Centre), palette::muted),
        "Kept as");
    Button& close = TextButton(dialog, "Got it", Emphasis::Accent);
    close.shortcut = Key::Escape;
    notice.backButton = {close};
}

}  // namespace content
