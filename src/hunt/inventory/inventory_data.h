/// The saved form of a list of cells: {"allItem":[{"Id":"hide","curStack":2,"empty":false},...]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hunt {

struct CellData {
    std::string Id = "-1";
    int curStack = -1;
    bool empty = true;
};

struct InventoryData {
    std::vector<CellData> allItem;

    /// Throws if the text is not of that form.
    static InventoryData FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace hunt
