/// Asks for a rating once for each version, from the second completed mission on.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace shell {

class RateUsController : public engine::Component {
public:
    engine::ObjectTemplate windowBlueform;

private:
    /// The plain preference with the version for which it last asked.
    static constexpr std::string_view LAST_VERSION = "LastVersion";

    void OnCreated() override;
    void OnMissionCompleate(int count) const;
};

}  // namespace shell
