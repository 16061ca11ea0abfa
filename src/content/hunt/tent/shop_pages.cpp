/*
 * Builds four shop pages, each a controller on a row that holds a shelf of slides and a column of
 * figures. A page function adds its controller, lets BuildCounter lay out the shared parts, then
 * walks the rows, adding one slide and one selection entry for each. That common order ties
 * everything together: a row's place in the list is its slide's place, its thumbnail's page and
 * the index its buy buttons hand back to the controller. The name, bars and figures are made once
 * per page and shared by its goods, so their text and fill must change with the goods on show.
 */
#include "content/hunt/tent/shop_pages.h"

#include <functional>

#include "content/theme/theme.h"
#include "shell/carousel/snap_view.h"
#include "shell/shop/selection_controllers.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;
using namespace shell;

// The height is used up exactly: a showcase of 316, a gap of 16 and a button 60 high make 392. A
// taller button needs a taller slide.
const Vec2 slideSize{660, 392};
const Vec2 thumbnailSize{121, 76};
// Also the width of the box that AddOnceOffer reserves, so that a button and the words that
// replace it take the same room.
constexpr float buyButtonWidth = 340;

/// What the four pages have in common.
struct Counter {
    // The carousel's content object, to which AddSlide adds. The members are references into the
    // scene, so a Counter must not be used once its page is gone.
    SceneObject& slides;
    ScrollSnapRect& carousel;
    SceneObject& details;  ///< A column for the figures of the goods on show.
    // One heading for the whole page. The weapon page gives it to the controller, the other three
    // to every entry.
    Text& name;
};

// What a controller needs of a buy button: the object to show or hide, and the price text, which
// is created empty here.
struct Offer {
    SceneObject& button;
    Text& price;
};

struct Stat {
    Image& bar;
    Text& figure;
};

// Starts hidden. Both notices of a page lie at the centre of the same shelf, so showing the two
// together would make them overlap.
SceneObject& Refusal(SceneObject& parent, const Caption& words) {
    auto& notice = Named(Hidden(At(Sized(Chip(parent), {0, 56}), anchor::centre)), words.key);
    Tinted(Padded(notice, {measure::margin, 0}).Get<Image>(), palette::danger);
    Icon(notice, "warning");
    Heading(notice, words);
    return notice;
}

// The row is named by the key of its words, unless the caller names it again, as AddOnceOffer
// does.
SceneObject& Status(SceneObject& parent, std::string_view icon, const Caption& words, Color color) {
    auto& status = Named(Row(parent, 8), words.key);
    Tinted(Icon(status, icon, 20), color);
    Tinted(Overline(status, words), color);
    return status;
}

// Called for two rows or more. The arrows move by a screen, while a thumbnail jumps straight to
// its page.
void AddPaging(SceneObject& shelf, ScrollSnapRect& carousel, const std::vector<ShopRow>& rows) {
    At(IconButton(shelf, "left"), anchor::left, {18, 84})
        .clicked.Add(carousel, &SnapView::PreviousScreen);
    At(IconButton(shelf, "right"), anchor::right, {18, 84})
        .clicked.Add(carousel, &SnapView::NextScreen);

    // The page icons are frames round small pictures of the goods.
    carousel.unselectedPage = IconSprite("cell");
    // Both sprites have to be set before the loop, which draws the frames with the unselected one.
    carousel.selectedPage = IconSprite("cell_lit");
    auto& strip = At(Row(shelf, 8), anchor::bottom, {0, 20});
    carousel.pageSelectionIcons = strip;
    // The strip gets its children in row order, so the third picture has page 2 and jumps to the
    // slide of rows[2].
    for (int page = 0; page < int(rows.size()); ++page) {
        Image& frame = Illustration(strip, carousel.unselectedPage, thumbnailSize);
        Named(Tinted(frame, palette::amber), "Show " + rows[page].key).border = 2 * measure::corner;
        Filling(Illustration(frame, rows[page].item->IconItem), Vec2(8));
        // The page number is captured by value, because the loop variable is gone by the time of a
        // click. The carousel is a component in the scene and may be held by reference.
        AsButton(frame).clicked.Add(carousel, [&carousel, page] { carousel.JumpTo(page); });
    }
}

/// The controller is there before its carousel, and so is listening when that starts.
Counter BuildCounter(ShopPage& page, const std::vector<ShopRow>& rows) {
    // 160 more than a slide leaves 80 on either side of the centred carousel for the arrows, which
    // are inset by 18.
    auto& shelf = Box(page, "Shelf", {slideSize.x + 160, 0});
    Surface(shelf, palette::panel, measure::panelCorner);
    // With several rows the carousel is shifted by 76 / 2 + 10 = 48 to make room for the
    // thumbnails at the bottom. With one row or none there is no strip, and it stays in the
    // middle.
    ScrollView& view = At(Carousel(shelf, slideSize), anchor::centre,
                          {0, rows.size() > 1 ? thumbnailSize.y / 2 + 10 : 0});
    auto& carousel = view.Object().Add<ScrollSnapRect>();
    if (rows.size() > 1) AddPaging(shelf, carousel, rows);
    page.notEnoughMoneyPanel = Refusal(shelf, "not_enough_gold");
    page.notEnoughSlotsPanel = Refusal(shelf, "not_enough_room");

    auto& details = Growing(Panel(page));
    // Neither status is hidden here: choosing between them is left to the controller, which is why
    // OtherPage can simply swap the two.
    page.shadowPanel = Status(details, "coin", "for_sale", palette::amber);
    page.purchasedPanel = Status(details, "check", "owned", palette::good);
    Text& name = Wrapped(Heading(details, {}, 32));
    Divider(details);
    return {view.content->Object(), carousel, details, name};
}

// The controller sits on the page's root object, so page.Object() is what the page functions
// return.
template <class Controller>
Controller& AddPage(Element parent, std::string name) {
    return Named(Growing(Row(parent)), std::move(name)).template Add<Controller>();
}

/// A page of the carousel, with room for buttons below the picture.
SceneObject& AddSlide(const Counter& counter, const ShopRow& row) {
    // A slide has exactly the size of the carousel's view, so one screen of scrolling is one
    // slide. The name is the row's key.
    auto& slide = Named(Sized(Padded(Column(counter.slides, 16), {10, 0}), slideSize), row.key);
    Filling(Illustration(Showcase(slide, {0, 316}), row.item->IconItem), {24, 16});
    return slide;
}

// Adds a button with its words first, then a spacer, the coin and the price. The order of these
// calls is the order of the children.
Offer AddOffer(SceneObject& slide, const Caption& caption, std::function<void()> buy) {
    Button& button = Sized(TextButton(slide, caption, Emphasis::Accent), {buyButtonWidth, 60});
    button.clicked.Add(std::move(buy));
    // Keeps the price apart from the words. AddAmmunitionOffer also looks this child up by name,
    // so it can't be dropped or renamed on its own.
    Spacer(button);
    Tinted(Icon(button, "coin", 26), palette::ink);
    return {button.Object(), Tinted(Figure(button, "", 26), palette::ink)};
}

/// Goods that are bought once give up their button; in its place the slide says they are owned.
Offer AddOnceOffer(SceneObject& slide, std::function<void()> buy) {
    // A box of the button's own size, in which the words and the button are both centred. The
    // slide's column keeps its height whichever of them is seen.
    auto& place = Box(slide, "Offer", {buyButtonWidth, 60});
    // The new name replaces "owned", which the status in the details column bears as well.
    Named(At(Status(place, "check", "owned", palette::good), anchor::centre), "Bought");
    const Offer offer = AddOffer(place, "buy", std::move(buy));
    At(offer.button, anchor::centre);
    return offer;
}

// The caption grows and so pushes the figure to the end of the line; the bar goes below them.
Stat AddStat(SceneObject& details, const Caption& caption) {
    auto& stat = Padded(Column(details, 6), {0, 4});
    auto& line = Row(stat);
    Growing(Label(line, caption, 18));
    Text& figure = Figure(line, "", 22);
    return {ProgressBar(stat), figure};
}

/// A weapon that is owned offers its ammunition instead of itself.
Offer AddAmmunitionOffer(SceneObject& slide, const ShopRow::Ammunition& rounds,
                         std::function<void()> buy) {
    const Offer offer = AddOffer(slide, "buy_ammunition", std::move(buy));
    // 440 wide instead of 340, as this button also carries a picture and a count.
    Sized(offer.button, {buyButtonWidth + 100, 60});
    // AddOffer has already filled the button, so a new child lands at the end and has to be moved
    // to the front.
    Illustration(offer.button, rounds.item->IconItem, Vec2(48)).Object().SetSiblingIndex(0);
    Text& count = Tinted(Figure(offer.button, fmt::format("× {}", rounds.count), 22), palette::ink);
    // The count takes the spacer's index and pushes it along. If the spacer is child 2, the count
    // becomes 2 and the spacer 3, which puts the count next to the words and not beside the price.
    count.Object().SetSiblingIndex(offer.button.GetChild("Spacer").SiblingIndex());
    return offer;
}

void AddWeapon(WeaponSelectionController& page, const Counter& counter, const ShopRow& row) {
    // Read before the push_back below: when two weapons are in the list, the third gets 2, which
    // is where its entry will land. Leaving a row out between the two steps would be harmless, but
    // a slide without an entry would shift the indices against the pages.
    const int index = int(page.weaponSelection.size());
    SceneObject& slide = AddSlide(counter, row);
    // The key of the description is derived from that of the name: "x" gives "x_about".
    Text& about = Label(slide.GetChild("Showcase"), row.item->NameItem + "_about", 18);
    At(Aligned(Sized(about, {slideSize.x - 60, 28}), Align::Centre), anchor::bottom, {0, 12});
    // The handlers hold the page and the index, not the entry, since push_back may move the
    // entries as the list grows.
    const Offer weapon =
        AddOffer(slide, "buy", [&page, index] { page.OnBuyGunButton_Click(index); });
    const Offer rounds = AddAmmunitionOffer(
        slide, row.ammunition, [&page, index] { page.OnBuyBulletsButton_Click(index); });
    // The page sees only to the row on show, but its neighbours come into view in a swipe.
    Hidden(row.IsOwned() ? weapon.button : rounds.button);

    // The cast is unchecked, so the rows given to this page must hold an ItemWeapon. A free weapon
    // counts as unlocked from the start.
    page.weaponSelection.push_back({.item = std::static_pointer_cast<const ItemWeapon>(row.item),
                                    .price = row.price,
                                    .keyPlefsGun = row.key,
                                    .unlockItem = row.IsFree(),
                                    .priceLabel = weapon.price,
                                    .buyButton = weapon.button,
                                    .bulletsItem = row.ammunition.item,
                                    .bulletsPrice = row.ammunition.price,
                                    .bulletsStack = row.ammunition.count,
                                    .bulletsPriceText = rounds.price,
                                    .bulletsBuyButton = rounds.button});
}

}  // namespace

SceneObject& WeaponPage(Element parent, const std::vector<ShopRow>& rows) {
    auto& page = AddPage<WeaponSelectionController>(parent, "WeaponPage");
    const Counter counter = BuildCounter(page, rows);
    // The four pages use the same carousel class, and each sets the one flag that belongs to it.
    counter.carousel.weapon = true;
    page.nameText = counter.name;
    // Unlike on the other pages, the bars and figures go to the controller itself and not into the
    // entries, so they are wired once, before the loop.
    const auto addStat = [&](const Caption& caption, Ref<Image>& bar, Ref<Text>& figure) {
        const Stat stat = AddStat(counter.details, caption);
        bar = stat.bar;
        figure = stat.figure;
    };
    addStat("stat_power", page.powerFill, page.powerValue);
    addStat("stat_accuracy", page.accuracyFill, page.accuracyValue);
    addStat("stat_magazine", page.capacityFill, page.capacityValue);
    addStat("stat_rate_of_fire", page.rechargeRateFill, page.rechargeRateValue);
    // Takes up the free height, so that the hint stands at the foot of the column.
    Spacer(counter.details);
    Paragraph(counter.details, "shop_weapons_hint", 16);

    for (const ShopRow& row : rows) AddWeapon(page, counter, row);
    return page.Object();
}

SceneObject& BagPage(Element parent, const std::vector<ShopRow>& rows) {
    auto& page = AddPage<BagSelectionController>(parent, "BagPage");
    const Counter counter = BuildCounter(page, rows);
    counter.carousel.bag = true;
    // A single bar and figure, which every bag's entry refers to.
    const Stat cells = AddStat(counter.details, "stat_extra_cells");
    Paragraph(counter.details, "shop_bags_hint");

    for (const ShopRow& row : rows) {
        const int index = int(page.bagSelection.size());
        const Offer offer = AddOnceOffer(AddSlide(counter, row),
                                         [&page, index] { page.OnBuyBagButton_Click(index); });
        // Both capacities come from the same count, so a bag of 12 cells gets 12.0 twice. priceImg
        // is the whole buy button, not just a picture.
        page.bagSelection.push_back({.price = row.price,
                                     .keyPlefsBag = row.key,
                                     .name = row.item->NameItem,
                                     .capacityForShop = float(row.cells),
                                     .capacityValue = float(row.cells),
                                     .unlockItem = row.IsFree(),
                                     .nameText = counter.name,
                                     .capacityText = cells.figure,
                                     .priceLabel = offer.price,
                                     .capacityFill = cells.bar,
                                     .priceImg = offer.button});
    }
    return page.Object();
}

SceneObject& FoodPage(Element parent, const std::vector<ShopRow>& rows) {
    auto& page = AddPage<FoodSelectionController>(parent, "FoodPage");
    const Counter counter = BuildCounter(page, rows);
    counter.carousel.food = true;
    const Stat energy = AddStat(counter.details, "stat_energy");
    Paragraph(counter.details, "shop_food_hint");

    for (const ShopRow& row : rows) {
        const int index = int(page.foodSelection.size());
        // Food keeps an ordinary button, with no "Bought" behind it, and its entry has neither a
        // key nor an unlocked state.
        const Offer offer = AddOffer(AddSlide(counter, row), "buy",
                                     [&page, index] { page.OnBuyButton_Click(index); });
        // Unchecked as for weapons: these rows must hold an ItemFood.
        page.foodSelection.push_back({.item = std::static_pointer_cast<const ItemFood>(row.item),
                                      .price = row.price,
                                      .nameText = counter.name,
                                      .valueText = energy.figure,
                                      .priceLabel = offer.price,
                                      .fullnessFill = energy.bar});
    }
    return page.Object();
}

SceneObject& OtherPage(Element parent, const std::vector<ShopRow>& rows) {
    auto& page = AddPage<OtherSelectionController>(parent, "OtherPage");
    const Counter counter = BuildCounter(page, rows);
    counter.carousel.other = true;
    // This controller shows its shadow panel for what is owned.
    std::swap(page.shadowPanel, page.purchasedPanel);
    // Created empty and shared by the entries. It has to come before the spacer to stand below the
    // name and not at the foot.
    Text& description = Tinted(Paragraph(counter.details, {}, 20), palette::cream);
    // At the foot of the panel: how they are worn on a hunt.
    Spacer(counter.details);
    auto& use = Column(Padded(Card(counter.details), {18, 16}), 12);
    auto& worn = Row(use, 14);
    Tinted(Icon(worn, "goggles", 44), palette::amber);
    Growing(Heading(worn, "control_goggles", 24));
    KeyCap(worn, Key::N);
    Paragraph(use, "shop_other_hint");

    for (const ShopRow& row : rows) {
        const int index = int(page.otherSelection.size());
        const Offer offer = AddOnceOffer(AddSlide(counter, row), [&page, index] {
            page.OnBuyNightVisionGlassesButton_Click(index);
        });
        // The item is passed on as the row holds it, without a cast, so this page asks for no
        // particular class of item.
        page.otherSelection.push_back({.item = row.item,
                                       .price = row.price,
                                       .keyPlefs = row.key,
                                       .name = row.item->NameItem,
                                       .unlockItem = row.IsFree(),
                                       .nameText = counter.name,
                                       .description = description,
                                       .priceLabel = offer.price,
                                       .buyButton = offer.button});
    }
    return page.Object();
}

}  // namespace content
