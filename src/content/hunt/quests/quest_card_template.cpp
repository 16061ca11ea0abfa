/*
 * Describes how to build a quest card: a head with number and picture, the task list, the reward
 * and time, and the buttons. It fills in no quest; it gives QuestCard the texts, images and
 * buttons to write to, and a template for its task lines. The buttons call back into the card,
 * which decides what happens to the quest.
 */
#include "content/hunt/quests/quest_card_template.h"

#include "content/theme/theme.h"
#include "hunt/quests/quest_card.h"

namespace content {
namespace {

using namespace engine;
using hunt::QuestCard;

const Vec2 cardSize{376, 560};

void FurnishTaskLine(SceneObject& object) {
    auto& line = Row(Stacked(object), 10);
    Tinted(Icon(line, "scope", 20), palette::amber);
    Tinted(Growing(Paragraph(line, {}, 20)), palette::cream);
}

void AddHead(QuestCard& card) {
    auto& head = Sized(Row(card, 8), {0, 26});
    Overline(head, "quest_number");
    card.questNumberText = Tinted(Figure(head, "", 18), palette::amber);

    auto& taken = Coat(card, "Taken", palette::amber, {measure::panelCorner, 2}).Object();
    At(Badge(taken, "quest_taken"), anchor::topRight, {measure::margin, measure::margin + 2});
    card.disactivePanel = taken;

    card.activeImg = Filling(Illustration(Showcase(card, {0, 196}), IconSprite("quest")), Vec2(8));
}

void AddTerms(QuestCard& card) {
    Divider(card);
    auto& reward = Row(card, 8);
    Growing(Tinted(Label(reward, "quest_reward"), palette::muted));
    Tinted(Icon(reward, "coin"), palette::amber);
    card.questReward = Figure(reward, "", 30);

    auto& timer = Row(card, 8);
    Tinted(Icon(timer, "clock", 20), palette::muted);
    card.questTimer = Growing(Tinted(Label(timer, {}, 18), palette::muted));
    // The whole row, clock included, whereas questTimer is the words alone.
    card.scenelingTimer = timer;
}

void AddButtons(QuestCard& card) {
    Button& take = TextButton(card, "quest_take", Emphasis::Accent);
    take.clicked.Add(card, [&card] {
        // Hidden before the call, so that OnAddQuestClick has the last word on whether the button
        // shows.
        card.getQuestButton->Object().SetActive(false);
        card.OnAddQuestClick();
    });
    card.getQuestButton = take;

    Button& giveUp = Hidden(TextButton(card, "quest_give_up"));
    // Giving up runs TimeOver, so a change to that method changes this button too.
    giveUp.clicked.Add(card, &QuestCard::TimeOver);
    card.cancelButton = giveUp.Object();

    Button& handIn = Hidden(TextButton(card, "quest_hand_in", Emphasis::Accent, "check"));
    handIn.clicked.Add(card, &QuestCard::PassTheQuest);
    card.passTheQuestButton = handIn.Object();
}

void FurnishCard(SceneObject& object) {
    Sized(Padded(Stacked(object), Vec2(measure::margin)), cardSize);
    Surface(object, palette::panel, measure::panelCorner);
    auto& card = object.Add<QuestCard>();
    AddHead(card);
    // The height is fixed at 560, and this column takes what the other parts leave, which keeps
    // the terms and buttons at the foot however few tasks there are.
    card.questSlotAnchor = Growing(Padded(Column(card, 10), {0, 4}));
    card.questSpecimen = {"Task", FurnishTaskLine};
    AddTerms(card);
    AddButtons(card);
}

}  // namespace

ObjectTemplate QuestCardTemplate() {
    return {"QuestCard", FurnishCard};
}

}  // namespace content
