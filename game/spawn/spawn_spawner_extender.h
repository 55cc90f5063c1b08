#pragma once
// The spawner extender ("spawner_extender") of lairs and of city buildings
// that spawn by program: two space-separated lists of program names, one
// of the mission's collection and one of the global database, and an
// executor per name (null for a name no program has). The executors are
// made on the first game quant, run every game quant while the building is
// not in its first construction, and the first list is made again when one
// of its executors lost its program. The owner's death (79) has one
// executor, drawn at random among those whose type has its post-spawn set,
// spawn its last group. While its one executor, a lair's, only counts time
// towards a wave not yet due, the scene's quant passes it over and the time
// is counted at each pass's start instead (internal/spawn_idle_spawners.h);
// it wakes into its place in the pass as soon as its quant would do more.
//
//     auto* spawner = Game::Extender<Game::SpawnerExtender>(lair);
//     spawner->SetSpawnPrograms("wolves bears");
//     std::vector<Game::SpawnerExtender::SpawnInfo> info;
//     spawner->GetSpawnInfo(info);            // {"wolf", 2, 6} ...
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/extenders/extenders_cached_extender.h"
#include "game/spawn/internal/spawn_idle_spawners.h"
#include "scene/entity/entity_extender.h"

namespace xIo::xSdl {
class eReader;
}
namespace xScript {
class eAtom;
}

namespace Game {

class Building;
class SpawnProgramCollectionBase;
class SpawnProgramExecutor;

class GAME_API SpawnerExtender : public xEntity::eExtender {
public:
    // What the interface shows of one executor.
    struct SpawnInfo {
        string rawId;
        int alive = 0;
        int max = 0;
    };
    using Executors = std::vector<std::unique_ptr<SpawnProgramExecutor>>;

    static constexpr xDebug::eWhere kWhere{"Game/Spawn/SpawnerExtender", 0};

    SpawnerExtender();
    SpawnerExtender(const SpawnerExtender&) = delete;
    SpawnerExtender& operator=(const SpawnerExtender&) = delete;
    ~SpawnerExtender() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_Fixed | eO_SecondGroup; }
    const char* Name() const override { return "spawner_extender"; }
    eResource* NewObject(unsigned long) const override { return new SpawnerExtender; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "Spawn prog" and "Global prog".
    void RIX_Handle() override;
    // The two lists of the prototype; the executors are made later.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The executors go; one for each name of the text, in order.
    void SetSpawnPrograms(const string& names);
    void SetGlobalSpawnPrograms(const string& names);
    const string& SpawnPrograms() const { return spawnPrograms_; }
    const string& GlobalSpawnPrograms() const { return globalSpawnPrograms_; }
    const Executors& GetExecutors() const { return executors_; }
    const Executors& GetGlobalExecutors() const { return globalExecutors_; }

    // Each executor with a program that may spawn for the owner now, first
    // list then second.
    void GetSpawnInfo(std::vector<SpawnInfo>& out) const;
    // The game quant's work.
    void Quant(xEntity::eEntity* owner);
    // The owner is destroyed: one post-spawning executor's last group.
    void PostSpawn(xEntity::eEntity* owner);

    // "vhDumpSpawnerExtender": the lists and executors of the raw's
    // spawners.
    static xScript::eAtom* MakeDumpCommand();

private:
    friend class Internal::IdleSpawners;

    // After a game quant: passed over from now on, when its one executor is
    // a lair's (which only counts time until its wave is due).
    void Idle();
    // Back in the quant; nothing when not idle.
    void Wake();
    // This pass's quant while idle, when it would only count time: done,
    // true; false, untouched, when it would do more.
    // The scene, its game mode, the quant's time and the extenders' change
    // stamp are the pass's (internal/spawn_idle_count.h).
    static inline bool CountIdle(Internal::IdleSpawners::Entry& entry, const Internal::IdleSpawners::PassState& pass);
    // Starts fetching what CountIdle reads of the entry.
    static inline void Fetch(const Internal::IdleSpawners::Entry& entry);

    static void Build(Executors& executors, const string& names, SpawnProgramCollectionBase* collection,
                      xEntity::eEntity* owner);
    // An "sp_executor" or "sp_global_executor" block: the id, the class,
    // then the executor's own keys.
    void LoadExecutor(xIo::xSdl::eReader& reader, Executors& executors, SpawnProgramCollectionBase* collection);
    // An older block: the executor given, loaded, kept; null skips it.
    void LoadOlderExecutor(xIo::xSdl::eReader& reader, Executors& executors,
                           std::unique_ptr<SpawnProgramExecutor> executor);

    // What the quant reads first, together.
    // The owner's building, looked up again only when extenders changed.
    CachedExtender<Building> building_;
    Executors executors_;
    Executors globalExecutors_;
    string spawnPrograms_;
    string globalSpawnPrograms_;
    // While idle: its place among the idle ones.
    size_t idleAt_ = 0;
    bool idle_ = false;
};

// The mission collection and the global database, null when missing.
GAME_API SpawnProgramCollectionBase* MissionProgramCollection();
GAME_API SpawnProgramCollectionBase* GlobalProgramCollection();

}  // namespace Game
