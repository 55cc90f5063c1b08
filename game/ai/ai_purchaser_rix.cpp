// The purchaser's two tables as the hero behaviour reflects them.
#include "game/ai/ai_purchaser.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game::AI {
namespace {

void NecessityNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // Cleared first, so entries already in the list are replaced, not added to; the name at index
    // n is then that of level n.
    items.items.clear();
    for (Necessity level = 0; level < kNecessities; ++level)
        items.items.emplace_back(NecessityName(level));
}

}  // namespace

void Purchaser::RIX_Tables()
{
    if (xRix::SublevelBegin("type necessity")) {
        static const xRix::eValueInfo info = xRix::MakeSelectInfoEx(&NecessityNames, nullptr);
        for (PurchaseType type = 0; type < kPurchaseTypes; ++type) {
            // The name is edited in a copy; only a changed one is turned back into a level, and a
            // negative answer leaves the table as it was.
            string name = NecessityName(necessity[size_t(type)]);
            if (xRix::Param(PurchaseTypeName(type), name, &info) & xRix::eServeChanged) {
                const Necessity level = NecessityOf(eTag(name.c_str()));
                if (level >= 0)
                    necessity[size_t(type)] = level;
            }
        }
        xRix::SublevelEnd();
    }
    // Limits need no such detour: each is handed to Param directly, without names or a check.
    if (xRix::SublevelBegin("limit necessity")) {
        for (PurchaseType type = 0; type < kPurchaseTypes; ++type)
            xRix::Param(PurchaseTypeName(type), limit[size_t(type)]);
        xRix::SublevelEnd();
    }
}

}  // namespace Game::AI
