#pragma once
// A working unit of "north" at the origin with the behaviour named, whose
// guild is a building of the kingdom, in a game-mode safety scene; its
// tasks find the targets they are told to.
//
//     WorkerWorld world("behaviour.taxerbehaviour");
//     world.Answer("PayDutyTask");
//     world.behaviour->OnWorkMotive(nullptr);
//     EXPECT_EQ(world.Current(), "PayDutyTask");
#include <initializer_list>
#include <string>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity.h"
#include "tests/game/ai/answer_book.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"

struct WorkerWorld {
    explicit WorkerWorld(const char* behaviourName, Vec2 at = {0.0f, 0.0f})
    {
        scene.scene.GameMode(true);
        SafetyScene::Kingdom("north");
        guild = Building({5, 0});
        unit = scene.Entity({"ideath.unitdeath", "test_recording_mover", "test_unit", "test_nationality", "test_entity_classes",
                             behaviourName},
                            false);
        Homeland(unit, "north");
        probe = NoticeProbe::On(unit);
        unit->InitPlacement(Vec3(at.x, at.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        unit->Spawn();
        behaviour = Game::Extender<Game::AI::Behaviour>(unit);
        Game::Unit::SetOwnerBuilding(unit, guild);
    }

    xEntity::eEntity* Placed(Vec2 at, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(at.x, at.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    // A building of the kingdom with a home, and the extenders named.
    xEntity::eEntity* Building(Vec2 at, const char* kingdom = "north", std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* building = Placed(at, {"test_building", "home", "ideath.buildingdeath", "test_nationality"});
        for (const char* name : more)
            building->ExtenderCreate(name);
        Homeland(building, kingdom);
        return building;
    }
    Game::AI::Task* Task(const char* id) const { return AnswerBook::Task(*behaviour, id); }
    // The task of the class finds the target (a new building 10 away by
    // default).
    xEntity::eEntity* Answer(const char* id, xEntity::eEntity* target = nullptr)
    {
        if (!target)
            target = Building({10, 0});
        book.Answer(*behaviour, id, target);
        return target;
    }
    // The task chooses without the target manager: every accepted target
    // counts, whatever its allure.
    void Unrated(const char* id) const { Task(id)->Init(unit, nullptr, nullptr); }
    std::string Current() const { return AnswerBook::Current(*behaviour); }

    ReportRecorder reports;
    SafetyScene scene;
    AnswerBook book;
    xEntity::eEntity* guild;
    xEntity::eEntity* unit;
    NoticeProbe* probe;
    Game::AI::Behaviour* behaviour;
};
