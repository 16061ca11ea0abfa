#include "content/hunt/pack/goggles.h"

#include "content/items/catalogue.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "hunt/quests/tent.h"
#include "hunt/quests/vel_game_logics.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

constexpr float side = 56;

/// The three buttons share a place and a key, and one of them at most is shown. The key is read
/// here, once: as a shortcut of each, one press would also click the button that it brings up.
class GogglesKey : public Component {
    void OnFrame() override {
        if (!Input::WasPressed(Key::N)) return;
        if (Button* shown = Object().FindInChildren<Button>()) shown->clicked.Raise();
    }
};

Button& GogglesButton(SceneObject& place, std::string name) {
    return Named(Hidden(WithKeyCap(IconButton(place, "goggles", side), Key::N)), std::move(name));
}

}  // namespace

void BuildGoggles(HuntScene& scene, NW& goggles) {
    goggles.nightVisionItem = ItemOf("nightVision");
    // A row, so that it takes no room while all three are hidden.
    auto& place = Named(Row(scene.commands, 0), "Goggles");
    place.SetSiblingIndex(0);
    place.Add<GogglesKey>();

    Button& on = GogglesButton(place, "GogglesOn");
    Button& off = GogglesButton(place, "GogglesOff");
    Tinted(off.Object().GetChild("Icon").Get<Image>(), palette::good);
    on.clicked.Add(goggles, [&] {
        goggles.LightOn();
        on.Object().SetActive(!goggles.isActive);
        off.Object().SetActive(goggles.isActive);
    });
    off.clicked.Add(goggles, &NW::LightOff);

    Button& buy = GogglesButton(place, "GogglesBuy");
    At(Tinted(Icon(buy, "coin", 20), palette::amber), anchor::topRight, Vec2(-2));
    buy.clicked.Add(goggles, [] { Tent::Instance->OpenOtherPanel(); });

    VelGameLogics& logics = scene.logics;
    logics.nightVisionButtonOn = on.Object();
    logics.nightVisionButtonOff = off.Object();
    logics.nightVisionBuyButton = buy.Object();
    logics.batteryCapacityFill =
        Hidden(At(ProgressRing(place, side + 8, palette::good), anchor::centre));
    logics.batteryCapacityFill->Object().SetSiblingIndex(0);
}

}  // namespace content
