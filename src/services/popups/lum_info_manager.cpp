/*
 * Reads the pop-up settings from a stored JSON document and turns them into the lists that the
 * scheduler takes. The first caller in need of them sets off KelParse, which prepares the store
 * and has InitOffers fill in intervals, mark switches, cycles and start windows. The getters then
 * arrange the versions by session slot. Button captions, window places and custom data are looked
 * up separately, when they are asked for.
 */
#include "services/popups/lum_info_manager.h"

#include <algorithm>
#include <string>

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

using Self = LumInfoManager;

// The library also iterates over the values of an object and treats a lone number as one element,
// so anything but an array is replaced by an empty one.
Json ElementsOf(const Json& value) {
    return value.is_array() ? value : Json::array();
}

// Parses the number's text, since a direct conversion would silently cut down a value too large
// for an int. A number written as 60.0 counts as a float in the library and gives nothing.
std::optional<int> IntegerOf(const Json& value) {
    return value.is_number_integer() ? ParseInt(value.dump()) : std::nullopt;
}

/// A number that names no version adds nothing, so that the later slots move up.
template <class Version>
std::vector<Version> InSlotOrder(const std::vector<int>& numbers,
                                 const std::vector<Version>& versions) {
    // With three versions, the numbers 2, 0, 7, 0 give versions 2, 0, 0: repeats stay and 7 is
    // skipped. The scheduler then uses version 2 in run 1, version 0 in runs 2 and 3, and version
    // 2 again in run 4.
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
    // The start-up hook and both getters come here in whatever order, and the first to arrive does
    // the work.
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
    // A version that is no text is mistyped, and leaves the version empty like a missing one.
    if (const Json& version = Member(offers, VERSION); version.is_string())
        *offersVersion = TextOf(version);
    const Json& config = Member(offers, CONFIG);
    // Without a config object, everything except the version text keeps what it had.
    if (!config.is_object()) return;
    // Entries are shared by pointer, so an interval set here also holds for the cycles and start
    // windows built from them below.
    LumInterstitialParser::InitInterstitials(Member(config, INTERSTITIALS), interstitialData);
    LumMarkParser::InitMark(Member(config, INTERSTITIAL_KEYS), markData());
    interstitialCyclesData = LumCycleParser::InitCycles(Member(config, CYCLE_VERSIONS),
                                                        interstitialData, defaultInterstitial);
    startInterstitialData = LumCycleParser::InitStartInterstitial(
        Member(config, STARTINTERSTITIAL_VERSIONS), interstitialData, defaultStartInterstitial);
    const Json& slots = Member(config, INTERSTITIAL_ON_SESSIONS);
    NumberOfCycle = LumCycleParser::InitCurrentVersionOnSession(slots, CYCLE_VERSIONS);
    NumberOfStartInterstitial =
        LumCycleParser::InitCurrentVersionOnSession(slots, STARTINTERSTITIAL_VERSIONS);
}

void LumInterstitialParser::InitInterstitials(const Json& settings,
                                              const std::vector<EntryAsset>& entries) {
    if (settings.is_null()) return;
    for (const EntryAsset& entry : entries) {
        if (entry) InitInterstitial(settings, *entry);
    }
}

void LumInterstitialParser::InitInterstitial(const Json& settings, InterstitialData& entry) {
    // A missing interval, or one that is no integer, leaves the entry's present value.
    entry.interval = IntegerOf(Member(settings, entry.id, INTERVAL)).value_or(entry.interval);
}

void LumMarkParser::InitMark(const Json& switches, MarkData& marks) {
    if (!switches.is_object()) return;
    // Goes through the known marks, not the received ones, so an unknown key is ignored and a
    // value other than true or false leaves its mark as it was.
    for (auto& [key, isShowing] : marks.InterstitialKeys) {
        if (const Json& value = Member(switches, key); value.is_boolean()) isShowing = value;
    }
}

std::vector<InterstitialCyclesData> LumCycleParser::InitCycles(
    const Json& versions, const std::vector<EntryAsset>& entries, const EntryAsset& fallback) {
    std::vector<InterstitialCyclesData> cycles;
    for (const Json& version : ElementsOf(versions)) {
        InterstitialCyclesData cycle{int(cycles.size())};
        for (const Json& identifier : ElementsOf(version)) {
            // Null means an unknown identifier and no fallback. It is left out, because ShowCycle
            // stops with an error at an empty element.
            if (const EntryAsset entry = Interstitial(identifier, entries, fallback))
                cycle.interstitialData.push_back(entry);
        }
        // Added even when empty, so that the version numbers named by the session slots still
        // match their positions.
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

std::vector<StartInterstitialData> LumCycleParser::InitStartInterstitial(
    const Json& versions, const std::vector<EntryAsset>& entries, const EntryAsset& fallback) {
    std::vector<StartInterstitialData> starts;
    for (const Json& identifier : ElementsOf(versions)) {
        // Unlike in a cycle, a null entry is kept: the version holds its number, and the scheduler
        // answers it with a pause instead of a window.
        starts.push_back({int(starts.size()), Interstitial(identifier, entries, fallback)});
    }
    return starts;
}

std::vector<int> LumCycleParser::InitCurrentVersionOnSession(const Json& slots,
                                                             std::string_view kind) {
    std::vector<int> numbers;
    for (const Json& slot : ElementsOf(slots)) {
        if (const auto number = IntegerOf(Member(slot, kind))) numbers.push_back(*number);
    }
    return numbers;
}

EntryAsset LumCycleParser::Interstitial(const Json& identifier,
                                        const std::vector<EntryAsset>& entries,
                                        const EntryAsset& fallback) {
    // The text form serves strings and numbers alike: once the quotes are gone, "12" and 12 both
    // look for the entry 12.
    std::string id = identifier.dump();
    std::erase(id, '"');
    const EntryAsset entry = FindEntry(entries, id);
    return entry ? entry : fallback;
}

std::string OfferButtonTextParser::CurrentButtonText(const InterstitialData& entry,
                                                     SystemLanguage language) {
    const Json captions =
        Member(StoredOffers(), Self::CONFIG, Self::INTERSTITIALS, entry.id, "button_text");
    std::map<std::string_view, std::string, std::less<>> known;
    for (const std::string_view code : Keys) {
        if (const Json& caption = Member(captions, code); caption.is_string())
            known.emplace(code, TextOf(caption));
    }
    // The device's language is tried first, then EN. With captions for EN and FR only, a device
    // set to German gets the EN one.
    for (const std::string_view code : {LanguageCode(language), std::string_view("EN")}) {
        if (const auto found = known.find(code); found != known.end()) return found->second;
    }
    return "";
}

void OfferButtonText::OnCreated() {
    if (!interstitialData) return;
    Object().Get<Text>().text =
        OfferButtonTextParser::CurrentButtonText(*interstitialData, Device::Current().language);
}

WindowAsset WindowOfPlace(std::string_view place, WindowAsset fallback) {
    const Json identifier = Member(StoredOffers(), Self::CONFIG, "InterstitialPlaces", place);
    // A button created before the container exists keeps its fallback, as does one whose place has
    // no identifier.
    if (identifier.is_null() || !InterstitialContainer::Instance) return fallback;
    const EntryAsset entry = (*InterstitialContainer::Instance)[TextOf(identifier)];
    return entry && entry->interstitialWindow ? entry->interstitialWindow : fallback;
}

void InterstitialPlaceButton::OnCreated() {
    AbstractButtonView::OnCreated();
    // The window already set on the button becomes the fallback for the one named in the settings.
    interstitialWindow = WindowOfPlace(interstitialPlaceId, interstitialWindow);
}

void InterstitialPlaceButton::OnButtonClicked() {
    if (interstitialWindow) interstitialWindow->ActivateInterstitialWindow(true);
}

void CustomDataParser::Parse(std::string_view path) {
    dataLinkArray = {std::string(Self::PROVIDER), std::string(Self::CONFIG)};
    // An empty path is one empty key, which no value has; it does not name "config" itself.
    for (std::size_t start = 0;;) {
        // The last part has no slash after it, so the search result is cut to the length of the
        // path, which ends the loop. For "a/b" the ends are 1 and 3, giving the keys "a" and "b".
        const std::size_t end = std::min(path.find('/', start), path.size());
        dataLinkArray.emplace_back(path.substr(start, end - start));
        if (end == path.size()) break;
        start = end + 1;
    }
    Json node = ParseJsonOrNull(Preferences::GetString(Self::DEFAULT_STORAGE_CONFIGS));
    for (const std::string& key : dataLinkArray) {
        if (node.is_null()) break;
        // The library's assignment takes its argument by value, so the child is copied before the
        // parent that holds it is replaced.
        node = Member(node, key);
    }
    currentJson = node.dump();
}

const std::string& CustomDataParser::GetElement() {
    // A path that leads nowhere is stored as the text "null", which is not empty, so the search is
    // not repeated. Later changes to the store show up only after another call of Parse.
    if (currentJson.empty()) Parse(dataLink);
    return currentJson;
}

}  // namespace services
