/*
 * Finds the identifier of a device, or makes one up, by trying sources in a fixed order and
 * stopping at the first that gives a word. Only the last resort, a random GUID, is written to
 * disk, and later runs then find it in the stored file. The hash of the machine's identifier is
 * worked out afresh each time, so it must come out the same in every build.
 */
#include "engine/platform/identifiers.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/random.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Empty if the file cannot be read.
std::string FirstWord(const fs::path& file) {
    std::string word;
    std::ifstream(file) >> word;
    return word;
}

/// Keeps the machine's own identifier out of the game's hands. Changing it orphans every save.
std::string SaltedHash(const std::string& text) {
    std::uint64_t hash = 0;
    // Each step seeds a generator with the hash so far mixed with one byte, so the order of the
    // bytes matters. The result also depends on the algorithm of RandomStream, which is thus as
    // fixed as the salt.
    for (const unsigned char byte : "spoor:" + text) hash = RandomStream(hash ^ byte).Next();
    return fmt::format("{:016x}{:016x}", hash, RandomStream(hash).Next());
}

}  // namespace

std::string NewGuid() {
    std::random_device source;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        // A digit put in here is never 'y', so the next test cannot replace it again. The hyphens
        // and the version digit 4 match neither test and stay.
        if (place == 'x') place = "0123456789abcdef"[source() % 16];
        if (place == 'y') place = "89ab"[source() % 4];
    }
    return guid;
}

std::string FindDeviceIdentifier(const std::string& setting, const fs::path& stored,
                                 const fs::path& machineIdentifier) {
    if (!setting.empty()) return setting;
    // The stored word comes before the machine's, so an identifier once written stays in force
    // even if a machine identifier turns up later.
    if (std::string earlier = FirstWord(stored); !earlier.empty()) return earlier;
    if (const std::string machine = FirstWord(machineIdentifier); !machine.empty()) {
        return SaltedHash(machine);
    }

    std::string fresh = NewGuid();
    std::error_code ignored;
    fs::create_directories(stored.parent_path(), ignored);
    // std::endl flushes, so a full disk shows in the stream's state here. A folder that could not
    // be created also ends here, as the file then fails to open.
    if (!(std::ofstream(stored) << fresh << std::endl)) {
        throw std::runtime_error(fmt::format(
            "No device identifier can be stored in {}; set SPOOR_DEVICE_ID", stored.string()));
    }
    return fresh;
}

}  // namespace engine
