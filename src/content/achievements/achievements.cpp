/*
 * Builds the two places where achievements appear, both read from the same data list. One is a
 * message on its own canvas, whose controller receives all the goals along with the message's
 * parts. The other is a set of menu rows, each with a component that holds the goal's key, count
 * and prize and the widgets that show them. Both go through the same goal reader, so keys, texts
 * and icons agree between the message and the menu.
 */
#include "content/achievements/achievements.h"

#include "content/theme/theme.h"
#include "engine/scene/data_node.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/progress/achivements_unlock.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

using Goal = AchivementsControll::Achivements;

const Vec2 prizeSize{128, measure::touchTarget};

std::vector<DataNode> Entries() {
    return DataNode::Load("data/achievements").Items();
}

// The name gives both text keys: "wolf" becomes the title "achievement_wolf" and the description
// "achievement_wolf_about". A count below 1 is refused, and the whole number is then stored as a
// float.
Goal ReadGoal(const DataNode& data) {
    if (data.Get<int>("count") < 1) data["count"].Fail("must be at least 1");
    const std::string name = "achievement_" + data.Get<std::string>("name");
    return {.key = data.Get<std::string>("key"),
            .title = name,
            .description = name + "_about",
            .icon = IconSprite(data.Get<std::string>("icon")),
            .count = float(data.Get<int>("count"))};
}

/// The row writes the prize into the second child.
SceneObject& AsPrizeTag(SceneObject& tag, std::string_view icon, Color color) {
    // The indexes are set by hand because a tag may already have children. The claim button starts
    // with its "Text", and ends up with the icon first, the figure second and the hidden text
    // last.
    Tinted(Icon(tag, icon, 22), color).Object().SetSiblingIndex(0);
    Tinted(Figure(tag, "", 22), color).Object().SetSiblingIndex(1);
    return Sized(tag, prizeSize);
}

// The row component is added first and then given its widgets as they are made. The open and the
// locked prize tag have the same size, so the texts get the same width beside either.
void AddRow(Element container, const Goal& goal, int prize) {
    auto& card = Named(Padded(Row(container, 16), {16, 12}), goal.title);
    Surface(card, palette::panel, measure::corner);
    auto& row = card.Add<AchivementsUnlock>();
    row.key = goal.key;
    row.count = goal.count;
    row.value = prize;
    row.DoneColor = palette::good;

    Image& medal = Slot(card, 64);
    Tinted(Illustration(medal, goal.icon, Vec2(38)), palette::amber);
    row.DesableObject = Coat(medal, "Dim", palette::scrim, {measure::corner}).Object();

    auto& words = Growing(Column(card, 4));
    auto& head = Row(words);
    Growing(Heading(head, goal.title, 22));
    row.Progress = Tinted(Figure(head, "", 18), palette::muted);
    Tinted(Label(words, goal.description, 16), palette::muted);
    row.ProgressBar = ProgressBar(words, palette::amber, 6);

    Button& claim = Named(TextButton(card, {}, Emphasis::Accent), "Prize");
    Hidden(claim.Object().GetChild("Text"));
    claim.clicked.Add(row, &AchivementsUnlock::GetPrize);
    row.getPrize = AsPrizeTag(Padded(claim.Object(), {8, 0}), "gift", palette::ink);
    row.notDone = AsPrizeTag(Row(card, 10, Align::Centre), "lock", palette::muted);
}

}  // namespace

void AddAchievements() {
    // The return comes before anything is created, so a second call does not stack another canvas
    // on the first.
    if (AchivementsControll::instance) return;
    // Below the panels that stop the time, and with it the message's three seconds.
    SceneObject& canvas = ScreenCanvas("Achievements");
    canvas.Add<FadeGroup>().letsPointerThrough = true;
    auto& controller = canvas.Add<AchivementsControll>();
    for (const DataNode& data : Entries()) controller.achivements.push_back(ReadGoal(data));

    // It rests 100 units higher, so the message and its distance from the top must be less.
    const Vec2 size{310, 80};
    // 96 - 80 leaves 16 units above the message while it shows.
    const float fromTop = achievementMessageReach - size.y;
    // Left of the middle, between the mission's rows and the row of buttons.
    auto& place = At(Box(canvas, "Place", size), anchor::top, {-54, fromTop});
    auto& message = Named(Sized(Padded(Row(place), {14, 0}), size), "AchievementMessage");
    Surface(message, palette::panel, measure::panelCorner);
    // The offset is on the message and not on "Place", which keeps the anchor fixed. The lower
    // edge shows at 96, so 100 units higher it rests 4 units above the top of the screen.
    Widget::Of(message).SetOffset({0, 100});
    controller.massageObject = message;
    controller.icon = Tinted(Icon(message, "trophy", 42), palette::amber);
    auto& words = Growing(Column(message, 2, Align::Centre));
    controller.title = Tinted(Heading(words, {}, 22), palette::amber);
    controller.disctiption = Tinted(Paragraph(words, {}, 15), palette::cream);
}

// The data is read afresh on each call, and the rows follow its order. The prize is passed beside
// the goal, since only the rows use it.
void FillWithAchievements(Element container) {
    for (const DataNode& data : Entries())
        AddRow(container, ReadGoal(data), data.Get<int>("prize"));
}

}  // namespace content
