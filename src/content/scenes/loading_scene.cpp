/*
 * Shows a spinning ring round a paw and adds a CustomLevelLoader whose StartScene is the main
 * menu.
 */
#include "content/scenes/loading_scene.h"

#include "content/theme/theme.h"
#include "hunt/state/custom_level_loader.h"
#include "shell/widgets/loading_widgets.h"

namespace content {
namespace {

using namespace engine;

void BuildScene() {
    SceneObject& canvas = ScreenCanvas("Loader");
    Coat(canvas, "Background", palette::panel.WithAlpha(1));
    SceneObject& ring = At(ProgressRing(canvas, 96), anchor::centre).Object();
    auto& spin = ring.Add<shell::NURotator>();
    spin.SpeedVector = {0, 0, -300};
    spin.speedFillUp = spin.speedFillDown = 1.2f;
    // Placed on the canvas and not in the ring, with which it would otherwise turn.
    At(Icon(canvas, "paw", 44), anchor::centre);
    CreateObject("Loader").Add<hunt::CustomLevelLoader>().StartScene = "MainMenu";
}

}  // namespace

SceneDefinition LoadingScene() {
    return {"loading", BuildScene};
}

}  // namespace content
