#pragma once
// A behaviour for the behaviour's tests, with a stub task of every class its
// orders name in "golem" and a walk in "everyday", and the unit it lives in:
// alive, with a mover, a unit extender and classes, in a game-mode scene.
//
//     BehaviourWorld world;
//     world.Step(100);                              // one quant, 100 ms on
//     world.behaviour->Golem("AttackEntityTask");   // its stub
#include <cstring>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/stub_task.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_settings.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "loombase/randomizer.h"

class TestBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* kGolemTasks[] = {"AttackEntityTask",  "AttackEntityInZoneTask", "ProtectEntityTask",
                                                  "WaypointBoldTask",  "WaypointTimidTask",      "GoHomeTask",
                                                  "GoSafetyBuildingTask"};

    TestBehaviour()
    {
        for (const char* name : kGolemTasks)
            AddTask(Game::AI::kGolem, new StubTask(name));
        for (const char* name : {"RandomWalkTask", "GoSafetyBuildingFearTask", "GoSafetyBuildingTask", "SleepTask"})
            AddTask(Game::AI::kEveryday, new StubTask(name));
    }
    eResource* NewObject(unsigned long) const override { return new TestBehaviour; }
    const char* GetTypeName() const override { return "testbehaviour"; }
    void OnWorkMotive(const char* ended) override
    {
        motives.push_back(ended);
        if (startWalk)
            StartTask(Everyday("RandomWalkTask"));
    }
    bool OnAttacked(int reason, xEntity::eEntity* attacker) override
    {
        attacks.push_back({reason, attacker});
        return answerAttacks;
    }

    StubTask* Find(int32_t strategy, const char* name) const
    {
        for (Game::AI::Task* task : *Tasks(strategy))
            if (std::strcmp(task->GetTypeName(), name) == 0)
                return static_cast<StubTask*>(task);
        return nullptr;
    }
    StubTask* Golem(const char* name) const { return Find(Game::AI::kGolem, name); }
    StubTask* Everyday(const char* name) const { return Find(Game::AI::kEveryday, name); }
    StubTask* Current() const { return static_cast<StubTask*>(CurrentTask()); }

    using Behaviour::Think;

    struct Attack {
        int reason;
        xEntity::eEntity* attacker;
    };
    std::vector<const char*> motives;
    std::vector<Attack> attacks;
    bool startWalk = true;
    bool answerAttacks = true;
};

struct BehaviourWorld {
    BehaviourWorld()
    {
        scene.scene.GameMode(true);
        unit = Unit();
        behaviour = Game::Extender<TestBehaviour>(unit);
        // The unit's kingdom has no fatherland here: nobody is to mind.
        reports.lines.clear();
    }

    // An entity that takes a behaviour made here.
    class Entity : public xEntity::eEntity {
    public:
        using eEntity::ExtenderAdd;
    };

    // A spawned unit with a fresh test behaviour.
    xEntity::eEntity* Unit()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* made = new Entity;
        made->MakeInstance(prototype, 0);
        scene.scene.RegisterEntity(made, true);
        for (const char* name : {"ideath.unitdeath", "test_recording_mover", "test_unit", "test_entity_classes", "test_nationality"})
            made->ExtenderCreate(name);
        Game::Extender<Game::EntityNationality>(made)->SetKingdom(Game::KingdomDescriptor(eTag("Norland")));
        made->ExtenderAdd(new TestBehaviour);
        made->Spawn();
        return made;
    }

    // The quant clock moves by ms, then one quant runs.
    void Step(uint32_t ms) { scene.Step(ms); }
    // Quants of ms until the behaviour has started (its first quant ran).
    void Start(uint32_t ms = 10)
    {
        while (!behaviour->IsStart())
            Step(ms);
    }

    ReportRecorder reports;
    ExtenderScene scene;
    xEntity::eEntity* unit;
    TestBehaviour* behaviour;
};
