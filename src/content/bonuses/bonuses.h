/// What the player is given without hunting for it, from data/bonuses.json.
#pragma once

#include "shell/bonuses/bonus_items.h"

namespace content {

struct Bonuses {
    /// Read once a run.
    static const Bonuses& Current();

    int freeGold = 0;
    int freeWaitMinutes = 0;
    int videoGold = 0;
    std::shared_ptr<shell::ConsumableBonusItem> timed;
    /// They release the last skin of each.
    std::shared_ptr<shell::SubscribableBonusItem> dogSkin, droneSkin;
};

/// Network time and the bonuses' handlers, unless the run has them already.
void StartBonuses();

}  // namespace content
