/*
 * Builds two panels low on the hunt display, one for skinning and one for loading whole carcasses,
 * and hands each panel's fade group and progress bar to the controller that is to drive it. Both
 * come from one helper, which leaves the panel transparent and its bar empty, so nothing is seen
 * until the alpha is raised.
 */
#include "content/hunt/pack/carcass_screens.h"

#include "content/theme/theme.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/inventory/vel_bag_controll.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

constexpr int carcassesInTheBag = 10;

struct WorkPanel {
    FadeGroup& group;
    SceneObject& line;  ///< Has the icon; the words follow.
    Image& progress;
};

/// Unseen until it is faded in, and never in the pointer's way.
WorkPanel AddWorkPanel(SceneObject& canvas, std::string name, std::string_view icon, float height) {
    auto& panel = Named(At(Sized(Panel(canvas), {400, 0}), anchor::bottom, {0, height}), name);
    Padded(panel, {measure::margin, 16});
    auto& group = panel.Add<FadeGroup>();
    group.alpha = 0;
    group.letsPointerThrough = true;

    auto& line = Row(panel);
    Tinted(Icon(line, icon), palette::amber);
    Image& progress = ProgressBar(panel);
    progress.SetFill(0);
    return {group, line, progress};
}

}  // namespace

void BuildSkinning(HuntScene& scene) {
    const WorkPanel panel = AddWorkPanel(scene.hud, "Skinning", "knife", 200);
    Growing(Heading(panel.line, "skinning"));
    scene.inventoryFace.skiningInterface = {panel.group, panel.progress};
}

void BuildCarcassBag(HuntScene& scene) {
    // The offset of 104, against 200 for skinning, sets the two panels 96 apart.
    const WorkPanel panel = AddWorkPanel(scene.hud, "CarcassBag", "trophy", 104);
    auto& bag = CreateObject("Carcass bag").Add<VelBagControll>();
    bag.slots = carcassesInTheBag;
    bag.pickup = true;
    bag.backpackInterface = {panel.group, panel.progress};
    bag.PickUpMassage = Growing(Heading(panel.line, "carcass_loaded")).Object();
    // Both headings share one line, and this one starts hidden, so that it takes no room beside
    // the first.
    bag.BagDoneMassage = Hidden(Growing(Heading(panel.line, "carcass_bag_full"))).Object();
    bag.capacityText = Figure(panel.line, "");
}

}  // namespace content
