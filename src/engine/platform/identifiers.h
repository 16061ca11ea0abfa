/// Identifiers that tell one device or installation from another.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// A new random GUID: 36 lower-case characters with hyphens. It owes nothing to the run's seed.
std::string NewGuid();

/// The setting, if it is not empty; else what `stored` holds; else a salted hash of the system's
/// machine identifier; else a new random one, which is written to `stored`. Throws if that fails,
/// since nothing saved under it could be read again.
std::string FindDeviceIdentifier(const std::string& setting, const std::filesystem::path& stored,
                                 const std::filesystem::path& machineIdentifier);

}  // namespace engine
