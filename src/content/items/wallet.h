/// The player's gold, as a scene shows it.
#pragma once

#include "content/theme/element.h"
#include "hunt/progress/vel_coin_label.h"

namespace content {

/// A scene has one. The first of an installation grants the starting gold, and the first of a run
/// starts the timed bonus, which each of them takes.
hunt::VelCoinLabel& AddWallet();

/// A coin and the balance, which the wallet keeps up to date.
engine::SceneObject& GoldChip(Element parent, hunt::VelCoinLabel& wallet);

/// On a corner of the element: how many things the player could buy and does not own yet.
void AffordableBadge(Element element);

}  // namespace content
