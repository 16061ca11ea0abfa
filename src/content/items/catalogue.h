/// Everything that a hunter can carry, from data/items.json. It is read once and lasts for the run.
#pragma once

#include <string_view>
#include <vector>

#include "hunt/inventory/item.h"

namespace engine {
class DataNode;
}

namespace content {

const std::vector<hunt::ItemRecord>& AllItems();

/// Throws if the catalogue has no such identifier.
hunt::ItemRecord ItemOf(std::string_view id);
/// The same for an identifier in a data file, whose file and key the error then names.
hunt::ItemRecord ItemNamedBy(const engine::DataNode& id);

}  // namespace content
