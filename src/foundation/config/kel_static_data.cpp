/*
 * Gathers what the configuration request needs: domains and options from the packaged file, the
 * mode from the build type, and an identifier and the last seen version from preferences. The
 * parsed values and the version's answer are shared through the class's per-run fields.
 */
#include "foundation/config/kel_static_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/identifiers.h"
#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kio_app_params.h"

namespace foundation {
namespace {

using namespace engine;
using Params = KioAppParamsInside;

// Under another name, existing installations would get a new identifier.
constexpr std::string_view identifierKey = "uniqueID";
constexpr std::string_view versionKey = "vers_app";

// An absent domain is logged and yields "error", so the parse goes on.
std::string Domain(const Json& service, std::string_view key) {
    const Json& domain = Member(service, key);
    if (!domain.is_null()) return TextOf(domain);
    Log::Error("{} не найден", key);
    return "error";
}

}  // namespace

const std::string& KelStaticData::version_app() {
    return Device::Current().appVersion;
}

std::string KelStaticData::GetMod() {
    // The build type is empty until start-up has checked it, and an empty one gives "test".
    return *Params::build_type == "release" ? "live" : "test";
}

std::string KelStaticData::GetUniqueID() {
    if (!Preferences::HasKey(identifierKey)) {
        Preferences::SetString(identifierKey, NewGuid());
        // Saved at once, so that later runs find the same identifier.
        Preferences::Save();
    }
    return Preferences::GetString(identifierKey);
}

bool KelStaticData::UpdateVersionApp() {
    // The stored version is overwritten below, so the first answer is kept for the run: with 1.2
    // stored and 1.3 running, each call returns true, and the next run of 1.3 gets false.
    if (update_version->empty()) {
        const bool isNew =
            !Preferences::HasKey(versionKey) || Preferences::GetString(versionKey) != version_app();
        *update_version = isNew ? "true" : "false";
        Preferences::SetString(versionKey, version_app());
        Preferences::Save();
    }
    return *update_version == "true";
}

void KelStaticData::parse_app_config() {
    const Json config = ParseJson(PackagedFile::ReadNow(Params::KIO_APP_FILE_NAME));
    const Json& service = Member(config, Params::LUM_KEY);
    const Json& options = Member(service, Params::OPTIONS_KEY);
    for (const Json& option : options) {
        listProvider->push_back(TextOf(Member(option, Params::PROVIDER_KEY)));
    }
    // The request is ASCII, so other characters travel as escapes.
    *options_lum = options.dump(-1, ' ', true);
    *reserve_lum_domain = Domain(service, Params::RESERVE_LUM_DOMAIN_KEY);
    *main_lum_domain = Domain(service, Params::MAIN_LUM_DOMAIN_KEY);
}

}  // namespace foundation
