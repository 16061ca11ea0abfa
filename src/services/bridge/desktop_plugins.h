/// What stands in for the four plug-ins where there are none.
#pragma once

#include "engine/java/java.h"

namespace services {

struct LegalAddresses {
    std::string privacy;
    std::string terms;
};

/// No ad is ever ready, analytics go nowhere, and consent knows nothing but the addresses.
std::unique_ptr<engine::JavaHost> DesktopPlugins(const LegalAddresses& addresses);

}  // namespace services
