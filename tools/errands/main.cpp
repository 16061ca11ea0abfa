/// `spoor-errands SAVE JOURNAL` plays the camp's errands on one save folder: quests taken and
/// handed in, purchases, now and then a stack thrown away. It is meant to be killed at any moment
/// and started again. Before each errand it writes to the journal what the save may hold once the
/// errand is half done: what was there, or what the errand makes of it. Each start first reads
/// the save through the game and says whether it agrees with the journal's last line.
///
/// The kills on a hunt take long to play, so the tool scores a quest's tasks as the kills would.

#include <cstdio>
#include <map>
#include <random>
#include <set>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "content/items/catalogue.h"
#include "content/items/shop_rows.h"
#include "engine/platform/lifetime.h"
#include "engine/scene/scenes.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/first_start.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/quests/quest_card.h"
#include "hunt/quests/tent.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/weapon_controller.h"
#include "tour/tour.h"

namespace {

using namespace engine;
using namespace hunt;

/// What the save holds of value: gold, finished missions, every item in the cells and the safe
/// (with the cartridges in the rifle), and the shop's ownership marks.
struct Holdings {
    int gold = 0;
    int missions = 0;
    std::map<std::string, int> items;
    std::set<std::string> marks;

    bool operator==(const Holdings&) const = default;

    std::string Text() const {
        std::string text = fmt::format("gold {} missions {} items", gold, missions);
        for (const auto& [id, count] : items) text += fmt::format(" [{}] {}", id, count);
        text += " marks";
        for (const std::string& key : marks) text += " " + key;
        return text;
    }
};

Holdings Read() {
    Holdings holdings{.gold = VelGameSetting::Money(),
                      .missions = VelGameLogics::CountComplatedMissions()};
    for (const auto* cells :
         {&Inventory::Instance->InventoryCellMobile, &Inventory::Instance->RepositoryCellMobile}) {
        for (const Ref<Cell>& cell : *cells) {
            if (cell->ItemSlot()) holdings.items[cell->ItemSlot()->IdItem] += cell->CountItems();
        }
    }
    if (GunHanddle::instance && GunHanddle::instance->CurrentGun) {
        const auto& gun = GunHanddle::instance->CurrentGun->Object().Get<WeaponController>();
        if (gun.ammo.ammoItem && gun.ammo.ammo > 0) {
            holdings.items[gun.ammo.ammoItem->IdItem] += gun.ammo.ammo;
        }
    }
    const content::ShopRows shop = content::ShopRows::Load();
    for (const auto* page : {&shop.weapons, &shop.bags, &shop.food, &shop.other}) {
        for (const content::ShopRow& row : *page) {
            if (!VelGameSetting::GetBuyWeaponst(row.key).empty()) holdings.marks.insert(row.key);
        }
    }
    return holdings;
}

/// Lines of "A" or "A | B": the save must hold one of them.
class Journal {
public:
    explicit Journal(std::string path) : path(std::move(path)) {
        std::FILE* file = std::fopen(this->path.c_str(), "r");
        for (char line[8192]; file && std::fgets(line, sizeof line, file);) last = line;
        if (file) std::fclose(file);
        if (!last.empty() && last.back() == '\n') last.pop_back();
    }

    bool IsEmpty() const { return last.empty(); }
    const std::string& Last() const { return last; }

    bool Allows(const Holdings& found) const {
        const std::string text = found.Text();
        for (std::size_t start = 0;;) {
            const std::size_t bar = last.find(" | ", start);
            if (last.substr(start, bar - start) == text) return true;
            if (bar == std::string::npos) return false;
            start = bar + 3;
        }
    }

    /// Reaches the system before it returns, so a kill afterwards cannot take it back.
    void Expect(const Holdings& one, const Holdings* other = nullptr) {
        last = one.Text() + (other ? " | " + other->Text() : "");
        std::FILE* file = std::fopen(path.c_str(), "a");
        if (!file) throw std::runtime_error("cannot write to the journal " + path);
        fmt::print(file, "{}\n", last);
        std::fclose(file);
    }

private:
    std::string path;
    std::string last;
};

class Errands {
public:
    Errands(tour::Tour& tour, Journal& journal, unsigned seed)
        : tour(tour), journal(journal), random(seed) {}

    /// From the menu's Play button to the camp, with the hunter ready.
    void Enter() {
        tour.Pass(1);
        if (tour.IsShown("Free prize/close")) tour.Click("Free prize/close");
        tour.Click("Play");
        tour.Await([] { return Scenes::ActiveName() == "Location01"; });
        tour.Await([] { return tour::Tour::IsShown("Mission") && NGameMenu::IsNormal(); });
    }

    /// Says whether the save agrees with the journal, and makes what it holds the next start's
    /// expectation either way, so that one fault is reported once.
    bool Check() {
        const Holdings found = Read();
        const bool agrees = journal.IsEmpty() || IsAllowed(found);
        if (agrees) {
            const bool isHalfway = journal.Last().find(" | ") != std::string::npos;
            fmt::print("errands: agrees{}: {}\n", isHalfway ? ", after a half-done errand" : "",
                       found.Text());
        } else {
            fmt::print("errands: DISAGREES: found {}\nerrands: expected {}\n", found.Text(),
                       journal.Last());
        }
        std::fflush(stdout);
        journal.Expect(found);
        return agrees;
    }

    void Run(int count) {
        OpenTent();
        for (int errand = 0; errand < count; ++errand) {
            // The second mission asks for a rating.
            if (tour.IsShown("Not now")) tour.Click("Not now");
            QuestCard* running = Running();
            if (random() % 2 == 0) {
                Shop();
            } else if (running && running->passTheQuestButton->IsActive()) {
                HandIn(*running);
            } else if (!running) {
                TakeAndFulfil();
            }
        }
        tour.Press(Key::Escape);
        tour.Press(Key::Escape);
        tour.Step(2);
        tour.Click("Main menu");
        tour.Await([] { return Scenes::ActiveName() == "MainMenu"; });
        tour.Pass(1);
        if (tour.IsShown("Free prize/close")) tour.Click("Free prize/close");
        tour.Click("Exit");
    }

private:
    /// Until the first hand-in, every hunt that starts grants the starter rifle and its cartridges
    /// again, so the save may hold the expected and any number of those gifts.
    bool IsAllowed(Holdings found) const {
        if (journal.Allows(found)) return true;
        if (IsTutorialOver()) return false;
        const GunHanddle& holder = *GunHanddle::instance;
        const auto take = [&found](const ItemRecord& item, int count) {
            auto& held = found.items[item->IdItem];
            if (held < count) return false;
            held -= count;
            if (held == 0) found.items.erase(item->IdItem);
            return true;
        };
        while (take(holder.firstWeapon, 1) && take(holder.firstAmmo, 100)) {
            if (journal.Allows(found)) return true;
        }
        return false;
    }

    static VelGameLogics& Logics() { return *VelGameLogics::instance; }
    static Inventory& Pack() { return *Inventory::Instance; }
    static QuestCard* Running() {
        for (const Ref<QuestCard>& card : Logics().Board()) {
            if (Logics().IsRunning(*card->currQuest)) return &*card;
        }
        return nullptr;
    }

    void OpenTent() {
        Tent::Instance->OpenTent();
        tour.Step(2);
        ShowBoard();
    }

    void ShowBoard() {
        tour.Click("quests");
        tour.Step(2);
    }

    /// Does the errand, and fails if the game made something else of it than was foreseen.
    template <typename Act>
    void Do(std::string_view what, const Holdings& foreseen, Act act) {
        const Holdings before = Read();
        journal.Expect(before, &foreseen);
        act();
        tour.Step(2);
        const Holdings after = Read();
        if (after != foreseen) {
            throw std::runtime_error(fmt::format("{} made {}\nwhere the errand foresaw {}", what,
                                                 after.Text(), foreseen.Text()));
        }
        journal.Expect(after);
    }

    void HandIn(const QuestCard& card) {
        Holdings foreseen = Read();
        foreseen.gold += card.currQuest->parametersLevel.money;
        ++foreseen.missions;
        ShowBoard();
        Do("handing in", foreseen, [this] { tour.Click("quest_hand_in"); });
    }

    /// Takes a quest that asks for no items, scores its tasks, and lets its rows play out.
    void TakeAndFulfil() {
        ShowBoard();
        for (int draw = 0; draw < 50 && !Running(); ++draw) {
            const auto board = Logics().Board();
            if (board.empty()) return;
            QuestCard& card = *board[random() % board.size()];
            const auto& tasks = card.currQuest->mission.task;
            tour.Click(card.getQuestButton->Object());
            tour.Step(2);
            if (std::ranges::any_of(tasks, [](const auto& task) { return task.isQuestItem; })) {
                tour.Click("quest_give_up");
                tour.Step(2);
            }
        }
        if (!Running()) return;
        tour.Press(Key::Escape);
        for (const TaskDescription& task : Running()->currQuest->mission.task) {
            if (task.count > 0) Logics().Scoring(task.key, task.count);
        }
        tour.Pass(6);
        OpenTent();
    }

    struct Offer {
        const char* page;
        std::string row, button;
        std::string item;
        int count, price;
        bool isMarked;
    };

    std::vector<Offer> Offers() const {
        const content::ShopRows shop = content::ShopRows::Load();
        const content::ShopRow& rifle = shop.weapons.front();
        std::vector<Offer> offers{{"shop_weapons", rifle.key, "buy_ammunition",
                                   rifle.ammunition.item->IdItem, rifle.ammunition.count,
                                   rifle.ammunition.price, false}};
        for (const content::ShopRow& row : shop.food) {
            offers.push_back({"shop_food", row.key, "buy", row.item->IdItem, 1, row.price, true});
        }
        for (const content::ShopRow& row : shop.other) {
            if (!row.IsOwned()) {
                offers.push_back(
                    {"shop_other", row.key, "buy", row.item->IdItem, 1, row.price, true});
            }
        }
        return offers;
    }

    /// Buys something affordable that fits, or throws a stack away to make room.
    void Shop() {
        const std::vector<Offer> offers = Offers();
        const Offer& offer = offers[random() % offers.size()];
        const ItemRecord item = content::ItemOf(offer.item);
        Holdings foreseen = Read();
        if (Pack().GetCellToAdd(*item).empty() || foreseen.items[offer.item] >= 500) {
            const int count = Pack().CountOf(offer.item);
            foreseen.items[offer.item] -= count;
            if (foreseen.items[offer.item] == 0) foreseen.items.erase(offer.item);
            Do("throwing away", foreseen, [&] { Pack().GetItem(*item, count); });
            return;
        }
        if (foreseen.gold < offer.price) return;
        foreseen.gold -= offer.price;
        foreseen.items[offer.item] += offer.count;
        if (offer.isMarked) foreseen.marks.insert(offer.row);
        Do(fmt::format("buying {}", offer.row), foreseen, [&] {
            tour.Click("shop");
            tour.Click(offer.page);
            tour.Step(2);
            if (tour.IsShown("Show " + offer.row)) tour.Click("Show " + offer.row);
            tour.Click(offer.row + "/" + offer.button);
        });
    }

    tour::Tour& tour;
    Journal& journal;
    std::minstd_rand random;
};

}  // namespace

int main(int argc, char** argv) {
    std::string save, journalPath;
    int count = 12;
    unsigned seed = std::random_device()();
    CLI::App line("Plays the camp's errands, to be killed at any moment.", "spoor-errands");
    line.add_option("SAVE", save, "The save folder")->required();
    line.add_option("JOURNAL", journalPath, "What the save may hold, line by line")->required();
    line.add_option("--errands", count, "How many before it quits by the menu");
    line.add_option("--seed", seed, "Picks the quests and purchases");
    CLI11_PARSE(line, argc, argv);

    try {
        Journal journal(journalPath);
        tour::Tour tour({.seed = seed, .saveFolder = save}, {});
        Errands errands(tour, journal, seed);
        errands.Enter();
        const bool agrees = errands.Check();
        errands.Run(count);
        while (!Lifetime::QuitStatus()) tour.Step();
        return agrees ? int(*Lifetime::QuitStatus()) : 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "spoor-errands: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
