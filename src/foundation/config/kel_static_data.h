/// The parameters of the request for the remote configuration.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"

namespace foundation {

class KelStaticData {
public:
    static constexpr std::string_view url_lum = "/api/v1/get-config";
    static inline engine::PerRun<float> url_timeOut{10};  ///< Seconds of real time.

    /// The run's fetch cycle is over.
    static inline engine::PerRun<bool> one_call;
    /// "true" or "false" once `UpdateVersionApp` has worked it out.
    static inline engine::PerRun<std::string> update_version;

    /// Filled by `parse_app_config`.
    static inline engine::PerRun<std::string> options_lum;
    static inline engine::PerRun<std::string> main_lum_domain;
    static inline engine::PerRun<std::string> reserve_lum_domain;
    static inline engine::PerRun<std::vector<std::string>> listProvider;

    /// Why the last request failed. A success clears only the first.
    static inline engine::PerRun<std::string> error_auth;
    static inline engine::PerRun<std::string> error_code_auth;

    static const std::string& version_app();
    /// "live" for a release build, otherwise "test".
    static std::string GetMod();
    /// Made once for each installation.
    static std::string GetUniqueID();
    /// Whether this is the first run of a new version.
    static bool UpdateVersionApp();
    /// Blocks while it reads "app_config.json"; throws if it cannot.
    static void parse_app_config();
};

}  // namespace foundation
