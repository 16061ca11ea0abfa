/// The game's side of analytics: the front end, and the context words that events carry along.
#pragma once

#include <map>

#include "engine/java/java.h"
#include "engine/scene/component.h"

namespace services {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEventWithData(const std::string& eventName, const engine::TextMap& data) = 0;
};

/// Writes to the engine's log.
struct NexaAnalytics : IAnalyticsLogger {
    void LogEvent(const std::string& eventName) override;
    void LogEventWithData(const std::string& eventName, const engine::TextMap& data) override;
};

/// Sends to the analytics module.
struct OrraCodeAnalytics : IAnalyticsLogger {
    void LogEvent(const std::string& eventName) override;
    void LogEventWithData(const std::string& eventName, const engine::TextMap& data) override;
};

/// These two send nothing.
struct CustomCodeAnalytics : IAnalyticsLogger {
    void LogEvent(const std::string&) override {}
    void LogEventWithData(const std::string&, const engine::TextMap&) override {}
};
struct OrraCodeMetricsAnalytics : CustomCodeAnalytics {
    explicit OrraCodeMetricsAnalytics(std::string_view /*api*/) {}
};

/// Opens and closes the session. Until one exists, events only go to the log.
class AnaliticsBridge : public engine::Component {
public:
    static void LogEvent(const std::string& eventName) { (*analyticsLogger)->LogEvent(eventName); }
    static void LogEventWithData(const std::string& eventName, const engine::TextMap& data) {
        (*analyticsLogger)->LogEventWithData(eventName, data);
    }

private:
    void OnCreated() override;
    void OnQuit() override { LogEvent("EndSession"); }

    static inline engine::PerRun<std::shared_ptr<IAnalyticsLogger>> analyticsLogger{
        std::make_shared<NexaAnalytics>()};
};

/// Adds the pair unless the map has its key, and says whether it did.
bool TryAdd(engine::TextMap& map, const std::string& key, const std::string& value);

class AnalyticsDictionaryExtensions {
public:
    static void SetAnalyticsWord(const std::string& key, const std::string& word) {
        (*analyticsKeys)[key] = word;
    }
    static std::string GetAnalyticsWord(const std::string& key) { return (*analyticsKeys)[key]; }
    /// A word that is absent or blank is left out.
    static engine::TextMap& TryAddWord(engine::TextMap& map, const std::string& key);
    static engine::TextMap& TryAddWords(engine::TextMap& map, const std::vector<std::string>& keys);

private:
    using Words = std::map<std::string, std::string>;
    static inline engine::PerRun<Words> analyticsKeys{Words{{"place", "start_offer"}}};
};

/// Context words that are set together.
struct Parameters {
    struct Pair {
        std::string Key;
        std::string Value;
    };

    void SetParameters() const;
    void UnsetParameters() const;
    engine::TextMap& AddParams(engine::TextMap& map) const;

    std::vector<Pair> pairs;
};

/// Keeps the word "name" at the pop-up window that was opened last.
class OfferAnalytics : public engine::Component {
public:
    static constexpr const char* ADS_SHOW_FS = "ads_show_fs";
    static constexpr const char* ADS_CLOSE_FS = "ads_close_fs";
    static constexpr const char* NAME_KEY = "name";

    void Interstitial_Impression() const { AnaliticsBridge::LogEvent(ADS_SHOW_FS); }
    void Interstitial_Closed() const { AnaliticsBridge::LogEvent(ADS_CLOSE_FS); }

private:
    void OnCreated() override;
};

}  // namespace services
