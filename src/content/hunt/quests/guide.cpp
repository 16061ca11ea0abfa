/*
 * Shows two lines of advice in the hunt display, each with a marker in the camp: take a quest at
 * the tent, or empty a full pack into the safe. Nothing is stored or signalled; each frame reads
 * the mission and the pack afresh, so the advice follows any change by itself.
 */
#include "content/hunt/quests/guide.h"

#include <algorithm>

#include "content/theme/theme.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/first_start.h"
#include "hunt/quests/vel_game_logics.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

/// It lives in the hunt display, and takes its markers down whenever that is hidden.
class Guide : public Component {
public:
    Ref<SceneObject> takeAQuest;
    Ref<SceneObject> emptyThePack;
    Ref<ScreenMarker> tent;
    Ref<ScreenMarker> safe;

private:
    // Quests are handed in only while the display is hidden.
    void OnEnabled() override { isTutorial = !IsTutorialOver(); }

    void OnDisabled() override {
        // The markers hang on the tent and the safe, not on this object, so they would stay up
        // when the display goes.
        tent->Hide();
        safe->Hide();
    }

    void OnFrame() override {
        const VelGameLogics& logics = *VelGameLogics::instance;
        const bool isIdle = !logics.HasMission();
        takeAQuest->SetActive(isIdle);
        // Gives way to the tent's other marker, so that two do not stand there at once.
        tent->SetEnabled((isIdle || isTutorial) && !logics.tentHud->IsEnabled());

        const bool isFull = IsPackFull();
        emptyThePack->SetActive(isFull);
        safe->SetEnabled(isFull);
    }

    // Weapon cells do not count: with four plain cells taken and a weapon cell empty, the pack is
    // full.
    static bool IsPackFull() {
        const Inventory::Cells& cells = Inventory::Instance->InventoryCellMobile;
        return std::all_of(cells.begin(), cells.end(), [](const Ref<Cell>& cell) {
            return cell->ItemSlot() || cell->currentItemType != TypeItem::Any;
        });
    }

    bool isTutorial = false;
};

SceneObject& Advice(SceneObject& column, std::string_view icon, const Caption& words) {
    auto& row = Named(Hidden(Padded(Row(column, 10), {12, 7})), words.key);
    Surface(row, palette::glass, measure::corner);
    Tinted(Icon(row, icon, 20), palette::amber);
    Tinted(Paragraph(row, words), palette::cream);
    return row;
}

}  // namespace

void BuildGuide(HuntScene& scene, SceneObject& column) {
    const Camp& camp = scene.ground.camp;
    auto& guide = column.Add<Guide>();
    guide.takeAQuest = Advice(column, "quest", "advice_take_a_quest");
    guide.emptyThePack = Advice(column, "safe", "advice_pack_is_full");
    guide.tent = Marker(camp.tent, "quest", 3.2f, palette::amber);
    guide.safe = Marker(camp.safe, "safe", 1.8f);
}

}  // namespace content
