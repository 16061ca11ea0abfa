/*
 * Shows where the player is going while the hunt loads: its picture and a random hint on the left,
 * the controls on the right, the progress beneath. The loader sits on the screen's own object and
 * receives the bar, while its static Destination() tells which hunt card to draw.
 */
#include "content/menu/hunt_cards.h"
#include "content/scenes/menu_scenes.h"
#include "content/settings/controls_chart.h"
#include "content/theme/theme.h"
#include "engine/core/random.h"
#include "shell/setup/custom_info_level_loader.h"
#include "shell/widgets/loading_widgets.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

constexpr int hintCount = 5;

// A destination that matches no card leaves out the heading and picture, but the hint still
// appears.
void Destination(Element column) {
    for (const HuntCard& hunt : ReadHuntCards()) {
        if (hunt.scene != CustomInfoLevelLoader::Destination()) continue;
        Overline(column, hunt.ModeKey());
        Title(column, hunt.scene);
        Postcard(column, hunt.Picture(), {0, 324});
    }
    auto& hint = Sized(Row(column), {0, 72});
    Tinted(Icon(hint, "info"), palette::amber);
    // The draw counts from 0 and the keys from 1, so 0 gives hint_1 and 4 gives hint_5.
    const std::string key = fmt::format("hint_{}", Random::Range(0, hintCount) + 1);
    Growing(Tinted(Paragraph(hint, key), palette::cream)).style.verticalAlign = Align::Centre;
}

void Progress(Element column, CustomInfoLevelLoader& loader) {
    auto& status = Row(column);
    Image& spinner = ProgressRing(status, 24);
    // Only part of the ring is drawn, since a full one would not be seen to turn.
    spinner.SetFill(0.3f);
    spinner.Object().Add<LoadingCircleAnim>();
    // The loader holds game time to a hundredth.
    Growing(Heading(status, "Loading", 20)).Object().Add<NULoadingLabel>().Interval /= 100;
    loader.fill = ProgressBar(column);
    loader.progressBar = loader.fill->Object();
}

void BuildScene() {
    CreateObject("Wallet").Add<VelLoadingInfoControl>();
    // The loader takes its object along, so the screen covers the hunt until the bar is full.
    SceneObject& screen = ScreenCanvas("Progress loader", 20);
    Image& backdrop = Coat(screen, "Backdrop", Color::Hex(0x1C2721));
    backdrop.fadeTo = Color::Hex(0x0B100E);
    // Keeps clicks from reaching whatever lies under the screen.
    Widget::Of(backdrop.Object()).blocksPointer = true;

    auto& sheet = Sized(Column(screen, 14), {1168, 0});
    auto& halves = Row(sheet, 32);
    Destination(Sized(Column(halves, 6), {576, 0}));
    auto& controls = Growing(Padded(Card(halves), {20, 20}));
    Overline(controls, "Controls");
    Spacer(controls);
    ControlsChart(controls, 2);
    Spacer(controls);
    Box(sheet, "Gap", {0, 16});
    Progress(sheet, screen.Add<CustomInfoLevelLoader>());
}

}  // namespace

SceneDefinition LoadingInfoScene() {
    return {"loadingInfo", BuildScene};
}

}  // namespace content
