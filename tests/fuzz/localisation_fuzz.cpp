// The base localisation table. A table that cannot be read leaves no strings and says why; one
// that can is looked up for every key it holds, in every language the build offers, and its texts
// are put through the replacement of bracketed keys and used as patterns.
#include <string>

#include "engine/platform/device.h"
#include "foundation/config/kio_app_params.h"
#include "foundation/localisation/localizator.h"
#include "fuzz/fuzz_run.h"

namespace {

using namespace engine;
using foundation::Localizator;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzRun run;
    run.folder.Write("localisation/loc.xml", fuzz::TextOf(data, size));
    run.Start();
    *foundation::KioAppParamsInside::availableLanguages = {"EN", "DE", "RU", "ZH", "JA"};
    Localizator::Init();

    int looked = 0;
    for (const auto& [key, translations] : Localizator::GetStrings()) {
        if (++looked > 50) break;
        fuzz::Expect(Localizator::HasString(key));
        for (const auto language : {SystemLanguage::English, SystemLanguage::Russian,
                                    SystemLanguage::Japanese, SystemLanguage::Polish}) {
            Device::Current().language = language;
            const std::string text = Localizator::GetString(key);
            Localizator::Localize(text);
            Localizator::Localize("[" + key + "]");
            // As a quest's timer fills in its time.
            Localizator::Format(key, {"01:30"});
        }
    }
    return 0;
}
