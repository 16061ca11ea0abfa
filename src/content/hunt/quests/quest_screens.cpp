/*
 * Connects VelGameLogics with everything that shows quests: the cards on the board, the mission
 * rows and countdown in the corner of the display, and the tent's button and marker. Quests come
 * from the quest book, and cards and rows are handed over as templates, to be made when needed.
 * The guide's advice is built into the same corner, above the mission.
 */
#include "content/hunt/quests/quest_screens.h"

#include "content/hunt/quests/guide.h"
#include "content/hunt/quests/quest_book.h"
#include "content/hunt/quests/quest_card_template.h"
#include "content/items/wallet.h"
#include "content/theme/theme.h"
#include "hunt/quests/vel_game_logics.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

void FurnishMissionRow(SceneObject& object) {
    Padded(Stacked(object, Direction::Horizontal, 10), {12, 7});
    Surface(object, palette::glass, measure::corner);

    Image& box = Icon(object, "dot", 20);
    Image& tick = Tinted(Filling(Icon(box, "check")), palette::good);
    // The tick and the stroke through the words both start at no fill, as the task is still
    // undone.
    tick.SetFill(0);
    tick.Object().Add<flag>();

    Text& words = Tinted(Paragraph(object, {}, 18), palette::cream);
    Image& stroke = Coat(words, "complite", palette::good);
    stroke.SetFill(0);
    Widget& line = Widget::Of(stroke.Object());
    // Both anchors at half height reduce the coat to a line through the middle of the words, 2
    // high and still as long as they are.
    line.anchorMin.y = line.anchorMax.y = 0.5f;
    line.size.y = 2;
}

/// The card sets the label's font size, to 8 or 10, so it is enlarged as a whole. A layout knows
/// nothing of that: this fits the plate to the label, and hides it while that is empty.
class CountdownPlate : public Component {
public:
    // Font size 8 comes out as 18, and 10 as 22.5.
    static constexpr float enlargement = 2.25f;
    static constexpr float indent = 42;  ///< Room for the clock.

    Ref<Text> label;

private:
    void OnFrame() override {
        Object().Get<FadeGroup>().alpha = label->text.empty() ? 0 : 1;
        // The size is that before scaling, so it has to be enlarged here as well: a label 40 wide
        // covers 90, and the plate is 42 + 90 plus the gap.
        const float width = Widget::Of(label->Object()).Size().x * enlargement;
        Widget::Of(Object()).size.x = indent + width + measure::gap;
    }
};

Text& Countdown(SceneObject& parent) {
    auto& plate = Box(parent, "Countdown", {0, 35}).Add<CountdownPlate>();
    Surface(plate, palette::glass, measure::corner);
    // CountdownPlate looks for this group in each frame, so it has to be on the same object.
    plate.Object().Add<FadeGroup>().alpha = 0;
    At(Icon(plate, "clock", 20), anchor::left, {measure::gap, 0});
    plate.label = At(Label(plate, {}, 8), anchor::left, {CountdownPlate::indent, 0});
    plate.label->Object().transform.SetLocalScale(Vec3(CountdownPlate::enlargement));
    return *plate.label;
}

void BuildMissionView(HuntScene& scene) {
    VelGameLogics& logics = scene.logics;
    auto& corner =
        At(Sized(Column(scene.hud, 6), {400, 0}), anchor::topLeft, Vec2(measure::margin));
    corner.Add<FadeGroup>().letsPointerThrough = true;
    corner.Add<MarkerShield>();
    BuildGuide(scene, Named(Packed(corner, Align::Start), "Mission"));

    auto& view = Packed(Column(corner, 6), Align::Start);
    logics.missionScrollViewMobile = view.Add<FadeGroup>();
    logics.missionSlotMobile = Packed(Column(view, 6), Align::Start);
    logics.missionSpecimenMobile = {"MissionRow", FurnishMissionRow};
    logics.missionTimerMobile = Countdown(view);
}

void BuildTentButton(HuntScene& scene) {
    VelGameLogics& logics = scene.logics;
    // The guide, though built earlier, reads this marker in every frame, so it must be set before
    // the first one.
    logics.tentHud = Marker(scene.ground.camp.tent, "tent", 3.2f);
    logics.activeColor = palette::amber;
    logics.disactiveColor = palette::cream;

    Button& button = WithShortcut(IconButton(scene.commands, "tent"), Key::T);
    button.clicked.Add(logics, &VelGameLogics::TentButton_Click);
    logics.tentImg = button.Object().GetChild("Icon").Get<Image>();
    AffordableBadge(button);
}

}  // namespace

void BuildQuests(HuntScene& scene, SceneObject& board) {
    VelGameLogics& logics = scene.logics;
    logics.tutorQuest = TutorialQuest();
    // The tutorial is left out of this list, and is handed over on its own above.
    logics.allQuests = QuestsOf(scene.ground.ground->name);
    logics.questSpecimenMobile = QuestCardTemplate();
    logics.questCardAnchorMobile = board;
    BuildMissionView(scene);
    BuildTentButton(scene);
}

}  // namespace content
