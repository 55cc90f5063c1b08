#pragma once
// The spawner extenders whose quant the scene passes over: those whose one
// executor, a lair's, only counts time towards a wave not yet due. At the start of
// each quant pass every one counts its time as its quant would, or, when
// its quant would do more (a wave due, a list to make again, anything it
// cannot tell), wakes so that the pass runs it in its place.
//
//     Internal::IdleSpawners::Add(spawner);     // after its quant
//     Internal::IdleSpawners::Remove(spawner);  // it woke
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xEntity {
class eEntity;
}

namespace xScene {
class eScene;
}

namespace Game {
class Building;
class LairSpawnProgramExecutor;
class SpawnerExtender;
}  // namespace Game

namespace Game::Internal {

class IdleSpawners {
public:
    // What a pass reads of one, fetched ahead: the extender, its owner, its
    // one executor and whether that is of the mission's list, the scene it
    // idles in, and its owner's building as found at the extenders' stamp.
    struct Entry {
        SpawnerExtender* spawner;
        xEntity::eEntity* owner;
        LairSpawnProgramExecutor* lone;
        const xScene::eScene* scene;
        const Building* building;
        uint64_t stamp;
        bool mission;
    };
    // What stays the same through one pass, read at its start: the current
    // scene and its game mode, the quant's time, the extenders' change stamp.
    struct PassState {
        const xScene::eScene* scene;
        uint64_t stamp;
        float delta;
        bool gameMode;
    };
    // Whether the pass that runs, or ran last, has counted the time of
    // every one in the list.
    static bool Counted();

    // Its place is kept in the extender (idleAt_).
    static void Add(const Entry& entry);
    static void Remove(SpawnerExtender* spawner);
    // The pass's start: each counts its time or wakes.
    static void Pass();
    // Those of the scene leave the list, untouched but for their mark.
    static void Gone(const xScene::eScene* scene);

private:
    static std::vector<Entry>& List();
    // The last one takes its place.
    static void Erase(size_t at);
    static uint64_t& CountedPass();
};

}  // namespace Game::Internal
