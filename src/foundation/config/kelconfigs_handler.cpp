/*
 * Chooses a configuration text, from the service, the cached preference or the packaged copy, and
 * then answers questions about single parameters. KelConfigs gets the text through GetConfigs,
 * parses it into the shared tree and writes it to the cache. The getters start no fetch, so
 * KelConfigs must have run before them; GetParamToInt reads the cached text, the others the tree.
 */
#include "foundation/config/kelconfigs_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/numbers.h"
#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "engine/platform/web_request.h"
#include "foundation/config/kel_static_data.h"
#include "foundation/config/kio_app_params.h"

namespace foundation {
namespace {

using namespace engine;

PerRun<Json> tree;
PerRun<std::string> requestMode;
PerRun<std::string> requestIdentifier;

bool IsConfiguration(const std::string& text) {
    return ParseJsonOrNull(text).is_object();
}

// Logs a null value but still returns it, so each getter picks its own default. The result may
// point into the document, which must outlive its use.
const Json& Required(const Json& document, std::string_view provider, std::string_view param) {
    const Json& value = Member(document, provider, "config", param);
    if (value.is_null()) Log::Error("Не найден \"{}\" параметр", param);
    return value;
}

}  // namespace

void KelconfigsHandler::KelConfigs() {
    if (*KelStaticData::one_call) return;
    // The new version must never be on disk together with the old version's cache.
    const Preferences::Batch wholeCycle;
    // Dropped before the request, so that a new version whose request fails falls back to the
    // packaged copy and not to older values.
    if (KelStaticData::UpdateVersionApp()) Preferences::DeleteKey(cacheKey);

    std::string text = *default_storage_config_load = GetConfigs();
    if (text == failure) {
        *balancer_config = failure;
        text = Preferences::GetString(cacheKey);
        // Covers a cache that was just deleted, was never written or does not parse.
        if (!IsConfiguration(text)) {
            text = PackagedFile::ReadNow(KioAppParamsInside::KIO_DEFAULT_CONFIG_FILE_NAME);
        }
    }
    *tree = ParseJson(text);
    // Written only once the text has parsed: a throw before this puts no broken text in the cache
    // and leaves one_call unset for another try.
    Preferences::SetString(cacheKey, text);
    Preferences::Save();
    *KelStaticData::one_call = true;
}

const Json& KelconfigsHandler::jsonNode() {
    return *tree;
}

std::string KelconfigsHandler::GetConfigs() {
    KelStaticData::parse_app_config();
    // The service may rely on the blanks in the body and on the header's odd name.
    const auto request = WebRequest::Send({
        .url = *KelStaticData::main_lum_domain + std::string(KelStaticData::url_lum),
        .body = fmt::format(R"({{"mode": "{}","uid": "{}", "configs":{}}})", mod(), UID(),
                            *KelStaticData::options_lum),
        .headers = {{"Content%20Type", "application/json"}},
        .timeLimit = *KelStaticData::url_timeOut,
    });
    request->WaitUntilDone();
    // A time-out returns before the fields below are touched, so they keep what an earlier request
    // left.
    if (request->Outcome() == WebRequest::Result::TimedOut) {
        Log::Info("timeOut превышен");
        return std::string(failure);
    }

    *postRequestResult = request->Text();
    std::string error = request->Error();
    // A hotel's log-in page comes with the status 200, too.
    if (error.empty() && !IsConfiguration(request->Text())) error = "The answer is no JSON object";
    *KelStaticData::error_auth = error;
    if (error.empty()) return request->Text();
    *KelStaticData::error_code_auth = error;
    return std::string(failure);
}

const std::string& KelconfigsHandler::mod() {
    // The build type is read at the first call and the answer kept for the run, so start-up must
    // have filled it by then.
    if (requestMode->empty()) *requestMode = KelStaticData::GetMod();
    return *requestMode;
}

const std::string& KelconfigsHandler::UID() {
    if (requestIdentifier->empty()) *requestIdentifier = KelStaticData::GetUniqueID();
    return *requestIdentifier;
}

std::string KelconfigsHandler::GetParamToString(std::string_view provider, std::string_view param) {
    return Member(*tree, provider, "config", param).dump();
}

int KelconfigsHandler::GetParamToInt(std::string_view provider, std::string_view param) {
    const Json stored = ParseJsonOrNull(Preferences::GetString(cacheKey));
    const std::string number = TextOf(Required(stored, provider, param));
    // A fraction is cut off, not rounded: "12.7" becomes "12" and gives 12. Without a point, find
    // returns npos and the whole text is kept. What does not parse gives 0.
    return ParseInt(number.substr(0, number.find('.'))).value_or(0);
}

float KelconfigsHandler::GetParamFloat(std::string_view provider, std::string_view param) {
    return ParseFloat(TextOf(Required(*tree, provider, param))).value_or(0);
}

bool KelconfigsHandler::GetParamBool(std::string_view provider, std::string_view param) {
    // "True" and "TRUE" count as true; other texts, "1" among them, are false.
    return ToLower(TextOf(Required(*tree, provider, param))) == "true";
}

Json KelconfigsHandler::GetParamObject(std::string_view provider, std::string_view param) {
    const Json& value = Required(*tree, provider, param);
    return value.is_object() ? value : Json("");
}

Json KelconfigsHandler::GetParamJSONArray(std::string_view provider, std::string_view param) {
    const Json& value = Required(*tree, provider, param);
    return value.is_array() ? value : Json::array();
}

}  // namespace foundation
