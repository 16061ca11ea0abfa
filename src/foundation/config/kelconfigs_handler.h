/// The remote configuration: balance, pop-up schedule and the like, as one JSON object of
/// providers, each with a "version" and a "config". It is fetched once a run, by whoever asks
/// first; failing that, the last answer is used, and failing that, the copy that ships.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/per_run.h"

namespace foundation {

class KelconfigsHandler {
public:
    /// The plain preference that holds the text of the configuration in use.
    static constexpr std::string_view cacheKey = "default_storage_config";
    static constexpr std::string_view failure = "error";

    /// The body of the last answer, good or bad.
    static inline engine::PerRun<std::string> postRequestResult;
    /// Empty until the fetch cycle; then its answer, or `failure`, even though a copy is in use.
    static inline engine::PerRun<std::string> default_storage_config_load;
    /// `failure` once a request has failed.
    static inline engine::PerRun<std::string> balancer_config;

    /// The fetch cycle. The first call of a run blocks for the request; later ones return at once.
    /// Throws if a shipped file cannot be read, and then the next call tries again.
    static void KelConfigs();
    /// Null before the fetch cycle.
    static const engine::Json& jsonNode();

    /// Sends the request and waits. The answer if it is a JSON object, otherwise `failure`.
    static std::string GetConfigs();
    /// Both are settled when they are first asked for.
    static const std::string& mod();
    static const std::string& UID();

    /// One value of a provider's "config", as JSON text; "null" if it is absent.
    static std::string GetParamToString(std::string_view provider, std::string_view param);
    /// These log an error for an absent value, and yield 0, false, an empty text or an empty array.
    static int GetParamToInt(std::string_view provider, std::string_view param);
    static float GetParamFloat(std::string_view provider, std::string_view param);
    static bool GetParamBool(std::string_view provider, std::string_view param);
    static engine::Json GetParamObject(std::string_view provider, std::string_view param);
    static engine::Json GetParamJSONArray(std::string_view provider, std::string_view param);
};

}  // namespace foundation
