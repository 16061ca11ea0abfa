// The four configuration files that start-up reads: the first byte picks the file, the rest is its
// text. A file may be refused, with an error line and a failing exit, but one that is accepted
// must leave every value that start-up checks in place.
#include <string_view>

#include "engine/platform/lifetime.h"
#include "engine/scene/scenes.h"
#include "foundation/config/kel_static_data.h"
#include "foundation/config/kio_app_params.h"
#include "foundation/config/kio_parse_json_config.h"
#include "foundation/config/m_parse_json_config.h"
#include "foundation/startup/orra_resources_manager.h"
#include "fuzz/fuzz_run.h"

namespace {

using namespace engine;
using namespace foundation;

constexpr std::string_view files[] = {"app_config.json", "default_storage_config.json",
                                      "am_builds.txt", "am_project.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::FuzzRun run;
    run.WriteConfig(files[data[0] % std::size(files)], fuzz::TextOf(data + 1, size - 1));
    run.Start();
    Scenes::Register({"SceneCustomCode", [] {
                          auto& manager = CreateObject("Start-up").Add<OrraResourcesManager>();
                          manager.enableGDPRController = false;
                          CreateObject("Legacy").Add<MParseJsonConfig>();
                      }});
    Scenes::Register({"Menu", [] {}});
    Scenes::Load(0);
    run.Step(3);

    if (Lifetime::QuitStatus() == ExitStatus::Fault) return 0;
    using Params = KioAppParamsInside;
    fuzz::Expect(*KioParseJsonConfig::isInit && *Params::_loaded);
    for (const std::string* value : {&*Params::main_lum_domain, &*Params::reserve_lum_domain,
                                     &*Params::build_type, &*Params::inner_id}) {
        fuzz::Expect(!value->empty());
    }
    fuzz::Expect(*MBuildParams::_loaded && *MProjectInfo::_loaded);
    // The request for the remote configuration is made from the same file.
    KelStaticData::parse_app_config();
    fuzz::Expect(*KelStaticData::main_lum_domain == *Params::main_lum_domain);
    return 0;
}
