#include "services/popups/lum_info_manager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/platform/numbers.h"
#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kelconfigs_handler.h"
#include "foundation/config/kio_app_params.h"
#include "foundation/startup/orra_resources_manager.h"
#include "services/popups/marks.h"
#include "services/remote/lum_parse.h"

namespace services {

using namespace engine;

namespace {

using namespace foundation;

constexpr std::string_view CONFIG = LumParseData::CONFIG;
constexpr std::string_view INTERSTITIALS = "Interstitial";
constexpr std::string_view CYCLE_VERSIONS = "Cycles";
constexpr std::string_view STARTINTERSTITIAL_VERSIONS = "StartInterstitial";

Json ElementsOf(const Json& value) {
    return value.is_array() ? value : Json::array();
}

std::optional<int> IntegerOf(const Json& value) {
    return value.is_number_integer() ? ParseInt(value.dump()) : std::nullopt;
}

void InitMark(const Json& switches) {
    for (auto& [key, isShowing] : MarkData::Load().InterstitialKeys) {
        if (const Json& value = Member(switches, key); value.is_boolean()) isShowing = value;
    }
}

std::vector<int> VersionsOnSessions(const Json& config, std::string_view kind) {
    std::vector<int> numbers;
    for (const Json& slot : ElementsOf(Member(config, "InterstitialOnSessions"))) {
        if (const auto number = IntegerOf(Member(slot, kind))) numbers.push_back(*number);
    }
    return numbers;
}

/// A number that names no version adds nothing, so that the later slots move up.
template <class Version>
std::vector<Version> InSlotOrder(const std::vector<int>& numbers,
                                 const std::vector<Version>& versions) {
    std::vector<Version> slots;
    for (const int number : numbers) {
        if (number >= 0 && number < int(versions.size())) slots.push_back(versions[number]);
    }
    return slots;
}

}  // namespace

void LumInfoManager::OnStarted() {
    OrraResourcesManager::isInitPlugin([this] { KelParse(); }, this);
}

std::vector<InterstitialCyclesData> LumInfoManager::GetInterstitialCycles() {
    KelParse();
    return InSlotOrder(NumberOfCycle, interstitialCyclesData);
}

std::vector<StartInterstitialData> LumInfoManager::GetStartInterstitialDatas() {
    KelParse();
    return InSlotOrder(NumberOfStartInterstitial, startInterstitialData);
}

void LumInfoManager::KelParse() {
    if (*isInitialized) return;
    if (local) {
        Preferences::SetString(
            KelconfigsHandler::cacheKey,
            PackagedFile::ReadNow(KioAppParamsInside::KIO_DEFAULT_CONFIG_FILE_NAME));
        Preferences::Save();
    } else {
        KelconfigsHandler::KelConfigs();
    }
    InitOffers(StoredOffers());
    *isInitialized = true;
}

void LumInfoManager::InitOffers(const Json& offers) {
    if (const Json& version = Member(offers, "version"); !version.is_null())
        *offersVersion = TextOf(version);
    const Json& config = Member(offers, CONFIG);
    if (!config.is_object()) return;
    InitInterstitials(Member(config, INTERSTITIALS));
    InitMark(Member(config, "InterstitialKeys"));
    InitCycles(Member(config, CYCLE_VERSIONS));
    InitStartInterstitial(Member(config, STARTINTERSTITIAL_VERSIONS));
    NumberOfCycle = VersionsOnSessions(config, CYCLE_VERSIONS);
    NumberOfStartInterstitial = VersionsOnSessions(config, STARTINTERSTITIAL_VERSIONS);
}

void LumInfoManager::InitInterstitials(const Json& settings) const {
    for (const EntryAsset& entry : interstitialData) {
        if (!entry) continue;
        entry->interval =
            IntegerOf(Member(settings, entry->id, "interval")).value_or(entry->interval);
    }
}

void LumInfoManager::InitCycles(const Json& versions) {
    interstitialCyclesData.clear();
    for (const Json& version : ElementsOf(versions)) {
        InterstitialCyclesData cycle{int(interstitialCyclesData.size())};
        for (const Json& identifier : ElementsOf(version)) {
            if (const EntryAsset entry = Interstitial(identifier, defaultInterstitial))
                cycle.interstitialData.push_back(entry);
        }
        interstitialCyclesData.push_back(std::move(cycle));
    }
}

void LumInfoManager::InitStartInterstitial(const Json& versions) {
    startInterstitialData.clear();
    for (const Json& identifier : ElementsOf(versions)) {
        startInterstitialData.push_back({int(startInterstitialData.size()),
                                         Interstitial(identifier, defaultStartInterstitial)});
    }
}

EntryAsset LumInfoManager::Interstitial(const Json& identifier, const EntryAsset& fallback) const {
    const EntryAsset entry = FindEntry(interstitialData, TextOf(identifier));
    return entry ? entry : fallback;
}

std::string OfferButtonTextParser::CurrentButtonText(const InterstitialData& entry,
                                                     SystemLanguage language) {
    const Json captions = Member(StoredOffers(), CONFIG, INTERSTITIALS, entry.id, "button_text");
    for (const std::string_view code : {LanguageCode(language), std::string_view("EN")}) {
        if (const Json& caption = Member(captions, code); caption.is_string())
            return TextOf(caption);
    }
    return "";
}

void OfferButtonText::OnCreated() {
    if (!interstitialData) return;
    Object().Get<Text>().text =
        OfferButtonTextParser::CurrentButtonText(*interstitialData, Device::Current().language);
}

WindowAsset WindowOfPlace(std::string_view place, WindowAsset fallback) {
    const Json identifier = Member(StoredOffers(), CONFIG, "InterstitialPlaces", place);
    if (identifier.is_null() || !InterstitialContainer::Instance) return fallback;
    const EntryAsset entry = (*InterstitialContainer::Instance)[TextOf(identifier)];
    return entry && entry->interstitialWindow ? entry->interstitialWindow : fallback;
}

void InterstitialPlaceButton::OnCreated() {
    AbstractButtonView::OnCreated();
    interstitialWindow = WindowOfPlace(interstitialPlaceId, interstitialWindow);
}

void InterstitialPlaceButton::OnButtonClicked() {
    if (interstitialWindow) interstitialWindow->ActivateInterstitialWindow(true);
}

void CustomDataParser::Parse(std::string_view path) {
    currentJson = Descend(Member(StoredOffers(), CONFIG), path).dump();
}

const std::string& CustomDataParser::GetElement() {
    if (currentJson.empty()) Parse(dataLink);
    return currentJson;
}

}  // namespace services
