// The saved cells of the inventory and the safe, as the save store scrambles them. A save that is
// accepted must read back the same after the game has written it again; one that is refused says
// why in an exception, which the inventory turns into an error line.
#include <algorithm>
#include <stdexcept>

#include "foundation/save/b64x.h"
#include "fuzz/fuzz_run.h"
#include "hunt/inventory/inventory_data.h"

namespace {

using hunt::CellData;
using hunt::InventoryData;

bool Same(const InventoryData& a, const InventoryData& b) {
    return std::ranges::equal(a.allItem, b.allItem, [](const CellData& x, const CellData& y) {
        return x.Id == y.Id && x.curStack == y.curStack && x.empty == y.empty;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::TextOf(data, size);
    try {
        const InventoryData saved = InventoryData::FromJson(text);
        const InventoryData again = InventoryData::FromJson(saved.ToJson());
        fuzz::Expect(Same(again, saved));
    } catch (const std::exception&) {
        // Refused, which is all that a damaged save may come to.
    }

    constexpr std::string_view key = "virtual-device";
    if (const auto plain = foundation::B64X::Decrypt(text, key)) {
        fuzz::Expect(foundation::B64X::Decrypt(foundation::B64X::Encrypt(*plain, key), key) ==
                     plain);
    }
    fuzz::Expect(foundation::B64X::Decrypt(foundation::B64X::Encrypt(text, key), key) == text);
    return 0;
}
