#pragma once
// What both executor kinds keep of their run and answer from it: the
// spawner, the program and the collection it comes from, the time counted
// towards the next wave and the entities spawned, with the stored block of
// those entities. The entities a map or a mission names wait for the end
// of the load and join the run at its first use after it.
//
//     class LairSpawnProgramExecutor : public Internal::SpawnRunExecutor, public eEventable { ... };
//     StoreSpawned(writer);           // {spawned_entities {smart_cont {entity_id 0x1a} ...}}
#include <vector>

#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/game_api.h"
#include "game/extenders/extenders_cached_extender.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/utility/utility_loaded_entities.h"
#include "loombase/soft_link.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {
class Death;
}

namespace Game::Internal {

class GAME_API SpawnRunExecutor : public SpawnProgramExecutor {
public:
    // Links the owner, keeps the collection and links the program of the
    // id found there (none when absent).
    void Init(const eTag& programId, xEntity::eEntity* owner, SpawnProgramCollectionBase* collection) override;
    xEntity::xRaw::eId SpawnedRawId() const override;
    // The entries of deleted entities dropped first.
    int AliveCount() override;
    int MaxCount() const override;

    float Elapsed() const { return elapsed_; }
    // The entities spawned, those loaded once the load is read among them.
    const std::vector<xEntity::eEntity*>& Spawned();

protected:
    SpawnRunExecutor();
    // Same id, owner, program and collection; no time, nothing spawned.
    SpawnRunExecutor(const SpawnRunExecutor& other);
    ~SpawnRunExecutor() override;

    // The program of the id in the collection; null without either.
    SpawnProgram* Find(const eTag& id) const;
    // The spawned entities' ids, as one block.
    void StoreSpawned(xIo::xSdl::eWriter& writer) const;
    // The entities of the "spawned_entities" block the reader stands in,
    // appended as found (once the whole load is read, when one is read).
    void LoadSpawned(xIo::xSdl::eReader& reader);
    // The loaded entities join the spawned ones once none waits any more;
    // those gone by then are dropped. Every reader of spawned_ calls it first.
    void TakeLoaded();

    // What a quant reads first, together: the time, then what the kinds
    // keep of the owner.
    float elapsed_ = 0.0f;
    // The owner's death, looked up again only when extenders changed.
    CachedExtender<Death> death_;
    eSoftLink<xEntity::eEntity> owner_;
    Utility::EntitySmartVector spawned_;
    // The loaded entities not yet taken, in the order stored.
    Utility::LoadedEntities loaded_;
    SpawnProgramCollectionBase* collection_ = nullptr;
};

}  // namespace Game::Internal
