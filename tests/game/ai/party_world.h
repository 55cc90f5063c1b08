#pragma once
// Heroes for the party tests: units with a behaviour that keeps a party id
// and rank, a kingdom with its fatherland, in a game-mode scene with the
// parts observer; and the parts events with their party ids.
//
//     PartyWorld world;
//     xEntity::eEntity* hero = world.Hero("Norland", {5, 0});
//     world.Behaviour(hero)->SetPartyId(3);
#include <cstdint>
#include <vector>

#include "base/event_value.h"
#include "behaviour_world.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/sound/sound_ask_manager.h"

class PartyBehaviour : public TestBehaviour {
public:
    PartyBehaviour() { AddTask(Game::AI::kEveryday, new Game::AI::CastingTask); }
    eResource* NewObject(unsigned long) const override { return new PartyBehaviour; }
    int GetPartyId() const override { return partyId; }
    int GetPartyRank() const override { return partyRank; }
    void SetPartyId(int id) override { partyId = id; }
    void SetPartyRank(int rank) override { partyRank = rank; }

    int partyId = -1;
    int partyRank = -1;
};

// The 32-bit values of one event id, in order.
class PartsEvents : public eEventable {
public:
    explicit PartsEvents(uint32_t id) { SetHandler(id); }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* data = dynamic_cast<const eEventValue<int>*>(event.Data()))
            values.push_back(*data->value);
        else if (const auto* flag = dynamic_cast<const eEventValue<char>*>(event.Data()))
            values.push_back(*flag->value);
    }
    std::vector<int> values;
};

struct PartyWorld {
    class Entity : public xEntity::eEntity {
    public:
        using eEntity::ExtenderAdd;
        using eEntity::SetupActor;
    };

    PartyWorld()
    {
        scene.scene.GameMode(true);
        // The kingdoms, so that a hero and its hall are of the same one.
        for (const char* name : {"Norland", "Sudmark"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        Game::Sound::AskManager::Clear();
    }

    // A spawned unit of the kingdom at the point, with a party behaviour.
    xEntity::eEntity* Unit(const char* kingdom, Vec2 at, std::initializer_list<const char*> more = {})
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* made = new Entity;
        made->MakeInstance(prototype, 0);
        scene.scene.RegisterEntity(made, true);
        // An actor, so that parties tell their members apart.
        made->SetupActor();
        scene.scene.RegisterActor(made, true);
        for (const char* name : {"ideath.unitdeath", "test_recording_mover", "test_unit", "test_entity_classes", "test_nationality"})
            made->ExtenderCreate(name);
        for (const char* name : more)
            made->ExtenderCreate(name);
        auto* nation = Game::Extender<Game::EntityNationality>(made);
        nation->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        nation->SetFatherLand(Game::KingdomDescriptor(eTag(kingdom)));
        made->ExtenderAdd(new PartyBehaviour);
        made->Spawn();
        Place(made, at);
        return made;
    }
    xEntity::eEntity* Hero(const char* kingdom = "Norland", Vec2 at = {0, 0}) { return Unit(kingdom, at); }
    // A building of the kingdom with a gathering.
    xEntity::eEntity* Hall(const char* kingdom = "Norland")
    {
        xEntity::eEntity* hall = scene.Entity({"test_nationality", "parts_builder", "test_building", "ideath"});
        auto* nation = Game::Extender<Game::EntityNationality>(hall);
        nation->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        nation->SetFatherLand(Game::KingdomDescriptor(eTag(kingdom)));
        Game::BuildingObserver::Get()->Add(hall);
        return hall;
    }

    static void Place(xEntity::eEntity* entity, Vec2 at)
    {
        const Vec3 point(at.x, at.y, 0.0f);
        entity->SetPlacement(&point, nullptr);
    }
    // The hero chooses its kingdom's gathering and goes there; its casting
    // task.
    static Game::AI::Task* GoToGathering(xEntity::eEntity* hero)
    {
        PartyBehaviour* behaviour = Behaviour(hero);
        Game::AI::Task* casting = behaviour->FindTask(Game::AI::kEveryday, Game::AI::CastingTask::kId);
        casting->TryApply(nullptr);
        behaviour->StartTask(casting);
        return casting;
    }
    static PartyBehaviour* Behaviour(const xEntity::eEntity* entity) { return Game::Extender<PartyBehaviour>(entity); }
    static Game::AI::PartsObserver* Observer() { return Game::AI::PartsObserver::SE_Find(); }

    // The quant clock moves by ms, then one quant runs.
    void Step(uint32_t ms) { scene.Step(ms); }

    ReportRecorder reports;
    ExtenderScene scene;
    PartsEvents created{Game::AI::PartsObserver::kPartyCreated};
    PartsEvents destroyed{Game::AI::PartsObserver::kPartyDestroyed};
    PartsEvents ended{Game::AI::PartsObserver::kCastingEnded};
};
