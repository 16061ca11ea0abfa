/// Puts the weapon that was chosen before the hunt into the hunter's hands as the hunt starts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace shell {

/// Build it after the inventory and the weapon holder, so that it starts after them.
class ChosenWeapon : public engine::Component {
public:
    /// The weapon identifier of each row of the shop's weapon page, which the choice goes by.
    std::vector<std::string> weaponIds;

private:
    void OnStarted() override;
};

}  // namespace shell
