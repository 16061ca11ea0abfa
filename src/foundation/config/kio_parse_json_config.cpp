/*
 * Checks the two packaged configuration files at start-up and signals when the parameters are
 * ready. OnCreated starts a Read for each file; a Read waits for the file, hands its text to a
 * check, and quits the application if the file or the check fails. CheckAppConfig copies accepted
 * values into the shared per-run parameters and sets _loaded, which EndInit needs before it raises
 * Init.
 */
#include "foundation/config/kio_parse_json_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/packaged_file.h"
#include "foundation/config/kio_app_params.h"
#include "foundation/logging/kio_logger.h"
#include "foundation/startup/gate.h"

namespace foundation {
namespace {

using namespace engine;
using Params = KioAppParamsInside;

const KioLogger logger = KioLogger::GetInstance("KioConfigParser: ");

// One text that app_config.json must hold: where it stands, where it goes, and what to log when it
// is missing or empty.
struct RequiredText {
    std::string_view group;
    std::string_view key;
    // Refers to the shared parameter itself, so storing through the table fills it.
    PerRun<std::string>& value;
    const char* debugLabel;
    // Support searches for these lines, so their unevenness stays.
    const char* whenMissing;
    const char* whenEmpty;
};

// Checked from top to bottom, and the first failure ends the check, so the order decides which
// line is logged.
const RequiredText requiredTexts[] = {
    {Params::LUM_KEY, Params::MAIN_LUM_DOMAIN_KEY, Params::main_lum_domain,
     "Main LUM Domain: ", "In file app_config.json, key missing main_lum_domain",
     "In file app_config.json, key main_lum_domain empty"},
    {Params::LUM_KEY, Params::RESERVE_LUM_DOMAIN_KEY, Params::reserve_lum_domain,
     "Reserve LUM Domain: ", "In file app_config.json, key missing reserve_lum_domain",
     "In file app_config.json, key reserve_lum_domain empty"},
    {Params::BUILD_PARAMS_KEY, Params::BUILD_TYPE_KEY, Params::build_type,
     "Build Type: ", "In file app_config.json, key missingbuild_type",
     "In file app_config.json, key build_type empty!"},
    {Params::BUILD_PARAMS_KEY, Params::INNER_ID_KEY, Params::inner_id,
     "InnerID: ", "In file app_config.json, key missing inner_id",
     "In file app_config.json, key inner_id empty!"},
};

bool Refuse(const char* line) {
    Log::Write(LogLevel::Error, line);
    return false;
}

bool CheckAppConfig(const std::string& text) {
    // The four texts come first, so a text that is no JSON object at all, or has no
    // "build_params", is reported by the first text that it lacks.
    const Json config = ParseJsonOrNull(text);
    // Each value is stored as soon as it passes, so those before a failing one stay set while
    // _loaded remains false.
    for (const RequiredText& required : requiredTexts) {
        const Json& value = Member(config, required.group, required.key);
        if (value.is_null()) return Refuse(required.whenMissing);
        if (TextOf(value).empty()) return Refuse(required.whenEmpty);
        *required.value = TextOf(value);
        if (*KioParseJsonConfig::DebugMode) Log::Info("{}{}", required.debugLabel, *required.value);
    }
    // These two can no longer fail once the texts are found, but keep their place among the checks.
    if (!config.is_object()) return Refuse("No file app_config.json");
    if (!Member(config, Params::BUILD_PARAMS_KEY).is_object()) {
        return Refuse("In file app_config.json, key missing build_params");
    }

    const Json& languages =
        Member(config, Params::BUILD_PARAMS_KEY, Params::AVAILABLE_LANGUAGES_KEY);
    // An empty array passes and adds no languages; a missing value or another type is refused.
    if (!languages.is_array()) {
        return Refuse("In file app_config.json, key missing available_languages");
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string& token = Params::availableLanguages->emplace_back(TextOf(languages[i]));
        if (*KioParseJsonConfig::DebugMode) Log::Info("Available Languages[{}]: {}", i, token);
    }
    *Params::_loaded = true;
    return true;
}

// Only tests the text and stores nothing; KelconfigsHandler reads the file again when it needs the
// copy.
bool CheckBuiltInConfig(const std::string& text) {
    const Json config = ParseJsonOrNull(text);
    const Json& behaviour = Member(config, Params::KIOADS_KEY);
    if (behaviour.is_null()) {
        return Refuse("In file default_storage_config.json, key missing 'kioads_behaviour'");
    }
    if (TextOf(behaviour).empty()) {
        return Refuse("In file default_storage_config.json, key 'kioads_behaviour' empty");
    }
    return true;
}

}  // namespace

void KioParseJsonConfig::isParseEnd(std::function<void()> callback, Referent* owner) {
    PassGate(*isInit, *Init, std::move(callback), owner);
}

void KioParseJsonConfig::OnCreated() {
    // A second instance destroys its object before it can replace Instance or start reading.
    if (Instance) return Destroy(Object());
    Instance = this;
    KeepAcrossScenes(Object());
    Run(Read(Params::KIO_APP_FILE_NAME, CheckAppConfig));
    Run(Read(Params::KIO_DEFAULT_CONFIG_FILE_NAME, CheckBuiltInConfig));
}

// The routine can outlive the call that starts it, and fileName is only a view, so it must refer
// to lasting text, as the constants in Params do.
Routine KioParseJsonConfig::Read(std::string_view fileName, bool (*check)(const std::string&)) {
    const auto file = PackagedFile::Load(fileName);
    if (!file->IsDone()) co_await file;

    const bool isReadable = file->Error().empty();
    if (!isReadable)
        logger.LogError(fmt::format("Отсутствует файл {}! {}", fileName, file->Error()));
    // An unreadable file short-circuits the condition, so its text is never passed to the check.
    if (!isReadable || !check(file->Text())) Lifetime::Quit(ExitStatus::Fault);
    EndInit();
}

void KioParseJsonConfig::EndInit() {
    // Both reads end here, in either order. If the default configuration comes first, _loaded is
    // still false and nothing happens; once app_config.json has passed, the next call raises Init,
    // and the exchange keeps a further call from raising it again.
    if (*Params::_loaded && !std::exchange(*isInit, true)) Init->Raise();
}

}  // namespace foundation
