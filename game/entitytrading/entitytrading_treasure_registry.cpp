// The process-wide registry of keepers by id.
#include <map>

#include "game/entitytrading/entitytrading_treasure_keeper.h"

namespace Game {
namespace {

// Not owning; entries leave with their keepers.
std::map<uint32_t, TreasureKeeper*>& Keepers()
{
    static std::map<uint32_t, TreasureKeeper*> keepers;
    return keepers;
}

}  // namespace

uint32_t TreasureKeeper::Register(uint32_t id, TreasureKeeper* keeper)
{
    auto& keepers = Keepers();
    if (id == kUnregistered || keepers.count(id) != 0)
        id = keepers.empty() ? 1u : keepers.rbegin()->first + 1u;
    keepers[id] = keeper;
    return id;
}

void TreasureKeeper::UnregisterAll() { Keepers().clear(); }

TreasureKeeper* TreasureKeeper::Find(uint32_t id)
{
    if (id == kUnregistered)
        return nullptr;
    const auto found = Keepers().find(id);
    return found == Keepers().end() ? nullptr : found->second;
}

uint32_t TreasureKeeper::RegisteredId()
{
    if (!Registered())
        id_ = Register(id_, this);
    return id_;
}

bool TreasureKeeper::Registered() const { return id_ != kUnregistered && Find(id_) == this; }

void TreasureKeeper::TakeLoadedId(uint32_t id)
{
    // Held already, by this keeper or another.
    if (id == kUnregistered || Find(id) != nullptr)
        return;
    // The earlier entry goes, so the registry never names this keeper twice
    // nor outlives it.
    if (Registered())
        Unregister();
    id_ = Register(id, this);
}

void TreasureKeeper::Unregister()
{
    const auto found = Keepers().find(id_);
    if (found != Keepers().end() && found->second == this)
        Keepers().erase(found);
}

}  // namespace Game
