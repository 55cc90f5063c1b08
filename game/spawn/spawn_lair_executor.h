#pragma once
// The executor of units coming out of a lair's door
// ("LairSpawnProgramExecutor"): every spawn time a wave of the program's
// random count, stopped early at the program's max count alive or when its
// prerequisites fail; "First wave" brings the first wave at the first quant.
// Each unit joins the lair's guild when the lair is a building. When the
// mission's programs are loaded again (7000464) and the id names another
// program object, the executor starts over and waits a full spawn time.
//
//     Game::LairSpawnProgramExecutor lair;
//     lair.Init(eTag("wolves"), den, collection);
//     lair.Quant(den);                      // the wave once it is due
//     lair.ForceSpawn(den);                 // max count at once, the den gone
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "game/spawn/internal/spawn_run_executor.h"

namespace Game {

class GAME_API LairSpawnProgramExecutor : public Internal::SpawnRunExecutor, public eEventable {
public:
    static constexpr const char* kClassName = "LairSpawnProgramExecutor";

    LairSpawnProgramExecutor();
    LairSpawnProgramExecutor(const LairSpawnProgramExecutor& other);
    ~LairSpawnProgramExecutor() override;

    // "spawned_entities", "first_execute"; the older "spawner_prog_id" and
    // "spawner".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Same id, owner, program and collection; first execute again.
    SpawnProgramExecutor* Clone() const override;

    void Init(const eTag& programId, xEntity::eEntity* owner, SpawnProgramCollectionBase* collection) override;
    void Quant(xEntity::eEntity* owner) override;
    void ForceSpawn(xEntity::eEntity* owner) override;
    const char* ClassName() const override { return kClassName; }

    // 7000464: the program of the id looked up again.
    void HandleEvent(eEvent& event) override;

    bool FirstExecute() const { return firstExecute_; }
    // The quant when it counts time at the most: done, true; false, and
    // nothing done, when its wave is due.
    bool QuantCounting(xEntity::eEntity* owner);
    // The same with the quant's time and the extenders' change stamp as the
    // caller read them (internal/spawn_idle_count.h).
    inline bool QuantCounting(xEntity::eEntity* owner, float delta, uint64_t stamp);

private:
    // The wave that fell due: the time from 0, then the spawns.
    void Wave(xEntity::eEntity* owner, SpawnProgram* program);

    bool firstExecute_ = true;
};

}  // namespace Game
