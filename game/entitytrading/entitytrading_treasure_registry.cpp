// The process-wide registry of keepers by id.
#include <map>
#include <vector>

#include "game/entitytrading/entitytrading_treasure_keeper.h"

namespace Game {
namespace {

// Not owning; entries leave with their keepers. Ids are given out from 1
// up, so the small ones are slots of a vector, found without a search; a
// larger one, as a save may name, is kept in an ordered map.
class Registry {
public:
    static constexpr uint32_t kDense = 1u << 16;

    TreasureKeeper* Find(uint32_t id) const
    {
        if (id < kDense)
            return id < dense_.size() ? dense_[id] : nullptr;
        const auto found = sparse_.find(id);
        return found == sparse_.end() ? nullptr : found->second;
    }
    bool Empty() const { return dense_.empty() && sparse_.empty(); }
    // The largest id entered; the registry is not empty.
    uint32_t Largest() const { return sparse_.empty() ? uint32_t(dense_.size() - 1) : sparse_.rbegin()->first; }
    void Put(uint32_t id, TreasureKeeper* keeper)
    {
        if (id >= kDense) {
            sparse_[id] = keeper;
            return;
        }
        if (id >= dense_.size())
            dense_.resize(size_t(id) + 1, nullptr);
        dense_[id] = keeper;
        Trim();
    }
    // The entry of the id goes when it is the keeper's.
    void Erase(uint32_t id, const TreasureKeeper* keeper)
    {
        if (id >= kDense) {
            const auto found = sparse_.find(id);
            if (found != sparse_.end() && found->second == keeper)
                sparse_.erase(found);
            return;
        }
        if (id < dense_.size() && dense_[id] == keeper) {
            dense_[id] = nullptr;
            Trim();
        }
    }
    void Clear()
    {
        dense_.clear();
        sparse_.clear();
    }

private:
    // The last slot is always taken, so that the size tells the largest id.
    void Trim()
    {
        while (!dense_.empty() && !dense_.back())
            dense_.pop_back();
    }

    std::vector<TreasureKeeper*> dense_;
    std::map<uint32_t, TreasureKeeper*> sparse_;
};

Registry& Keepers()
{
    static Registry keepers;
    return keepers;
}

}  // namespace

uint32_t TreasureKeeper::Register(uint32_t id, TreasureKeeper* keeper)
{
    Registry& keepers = Keepers();
    if (id == kUnregistered || keepers.Find(id) != nullptr)
        id = keepers.Empty() ? 1u : keepers.Largest() + 1u;
    keepers.Put(id, keeper);
    return id;
}

void TreasureKeeper::UnregisterAll() { Keepers().Clear(); }

TreasureKeeper* TreasureKeeper::Find(uint32_t id)
{
    if (id == kUnregistered)
        return nullptr;
    return Keepers().Find(id);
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

void TreasureKeeper::Unregister() { Keepers().Erase(id_, this); }

}  // namespace Game
