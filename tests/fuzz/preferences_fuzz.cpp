// The preference store's file, as a damaged disk or an older game may leave it. Whatever it holds,
// the game starts; a file that cannot be read is set aside byte for byte, and a new one takes
// what the game saves.
#include <optional>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "fuzz/fuzz_run.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::TextOf(data, size);
    fuzz::FuzzRun run;
    const fs::path file = run.folder.Write("save/preferences.db", bytes);
    run.Start();
    for (const char* key : {"uniqueID", "vers_app", "default_storage_config", "volume"}) {
        Preferences::GetString(key);
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
    }
    const fs::path aside = file.string() + ".damaged-1";
    if (fs::exists(aside)) fuzz::Expect(ReadFile(aside) == bytes);

    Preferences::SetString("fuzz", "kept");
    Preferences::Save();
    run.Restart();
    fuzz::Expect(Preferences::GetString("fuzz") == "kept");
    return 0;
}
