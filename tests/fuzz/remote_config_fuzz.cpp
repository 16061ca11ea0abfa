// The remote configuration's answer, served on loopback, and what the game makes of it: the
// balance of weapons and animals, the pop-up schedule, the release dates and the typed values.
// An answer that is no JSON object must give way to the copy that ships, and whichever is used
// must be the one that is stored for the next run.

#include <nlohmann/json.hpp>

#include "content/animals/species.h"
#include "content/bonuses/bonuses.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kelconfigs_handler.h"
#include "foundation/startup/orra_resources_manager.h"
#include "fuzz/fuzz_run.h"
#include "hunt/balance/balance_controller.h"
#include "services/popups/lum_info_manager.h"
#include "shell/bonuses/bonus_handlers.h"
#include "support/loopback_server.h"
#include "support/spawn.h"

namespace {

using namespace engine;
using foundation::KelconfigsHandler;

// One id serves the window, its blueform and the entry. The blueform builds nothing.
services::EntryAsset Entry(const std::string& id) {
    auto window = std::make_shared<services::InterstitialWindow>();
    window->id = id;
    window->intestitialWindowBlueform = {id, [](SceneObject&) {}};
    return std::make_shared<services::InterstitialData>(services::InterstitialData{id, window});
}

// Asks for each value as every type in turn, whatever it really is: a text is also read as a
// number, a flag and an array. The results are dropped, since only an escaping exception matters
// here.
void ReadEveryValue(const Json& document) {
    if (!document.is_object()) return;
    for (const auto& [provider, entry] : document.items()) {
        const Json& config = Member(entry, "config");
        if (!config.is_object()) continue;
        for (const auto& [param, value] : config.items()) {
            KelconfigsHandler::GetParamToString(provider, param);
            KelconfigsHandler::GetParamToInt(provider, param);
            KelconfigsHandler::GetParamFloat(provider, param);
            KelconfigsHandler::GetParamBool(provider, param);
            KelconfigsHandler::GetParamObject(provider, param);
            KelconfigsHandler::GetParamJSONArray(provider, param);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so that one server lasts through all inputs while each gets a new `FuzzRun`.
    static support::LoopbackServer server;
    const std::string answer(fuzz::TextOf(data, size));
    server.Serve("/api/v1/get-config", {answer});

    fuzz::FuzzRun run;
    const std::string appConfig = ReadFile(run.folder.Path() / "config/app_config.json");
    // Must stand in the shipped app_config.json word for word: if `find` came back empty-handed,
    // `replace` would throw before the game starts.
    const std::string shipped = "https://config.spoor.invalid";
    run.WriteConfig("app_config.json", std::string(appConfig).replace(
                                           appConfig.find(shipped), shipped.size(), server.Url()));
    run.Start();
    *foundation::OrraResourcesManager::isInit = true;

    // No frame is stepped before the checks below, so the answer must be stored and in use when
    // this returns.
    KelconfigsHandler::KelConfigs();
    const Json fresh = ParseJsonOrNull(answer);
    const std::string stored = Preferences::GetString(KelconfigsHandler::cacheKey);
    fuzz::Expect(ParseJson(stored) == KelconfigsHandler::jsonNode());
    // An object must be stored byte for byte. Anything else, such as `[1]` or a text cut short,
    // must leave the mark "error".
    fuzz::Expect(fresh.is_object() ? stored == answer
                                   : *KelconfigsHandler::default_storage_config_load == "error");

    support::Spawn<hunt::BalanceController>([](hunt::BalanceController& controller) {
        // Records of their own, since the game's come with the items' pictures.
        auto& weapons = controller.Object().Add<hunt::WeaponBalancer>();
        for (const char* id : {"Lee-Enfield SMLE", "Benelli", "winchester m70"}) {
            weapons.weapons.push_back(std::make_shared<hunt::WeaponInfo>(hunt::WeaponInfo{id}));
        }
        auto& animals = controller.Object().Add<hunt::AnimalsBalancer>();
        animals.animals = content::AnimalRecords();
        controller.balancers = {weapons, animals};
    });
    auto& schedule =
        support::Spawn<services::LumInfoManager>([](services::LumInfoManager& manager) {
            manager.interstitialData = {Entry("Start"), Entry("Shop"), Entry("Hunt")};
        });
    // The parser gets the same two bonuses that are asked for their dates below, so those calls
    // reach the objects it has worked on.
    const auto& releases = content::Bonuses::Current();
    support::Spawn<shell::LumSubscribableBonusDateParser>([&](auto& parser) {
        parser.contents = {releases.dogSkin, releases.droneSkin};
    });
    // Gives the spawned components their frames before they are questioned.
    run.Step(2);
    // The answers from here on are not compared with anything; the calls only have to come through
    // whatever the configuration held.
    schedule.GetInterstitialCycles();
    schedule.GetStartInterstitialDatas();
    releases.dogSkin->ReleaseDate();
    releases.droneSkin->ReleaseDate();
    ReadEveryValue(KelconfigsHandler::jsonNode());
    return 0;
}
