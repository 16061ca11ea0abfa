/*
 * Turns the list of cells into JSON text and back. Reading throws at the first entry of the wrong
 * form, so a caller gets the whole list or none of it.
 */
#include "hunt/inventory/inventory_data.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/platform/numbers.h"

namespace hunt {

using namespace engine;

InventoryData InventoryData::FromJson(std::string_view text) {
    const Json document = ParseJson(text);
    const Json& entries = Member(document, "allItem");
    if (!entries.is_array()) throw std::runtime_error("it has no list \"allItem\"");
    InventoryData data;
    for (const Json& entry : entries) {
        // The number is parsed from its own text, because get<int> would quietly turn 2.5 into 2.
        const std::optional<int> count = ParseInt(entry.at("curStack").dump());
        if (!count) throw std::runtime_error("a stack's size is no whole number");
        data.allItem.push_back(
            {entry.at("Id").get<std::string>(), *count, entry.at("empty").get<bool>()});
    }
    return data;
}

std::string InventoryData::ToJson() const {
    Json entries = Json::array();
    // Empty cells are written as well, since an entry's position tells which cell it belongs to.
    for (const CellData& cell : allItem) {
        entries.push_back({{"Id", cell.Id}, {"curStack", cell.curStack}, {"empty", cell.empty}});
    }
    return Json{{"allItem", entries}}.dump();
}

}  // namespace hunt
