// Moving an attached extender to another slot of its table: its entries'
// states and its script subscriptions go with it.
#include <algorithm>
#include <vector>

#include "scene/entity/entity_extenders.h"
#include "scene/entity/internal/entity_quant_roster.h"

namespace xEntity {

void eExtenders::Move(eExtender* extender, size_t slot)
{
    const auto found = std::find(attached_.begin(), attached_.end(), extender);
    // A walk running on the table reads slots as they were.
    if (!extender || found == attached_.end() || slot >= attached_.size() || Outermost())
        return;
    const size_t from = static_cast<size_t>(found - attached_.begin());
    if (from == slot)
        return;
    const size_t low = std::min(from, slot);
    const size_t high = std::max(from, slot);
    // The slot that the extender of each slot comes to.
    const auto moved = [from, slot, low, high](size_t at) -> uint8_t {
        if (at == from)
            return static_cast<uint8_t>(slot);
        if (at < low || at > high)
            return static_cast<uint8_t>(at);
        return static_cast<uint8_t>(from > slot ? at + 1 : at - 1);
    };
    std::vector<eSaved> saved;
    for (uint32_t code = 0; code < lists_.Codes(); ++code)
        for (const eEntry& entry : lists_.List(code))
            if (entry.flags != 0)
                saved.push_back({code, moved(entry.slot), entry.flags});
    for (eScriptEntry& entry : scripts_)
        entry.slot = moved(entry.slot);

    quantStale_ = true;
    placementStale_ = true;
    if (roster_)
        roster_->Stale();
    QuantListsChanged();
    const auto first = attached_.begin() + static_cast<std::ptrdiff_t>(low);
    const auto last = attached_.begin() + static_cast<std::ptrdiff_t>(high) + 1;
    if (from > slot)
        std::rotate(first, last - 1, last);
    else
        std::rotate(first, first + 1, last);
    for (size_t at = low; at <= high; ++at)
        if (attached_[at])
            attached_[at]->slot_ = eSlotId(static_cast<uint8_t>(at));
    UpdateSynced();
    Rebuild(saved);
}

}  // namespace xEntity
