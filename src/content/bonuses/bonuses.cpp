/*
 * Reads the gifts into one record and sets up the components that watch over them.
 * Bonuses::Current() fills the record at its first use, and StartBonuses creates the network
 * clock, then a handler for the timed bonus and one for each dated skin. The handlers hold the
 * same shared bonus objects as the record, so a change made through one is seen through the other.
 */
#include "content/bonuses/bonuses.h"

#include "content/game_settings.h"
#include "engine/scene/data_node.h"
#include "foundation/time/date_time_utc_request_manager.h"
#include "shell/bonuses/bonus_handlers.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;
using NetworkTime = foundation::DateTimeUTCRequestManager;

PerRun<std::optional<Bonuses>> bonuses;

std::shared_ptr<ConsumableBonusItem> ReadTimedBonus(const DataNode& data) {
    auto bonus = std::make_shared<ConsumableBonusItem>();
    bonus->bonusDuration = {TimePeriod::Minutes, data.Get<int>("everyMinutes")};
    if (bonus->bonusDuration.period < 1) data["everyMinutes"].Fail("must be at least 1");
    bonus->ShopData = std::make_shared<hunt::ShopData>();
    bonus->ShopData->Id = data.Get<std::string>("id");
    bonus->ShopData->ValueConsumable = data.Get<int>("gold");
    return bonus;
}

// `of` is both the key of the date and the start of the item's name: "Dog" gives "DogSkin3".
std::shared_ptr<SubscribableBonusItem> ReadRelease(const DataNode& dates, const std::string& of) {
    auto release = std::make_shared<SubscribableBonusItem>();
    release->releaseDateString = dates.Get<std::string>(of);
    release->shopData = std::make_shared<ContentItem>(ContentItem{of + "Skin3"});
    return release;
}

Bonuses ReadBonuses() {
    const DataNode data = DataNode::Load("data/bonuses");
    return {.freeGold = data["free"].Get<int>("gold"),
            .freeWaitMinutes = data["free"].Get<int>("waitMinutes"),
            .videoGold = data["video"].Get<int>("gold"),
            .timed = ReadTimedBonus(data["timed"]),
            .dogSkin = ReadRelease(data["releases"], "Dog"),
            .droneSkin = ReadRelease(data["releases"], "Drone")};
}

void WatchTimedBonus() {
    auto& container = CreateObject("Timed bonus").Add<ContainerConsumableBonusHandlers>();
    auto& handler = container.Object().Add<ConsumableBonusHandler>();
    handler.consumableBonus = Bonuses::Current().timed;
    handler.requestHandleType = ConsumableBonusHandler::RequestHandleType::Dynamic;
    container.handlers = {handler};
}

void WatchReleases() {
    auto& container = CreateObject("Dated content").Add<ContainerSubscribableBonusHandlers>();
    auto& parser = container.Object().Add<LumSubscribableBonusDateParser>();
    parser.contents = {Bonuses::Current().dogSkin, Bonuses::Current().droneSkin};
    // Parser and handlers get the same two objects, so a handler sees whatever the parser writes
    // into them.
    for (const auto& release : parser.contents) {
        auto& handler = container.Object().Add<SubscribableBonusHandler>();
        handler.subscribableBonus = release;
        container.handlers.emplace_back(handler);
    }
}

}  // namespace

const Bonuses& Bonuses::Current() {
    // If reading throws, the record stays empty and the next call tries again.
    if (!*bonuses) *bonuses = ReadBonuses();
    return **bonuses;
}

void StartBonuses() {
    // Without this, a second call in the same run would add another clock and another set of
    // handlers.
    if (NetworkTime::instance) return;
    CreateObject("Network time").Add<NetworkTime>().url = GameSettings::Current().clockUrl;
    WatchTimedBonus();
    WatchReleases();
}

}  // namespace content
