#pragma once
// Heroes with the real hero behaviour in a game-mode safety scene: actors
// (so that parties tell them apart) of a kingdom with a guild, a notice
// probe each, and targets their tasks are told to find.
//
//     HeroScene world;
//     xEntity::eEntity* hero = world.Hero("north", {0, 2}, guild);
//     world.Answer(hero, "PurchaseTask", market);
//     world.Behaviour(hero)->OnRelaxationMotive(nullptr);
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"
#include "tests/game/ai/answer_book.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"

struct HeroScene {
    // What the heroes' stand-in mover says when a flight or a death stops it:
    // it has no stop of its own.
    static constexpr const char* kStandInStop = "AI/Chassis/IMover(120) : IMover::IdleAgainStopMoving call!";

    class Actor : public xEntity::eEntity {
    public:
        using eEntity::SetupActor;
    };

    HeroScene()
    {
        scene.scene.GameMode(true);
        Game::Sound::AskManager::Clear();
    }

    // A spawned entity at the ground point with the extenders named.
    xEntity::eEntity* Placed(Vec2 at, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(at.x, at.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    // A building of the kingdom at the point.
    xEntity::eEntity* Building(const char* kingdom, Vec2 at, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* building = Placed(at, {"test_building", "ideath.buildingdeath", "test_nationality"});
        for (const char* name : more)
            building->ExtenderCreate(name);
        Homeland(building, kingdom);
        return building;
    }
    // A hero of the kingdom at the point whose guild is the building; its
    // target manager rates a target by its distance alone, the farther the
    // better.
    xEntity::eEntity* Hero(const char* kingdom, Vec2 at, xEntity::eEntity* guild,
                           std::initializer_list<const char*> more = {})
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* hero = new Actor;
        hero->MakeInstance(prototype, 0);
        scene.scene.RegisterEntity(hero, true);
        hero->SetupActor();
        scene.scene.RegisterActor(hero, true);
        for (const char* name : {"ideath.unitdeath", mover, "test_unit", "test_nationality", "test_entity_classes",
                                 "test_inventory", "behaviour.herobehaviour"})
            hero->ExtenderCreate(name);
        for (const char* name : more)
            hero->ExtenderCreate(name);
        Homeland(hero, kingdom);
        if (dress)
            dress(hero);
        probes.push_back(NoticeProbe::On(hero));
        hero->InitPlacement(Vec3(at.x, at.y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        hero->Spawn();
        Game::AI::HeroBehaviour* behaviour = Behaviour(hero);
        behaviour->cl_dist = -1.0f;
        behaviour->cl_danger = 0.0f;
        Game::Unit::SetOwnerBuilding(hero, guild);
        return hero;
    }
    static Game::AI::HeroBehaviour* Behaviour(const xEntity::eEntity* hero)
    {
        return Game::Extender<Game::AI::HeroBehaviour>(hero);
    }
    // The hero's task of the class finds the target (a new one 10 away by
    // default).
    xEntity::eEntity* Answer(xEntity::eEntity* hero, const char* id, xEntity::eEntity* target = nullptr)
    {
        if (!target)
            target = Placed({10, 0}, {});
        GiveDoorForUse(id, target);
        Game::AI::TaskAnswers& answer = answers.emplace_back();
        answer.candidates.push_back(target);
        answer.accepted.insert(target);
        auto* task = Behaviour(hero)->FindTask(Game::AI::kEveryday, Game::AI::GetTaskId(id));
        static_cast<Game::AI::BasicTask*>(task)->SetAnswers(&answer);
        return target;
    }
    static std::string Current(const xEntity::eEntity* hero)
    {
        const char* name = Behaviour(hero)->CurrentTaskName();
        return name ? name : "";
    }

    // The heroes' mover, and what a hero gets before it is spawned.
    const char* mover = "test_recording_mover";
    std::function<void(xEntity::eEntity*)> dress;

    ReportRecorder reports;
    SafetyScene scene;
    std::vector<NoticeProbe*> probes;
    std::deque<Game::AI::TaskAnswers> answers;
};
