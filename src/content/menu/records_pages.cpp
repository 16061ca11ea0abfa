/*
 * Builds three tabs and leaves the contents of each to a function that runs when its page is first
 * shown. One table of animals feeds both the trophy hall and the tallies: the name makes the
 * record keys, the kind makes the picture path. The builders read no records themselves; they add
 * components, hand them the texts, images and keys to work with, and leave the numbers to them.
 * The menu is told of the tabs last, once their builders are in place.
 */
#include "content/menu/records_pages.h"

#include "content/achievements/achievements.h"
#include "content/items/pictures.h"
#include "content/items/shop_rows.h"
#include "content/theme/tabbed_pages.h"
#include "content/theme/theme.h"
#include "foundation/save/read_keystash.h"
#include "hunt/display/readouts.h"
#include "shell/carousel/snap_view.h"
#include "shell/trophies/vel_statictics.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

// The two spellings are not interchangeable. For the deer, "Deer" leads to the keys "TrophyDeer",
// "DeathDeer" and "HeadshotDeer", while "deer" leads to the picture "animals/deer/plain".
struct Quarry {
    std::string name;  ///< As in the keys of its records.
    std::string kind;

    // Serves as a record key and also as a caption: the tally card uses it for its heading.
    std::string TrophyKey() const { return "Trophy" + name; }
    Sprite Picture() const {
        return PictureOf("animals/" + kind + "/plain", {560, 400, {7, 245, 0}, 0.02f});
    }
};

// The order here is the order of the exhibits in the hall and of the cards under the statistics. A
// new row adds a page, a dot and a card, and needs texts for "Trophy" plus its name and for the
// same key with " text" after it.
const Quarry quarries[] = {{"Deer", "deer"}, {"Fox", "fox"},   {"Boar", "boar"},
                           {"Wolf", "wolf"}, {"Lynx", "lynx"}, {"Bear", "bear"}};

// Returns what the hall needs to know of one page, in the order of the fields of `Animals`: the
// key, the key of its description, the trophy, and the shape for a trophy not yet taken.
VelStatictics::Animals Exhibit(Element gallery, const Quarry& quarry, Vec2 size) {
    auto& page = Box(gallery, quarry.name, size);
    At(Illustration(page, Sprite("pictures/pedestal"), {440, 93}), anchor::bottom);
    // Called twice, so that the trophy and its shadow have the same picture, size and place, and
    // one can stand in for the other. The 30 lifts both above the foot of the pedestal, which is
    // drawn first and so lies behind them.
    const auto sitter = [&]() -> Image& {
        return At(Illustration(page, quarry.Picture(), {420, 290}), anchor::bottom, {0, 30});
    };
    Image& trophy = Named(sitter(), "Trophy");
    Image& shadow = Named(Tinted(sitter(), colors::black.WithAlpha(0.8f)), "Not taken");
    return {quarry.TrophyKey(), quarry.TrophyKey() + " text", trophy.Object(), shadow.Object()};
}

// The page stacks its children as they are made: the stage, the plaque, then the dots.
void TrophyHall(SceneObject& page) {
    const Vec2 window(760, 326);
    auto& hall = page.Add<VelStatictics>();
    page.Get<StackLayout>().justify = Align::Centre;
    auto& stage = Row(page, 24, Align::Centre);
    // Made before the carousel, and the other arrow after it, because the row places its children
    // in the order of their making.
    Button& previous = IconButton(stage, "left", 64);
    ScrollView& view = Carousel(Showcase(stage, window + Vec2(0, 12)), window);
    auto& gallery = view.Object().Add<ScrollSnapRectTrophey>();
    gallery.prevButton = previous.Object();
    gallery.nextButton = IconButton(stage, "right", 64).Object();

    // A brass plate in its frame, which stays dark and says how to fill it until the trophy is in.
    Image& plaque = Illustration(page, Sprite("pictures/plaque"), {640, 104});
    // The plate goes in before the two columns, so that their words are drawn over it.
    hall.nameImg =
        At(Illustration(plaque, Sprite("pictures/plaque_plate"), {580, 80}), anchor::centre);
    auto& caption = Filling(Column(plaque, 2, Align::Centre), {40, 8});
    // Lies over the same plaque as the caption, so the two should not be seen together; the hall
    // holds this one as `emptyPlaque` to tell them apart.
    auto& empty = Named(Filling(Column(plaque, 4, Align::Centre), {40, 10}), "Empty plaque");
    auto& locked = Row(empty, 8, Align::Centre);
    Tinted(Icon(locked, "lock", 22), palette::muted);
    Tinted(Heading(locked, "Trophy locked", 22), palette::muted);
    Tinted(Aligned(Paragraph(empty, "trophy_locked_hint", 16), Align::Centre), palette::muted);
    hall.emptyPlaque = empty;
    // Both texts start without words, since what they say depends on the exhibit.
    hall.nameText = Tinted(Aligned(Heading(caption, {}, 28), Align::Centre), palette::amber);
    hall.discriptionText =
        Tinted(Aligned(Paragraph(caption, {}, 17), Align::Centre), palette::cream);

    gallery.pageSelectionIcons = Row(page, 2, Align::Centre);
    gallery.selectedPage = IconSprite("dot_full");
    gallery.unselectedPage = IconSprite("dot");
    // Page and dot are added in the same pass, which keeps their numbers equal and their order the
    // same: six animals, six pages, six dots.
    for (const Quarry& quarry : quarries) {
        hall.animals.push_back(Exhibit(*view.content, quarry, window));
        Icon(*gallery.pageSelectionIcons, "dot", 20);
    }
}

// The reader sits on the same object as the figure, which is why `Get<Text>` finds the text there.
// The "0" is what stands until the reader writes a value for `key`.
void Count(Element row, std::string_view icon, std::string key, float size) {
    Tinted(Icon(row, icon, size), palette::muted);
    auto& count = Figure(row, "0", size).Object().Add<foundation::ReadKeystash>();
    count.uiText = count.Object().Get<Text>();
    count.keystash = std::move(key);
}

void Total(Element column, const Caption& caption, std::string_view icon, std::string key) {
    Overline(column, caption);
    Count(Row(column, 10), icon, std::move(key), 34);
}

// The ring is the parent of the column with the percentage, so the number stays in its middle. The
// number and the "%" are separate texts, and `accuracy` is given just the number.
void Marksmanship(Element parent) {
    auto& row = Growing(Row(Growing(Padded(Card(parent), {24, 16})), 32));
    auto& accuracy = row.Add<hunt::accuracy>();
    accuracy.fill = ProgressRing(row, 176);
    auto& middle = Filling(Column(*accuracy.fill, 0, Align::Centre), {24, 0});
    auto& percent = Row(middle, 2, Align::Centre);
    accuracy.text = Figure(percent, "0", 46);
    Figure(percent, "%", 28);
    Aligned(Overline(middle, "Hit rate"), Align::Centre);

    // These two keys carry no animal's name, unlike those of the tallies.
    auto& totals = Growing(Column(row, 6, Align::Centre));
    Total(totals, "Animals taken", "paw", "AllDeath");
    Box(totals, "Gap", {0, 8});
    Total(totals, "Head shots", "scope", "AllHeadshot");
}

// The component gets three lists that belong together by index: the key, name and sprite at 2 are
// those of the third weapon in the shop. Push to all three or to none.
void Favourite(Element parent) {
    auto& card = Growing(Padded(Card(parent), {24, 16}));
    Overline(card, "Favourite weapon");
    auto& favourite = card.Add<FavoriteWeapon>();
    favourite.text = Heading(card, "No shot yet", 28);
    favourite.image = Growing(Illustration(card, {}));
    for (const ShopRow& row : ShopRows::Load().weapons) {
        const hunt::ItemRecord& item = row.item;
        favourite.key.push_back(item->IdItem);
        favourite.names.push_back(item->NameItem);
        favourite.sprites.push_back(item->IconItem);
    }
    // Gives the image something to show beside "No shot yet". `at` throws if the shop lists no
    // weapons, so there must be at least one.
    favourite.image->sprite = favourite.sprites.at(0);
}

// One card of the lower row; for the wolf its counts read "DeathWolf" and "HeadshotWolf". The
// cards grow, so they share the width however many there are.
void Tally(Element row, const Quarry& quarry) {
    auto& card = Growing(Card(row));
    Growing(Illustration(card, quarry.Picture()));
    Aligned(Heading(card, quarry.TrophyKey(), 22), Align::Centre);
    auto& counts = Row(card, 6, Align::Centre);
    Count(counts, "paw", "Death" + quarry.name, 22);
    Box(counts, "Gap", {10, 0});
    Count(counts, "scope", "Headshot" + quarry.name, 22);
}

void Statistics(SceneObject& page) {
    auto& summary = Growing(Row(page));
    Marksmanship(summary);
    Favourite(summary);
    // The height is fixed at 226, and the summary above, which grows, takes what is left.
    auto& tallies = Sized(Row(page), {0, 226});
    for (const Quarry& quarry : quarries) Tally(tallies, quarry);
}

void Achievements(SceneObject& page) {
    FillWithAchievements(Grid(ScrollList(page), 2));
}

}  // namespace

void RecordsPages(Element column, TemplateMenuUI& menu) {
    const std::vector<TabPage> pages =
        TabbedPages(column, {"Trophy hall", "Statistics", "Achievements"});
    // Their photographs would keep the menu from opening at once.
    WhenFirstShown(pages[0].page, TrophyHall);
    // The indices follow the order of the captions above; move one and its builder and menu call
    // must move too.
    WhenFirstShown(pages[1].page, Statistics);
    WhenFirstShown(pages[2].page, Achievements);
    // Statistics is the page that starts open. Its builder is registered before the tab goes on.
    pages[1].tab.SetOn(true);

    pages[0].TellMenu(menu, menu.trophyText, &TemplateMenuUI::SetTrophyPanel);
    pages[1].TellMenu(menu, menu.statisticText, &TemplateMenuUI::SetStatisticPanel);
    pages[2].TellMenu(menu, menu.achievmentText, &TemplateMenuUI::SetAchievmentPanel);
}

}  // namespace content
