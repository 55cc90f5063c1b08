#pragma once
// Walkers with a foot mover on the open ground of WalkWorld: each has an
// animation machine that stands ("idle") or walks ("move"), whose walk work
// tells MOVE_RESUME when it starts, and a probe of the requests it gets.
//
//     xEntity::eEntity* unit = Walker(Vec3(10, 10, 0))->entity;
//     Mover(unit)->Move(path);
//     Quants(20);
#include <memory>
#include <string>
#include <vector>

#include "game/ai/ai_foot_mover.h"
#include "support/sdl_text.h"
#include "tests/game/support/work_clip.h"
#include "walk_world.h"

// A walker's animation machine: it stands ("idle") or walks ("move"), and
// its walk work tells MOVE_RESUME when it starts.
inline constexpr const char* kWalkMachine =
    "{start \"stand\"} {state \"stand\" {tag \"idle\"} {to \"walk\"}} {state \"walk\" {tag \"move\"} {to \"stand\"}}"
    "{statework \"walk\" {syncnotifystart \"MOVE_RESUME\"} {animname \"clip_a\"}}"
    "{statework \"stand\" {syncnotifystart \"MOVE_PAUSE\"} {animname \"clip_c\"}}";

class FootMoverWorld : public WalkWorld {
protected:
    static constexpr const char* kMachine = kWalkMachine;

    FootMoverWorld() : machine_(MachinePrototype(kMachine)) {}

    // A walker at the position facing +x; its mover reads the extra keys
    // after its path profile. Spawned and quanted once unless told not to.
    WorkUnit* Walker(const Vec3& at, const std::string& keys = "", bool spawn = true)
    {
        walkers_.push_back(std::make_unique<WorkUnit>(scene, *machine_));
        WorkUnit* unit = walkers_.back().get();
        auto* mover = new Game::AI::FootMover;
        xTest::eTextReader reader("{pathprofile \"walk_foot\"} " + keys);
        mover->Load(reader.reader);
        unit->entity->ExtenderAdd(mover);
        const Vec3 facing(1, 0, 0);
        unit->entity->SetPlacement(&at, &facing);
        if (spawn) {
            unit->Spawn();
            scene.Step(40);
        }
        return unit;
    }
    static Game::AI::FootMover* Mover(const xEntity::eEntity* unit)
    {
        return static_cast<Game::AI::FootMover*>(Game::AI::eIMover::Get(unit));
    }
    void Quants(int count)
    {
        for (int i = 0; i < count; ++i)
            scene.Step(40);
    }
    // Quants until the handle is done or stopped, at most most; how many ran.
    int WalkOut(Game::AI::FootMover* mover, int path, int most = 2000)
    {
        int quants = 0;
        while (quants < most &&
               !(mover->GetPathState(path) & (Game::AI::PathState_Done | Game::AI::PathState_Stopped))) {
            scene.Step(40);
            ++quants;
        }
        return quants;
    }
    static Vec2 At(const xEntity::eEntity* unit) { return Vec2(unit->Position().x, unit->Position().y); }

private:
    std::unique_ptr<Game::Animation::AnimationsFSM> machine_;
    std::vector<std::unique_ptr<WorkUnit>> walkers_;
};
