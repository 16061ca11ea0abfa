#include "engine/core/ref.h"

namespace engine {

Referent::Referent() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    Slot& slot = slots[freeSlots.back()];
    slot.target = this;
    refId = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

Referent::~Referent() {
    Slot& slot = slots[refId.slot];
    slot.target = nullptr;
    // A slot whose generations have run out is retired rather than counted round again.
    if (++slot.generation != 0) freeSlots.push_back(refId.slot);
}

void Referent::ThrowEmpty(bool wasSet) {
    throw EmptyRefError(wasSet ? "A reference was used after its target was destroyed"
                               : "A reference was used that was never set");
}

}  // namespace engine
