/*
 * Gives the game one front end for its events and a store of context words to attach to them.
 * AnaliticsBridge starts with a logger that only writes to the log and swaps it for the one that
 * forwards to EventManager when it is created. The words live in one shared table: Parameters and
 * OfferAnalytics write to it, and TryAddWord copies from it into an event's data. Nothing is
 * attached by itself, so the caller has to add the words before logging.
 */
#include "services/analytics/analitics_bridge.h"

#include <algorithm>

#include "engine/platform/unicode.h"
#include "services/analytics/event_manager.h"
#include "services/popups/interstitial_data.h"

namespace services {

using namespace engine;

using AnalyticsManager::EventManager;

void NexaAnalytics::LogEvent(const std::string& eventName) {
    Log::Info("[<color=green>Analytics</color>]:{}", eventName);
}

void NexaAnalytics::LogEventWithData(const std::string& eventName, const TextMap& data) {
    std::string pairs;
    for (const auto& [key, value] : data) pairs += fmt::format("{} - {}\n", key, value);
    LogEvent(fmt::format("eventName : {};\ndata : {};", eventName, pairs));
}

void OrraCodeAnalytics::LogEvent(const std::string& eventName) {
    EventManager::LogEvent(eventName);
}

void OrraCodeAnalytics::LogEventWithData(const std::string& eventName, const TextMap& data) {
    EventManager::LogEventWithData(eventName, data);
}

void AnaliticsBridge::OnCreated() {
    KeepAcrossScenes(Object());
    *analyticsLogger = std::make_shared<OrraCodeAnalytics>();
    // The logger has to be swapped before this, or the two opening events would reach the log
    // alone.
    LogEvent("InitBalance");
    LogEvent("StartSession");
}

bool TryAdd(TextMap& map, const std::string& key, const std::string& value) {
    // TextMap is a list of pairs and does not keep keys unique itself, hence the search. The first
    // value stays: adding place = b after place = a returns false and leaves a.
    if (std::ranges::find(map, key, &TextMap::value_type::first) != map.end()) return false;
    map.emplace_back(key, value);
    return true;
}

TextMap& AnalyticsDictionaryExtensions::TryAddWord(TextMap& map, const std::string& key) {
    // Looking up an unknown key also creates it with an empty word, which counts as blank here and
    // so adds nothing.
    if (const std::string word = GetAnalyticsWord(key); !IsBlank(word)) TryAdd(map, key, word);
    return map;
}

TextMap& AnalyticsDictionaryExtensions::TryAddWords(TextMap& map,
                                                    const std::vector<std::string>& keys) {
    for (const std::string& key : keys) TryAddWord(map, key);
    return map;
}

void Parameters::SetParameters() const {
    for (const Pair& pair : pairs)
        AnalyticsDictionaryExtensions::SetAnalyticsWord(pair.Key, pair.Value);
}

void Parameters::UnsetParameters() const {
    // An empty word stands for none, as TryAddWord skips it. The word that SetParameters replaced
    // does not come back.
    for (const Pair& pair : pairs) AnalyticsDictionaryExtensions::SetAnalyticsWord(pair.Key, "");
}

TextMap& Parameters::AddParams(TextMap& map) const {
    // Takes the values from the pairs, not from the shared table, and keeps blank ones. If a key
    // occurs twice the first pair wins, whereas in SetParameters the last does.
    for (const Pair& pair : pairs) TryAdd(map, pair.Key, pair.Value);
    return map;
}

void OfferAnalytics::OnCreated() {
    KeepAcrossScenes(Object());
    InterstitialEventManager::onActivateInterstitialWindow->Add(
        *this, [](const WindowAsset& window, bool status) {
            // A closing window has a false status and leaves the word as it is, so later events
            // still carry the last opened window's id.
            if (window && status)
                AnalyticsDictionaryExtensions::SetAnalyticsWord(NAME_KEY, window->id);
        });
}

}  // namespace services
