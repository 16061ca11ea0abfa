/// The parameters of this build, as start-up has read them from "app_config.json".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"

namespace foundation {

/// Each value is empty until it has passed its check.
struct KioAppParamsInside {
    static constexpr std::string_view KIO_APP_FILE_NAME = "app_config.json";
    static constexpr std::string_view LUM_KEY = "lum";
    static constexpr std::string_view MAIN_LUM_DOMAIN_KEY = "main_lum_domain";
    static constexpr std::string_view RESERVE_LUM_DOMAIN_KEY = "reserve_lum_domain";
    static constexpr std::string_view OPTIONS_KEY = "options";
    static constexpr std::string_view PROVIDER_KEY = "provider";
    static constexpr std::string_view META_KEY = "meta";
    static constexpr std::string_view CONFIG_GROUP_ID_KEY = "config_group_id";
    static constexpr std::string_view BUILD_PARAMS_KEY = "build_params";
    static constexpr std::string_view BUILD_TYPE_KEY = "build_type";
    static constexpr std::string_view INNER_ID_KEY = "inner_id";
    static constexpr std::string_view AVAILABLE_LANGUAGES_KEY = "available_languages";
    static constexpr std::string_view KIO_DEFAULT_CONFIG_FILE_NAME = "default_storage_config.json";
    static constexpr std::string_view KIOADS_KEY = "kioads_behaviour";

    /// The shape of one element of "lum"."options".
    struct options {
        std::string provider;
        std::string meta;
    };

    static inline engine::PerRun<std::string> main_lum_domain;
    static inline engine::PerRun<std::string> reserve_lum_domain;
    static inline engine::PerRun<std::string> build_type;  ///< Anything but "release" is a test.
    static inline engine::PerRun<std::string> inner_id;
    static inline engine::PerRun<std::vector<std::string>> availableLanguages;
    static inline engine::PerRun<bool> _loaded;
};

/// A copy of the parameters as they are when it is made.
struct KioAppParams {
    std::string buildType = *KioAppParamsInside::build_type;
    std::string innerID = *KioAppParamsInside::inner_id;
    bool _loaded = *KioAppParamsInside::_loaded;
    std::vector<std::string> availableLanguages = *KioAppParamsInside::availableLanguages;
};

}  // namespace foundation
