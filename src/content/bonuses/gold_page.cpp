/*
 * Builds the offers of free gold in three forms: a page of cards, a single row, and a dialog with
 * its button. The amounts come from Bonuses::Current(), while FreeBonus, RewarderGold and
 * BonusRemainTimeView are given the widgets that they are to drive. AddFreeBonus serves all three
 * forms of the free prize, and its caller then has to set bonusPanel.
 */
#include "content/bonuses/gold_page.h"

#include "content/bonuses/bonuses.h"
#include "content/theme/theme.h"
#include "foundation/time/date_time_utc_request_manager.h"
#include "hunt/sound/sound_player.h"
#include "shell/bonuses/bonus_views.h"
#include "shell/bonuses/free_bonus.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

/// Says whether the timed bonus is running, which it only does on network time.
class ClockStatus : public Component {
public:
    Ref<SceneObject> online, offline;

private:
    void OnFrame() override {
        // Asked every frame, so that the page changes over while it is open if the clock loads
        // late. The other object is set to the opposite, so that just one of the two shows.
        online->SetActive(*foundation::DateTimeUTCRequestManager::IsLoadedConfig);
        offline->SetActive(!online->IsActive());
    }
};

/// A large icon in a disc, over the amount.
Image& Emblem(Element parent, std::string_view icon, int gold) {
    auto& disc = Box(parent, "Emblem", Vec2(132));
    Surface(disc, palette::amber.WithAlpha(0.12f), measure::pill);
    Image& picture = Tinted(Icon(disc, icon, 72), palette::amber);
    auto& amount = Row(parent, 8, Align::Centre);
    Tinted(Icon(amount, "coin", 34), palette::amber);
    Figure(amount, fmt::format("+{}", gold), 42);
    return picture;
}

struct OfferParts {
    SceneObject& card;  ///< What is added goes to its foot.
    Image& emblem;
};

// The title has three uses: the object's name, the heading, and the start of the paragraph's
// caption, as in "Free prize text".
OfferParts Offer(Element row, const std::string& title, std::string_view icon, int gold) {
    auto& card = Named(Growing(Padded(Card(row), {24, 24})), title);
    Aligned(Heading(card, title, 26), Align::Centre);
    Spacer(card);
    Image& emblem = Emblem(card, icon, gold);
    Aligned(Sized(Paragraph(card, title + " text"), {0, 72}), Align::Centre);
    Spacer(card);
    return {card, emblem};
}

FreeBonus& AddFreeBonus(SceneObject& object, Button& prizeButton) {
    auto& bonus = object.Add<FreeBonus>();
    bonus.value = Bonuses::Current().freeGold;
    bonus.waitingTime = Bonuses::Current().freeWaitMinutes;
    bonus.prizeButton = Named(Silent(prizeButton), "Get a prize");
    // Both texts start as this button's label, which therefore needs a child called "Text".
    // AddFreePrize points the second one elsewhere afterwards.
    bonus.TimerText = bonus.ButtonTimerText = prizeButton.Object().GetChild("Text").Get<Text>();
    prizeButton.disabledOpacity = 1;  // Its grey countdown says enough.
    prizeButton.clicked.Add(bonus, &FreeBonus::GetPrize);
    prizeButton.clicked.Add([] { hunt::SoundPlayer::Instance->Play("bonus", 1); });
    return bonus;
}

Button& PrizeButton(Element parent) {
    Button& button = TextButton(parent, "Get a prize");
    Coat(button, "Frame", palette::amber, {measure::corner, 2});
    return button;
}

void FreeOffer(Element row) {
    auto [card, emblem] = Offer(row, "Free prize", "gift", Bonuses::Current().freeGold);
    // The panel is only a badge at the corner of the disc, so that showing or hiding it leaves the
    // card and its button alone.
    AddFreeBonus(card, PrizeButton(card)).bonusPanel =
        At(Badge(*emblem.Object().Parent(), "Ready"), anchor::topRight, {-12, 4});
}

SceneObject& Status(Element card, std::string_view icon, const Caption& caption, Color color) {
    auto& row = Sized(Row(card, 10, Align::Centre), {0, 52});
    Tinted(Icon(row, icon, 24), color);
    Tinted(Heading(row, caption, 20), color);
    return row;
}

void TimedOffer(Element row) {
    const int gold = Bonuses::Current().timed->ShopData->ValueConsumable;
    SceneObject& card = Offer(row, "Timed bonus", "clock", gold).card;
    auto& status = card.Add<ClockStatus>();
    // The status and the countdown share one column, so that ClockStatus can switch them as one
    // object.
    auto& online = Named(Column(card, 2), "Countdown");
    Status(online, "check", "Bonus running", palette::good);
    auto& next = Row(online, 8, Align::Centre);
    Tinted(Icon(next, "clock", 22), palette::muted);
    // The text starts empty; its view gets the same timed bonus that WatchTimedBonus gives to the
    // handler.
    Figure(next, "", 22).Object().Add<BonusRemainTimeView>().abstractBonus =
        Bonuses::Current().timed;
    status.online = online;
    status.offline = Status(card, "offline", "Bonus offline", palette::muted);
}

void VideoOffer(Element row) {
    auto [card, emblem] = Offer(row, "Video reward", "video", Bonuses::Current().videoGold);
    auto& rewarder = card.Add<RewarderGold>();
    // The same number as on the card, so that the reward agrees with what is shown.
    rewarder.RewardCount = Bonuses::Current().videoGold;
    rewarder.rewardImage = emblem;
    rewarder.onReward = IconSprite("play");
    rewarder.offReward = IconSprite("video");
    rewarder.rewardBtn = TextButton(card, "No video");
    rewarder.rewardBtn->clicked.Add(rewarder, &RewarderGold::OnClickRewardBtn);
}

}  // namespace

void FillGoldPage(Element column) {
    auto& row = Growing(Row(column, 16));
    FreeOffer(row);
    TimedOffer(row);
    VideoOffer(row);
}

void AddFreePrizeRow(Element column) {
    auto& row = Named(Row(Card(column), 16), "Free prize");
    Tinted(Icon(row, "gift"), palette::amber);
    SceneObject& amount = Figure(row, fmt::format("+{}", Bonuses::Current().freeGold)).Object();
    Growing(Paragraph(row, "Free prize")).style.verticalAlign = Align::Centre;
    // Here the amount itself is the panel, and the icon, text and button stay whatever becomes of
    // it.
    AddFreeBonus(row, Sized(PrizeButton(row), {210, 52})).bonusPanel = amount;
}

void AddFreePrize(Element bar, Element canvas) {
    auto& dialog = Hidden(Dialog(canvas, "Free prize"));
    Emblem(dialog, "gift", Bonuses::Current().freeGold);
    Aligned(Paragraph(dialog, "Free prize text"), Align::Centre);
    // The bonus has an object of its own, apart from the dialog, which starts hidden, because it
    // also serves the button on the bar.
    FreeBonus& bonus = AddFreeBonus(CreateObject("Free bonus"), PrizeButton(dialog));
    bonus.bonusPanel = dialog;
    Button& close = IconButton(dialog, "close", measure::touchTarget);
    At(close, anchor::topRight, Vec2(10)).clicked.Add(bonus, &FreeBonus::ClosePanel);
    close.shortcut = Key::Escape;

    Button& gift = Named(TextButton(bar, "Get a prize", Emphasis::Plain, "gift"), "Gift");
    gift.clicked.Add(bonus, &FreeBonus::OpenPanel);
    // Has to follow AddFreeBonus, which set this to the label in the dialog. TimerText still
    // points there, so dialog and bar each have a text for the countdown.
    bonus.ButtonTimerText = gift.Object().GetChild("Text").Get<Text>();
}

}  // namespace content
