// The scene's flags: planting point flags and listing the flagged entities.
#include "game/diplomacy/diplomacy_flags_observer.h"

#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"

namespace Game::Flags {
namespace {

// The slot of a point flag's kind; -1 for the kinds set on entities.
int Slot(int32_t kind)
{
    return kind == kFear ? 0 : kind == kExplore ? 1 : -1;
}

}  // namespace

void FlagsObserver::SetPrototype(int32_t kind, const xEntity::eEntity* prototype)
{
    if (const int slot = Slot(kind); slot >= 0)
        prototypes_[size_t(slot)] = prototype;
}

xEntity::eEntity* FlagsObserver::CreatePointFlag(const KingdomDescriptor& kingdom, const Vec3& position,
                                                 int32_t kind)
{
    const int slot = Slot(kind);
    if (slot < 0 || !prototypes_[size_t(slot)])
        return nullptr;
    xEntity::eEntity* entity = xEntity::eSpawn().Raw(prototypes_[size_t(slot)]).Position(position).DoSpawn();
    if (!entity)
        return nullptr;
    PointFlagHolder* holder = nullptr;
    if (kind == kFear)
        holder = Extender<FearFlagHolder>(entity);
    else
        holder = Extender<ExploreFlagHolder>(entity);
    if (!holder)
        holder = dynamic_cast<PointFlagHolder*>(entity->ExtenderCreate(kind == kFear ? "fearflag" : "exploreflag"));
    if (holder)
        holder->kingdom = kingdom;
    AddFlagged(entity);
    return entity;
}

void FlagsObserver::AddFlagged(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    if (Extender<FearFlagHolder>(entity))
        Utility::AddUnique(fearFlags.entities, entity);
    if (Extender<OrderFlagHolder>(entity))
        Utility::AddUnique(orderFlags.entities, entity);
    if (Extender<ExploreFlagHolder>(entity))
        Utility::AddUnique(exploreFlags.entities, entity);
}

}  // namespace Game::Flags
