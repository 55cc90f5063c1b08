#pragma once
// A headless game of two kingdoms at war for the kingdom bot: the north
// (the current player's, which the bot plays) and the south, buildings and
// units made on demand, the bot switched on, and every user action handed
// over kept as its class name and stored block.
//
//     KingdomAIWorld world;
//     xEntity::eEntity* guild = world.Building("guild", "north", {"building", "guild"});
//     world.bot->Move(2);
//     EXPECT_EQ(world.applied[0], "InventUserAction {...}");
#include <initializer_list>
#include <string>
#include <vector>

#include "game/ai/ai_load_time_settings.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"

class KingdomAIWorld {
public:
    KingdomAIWorld()
    {
        Game::RegisterAll();
        scene.scene.GameMode(true);
        Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
        northKingdom = kingdoms->AddKingdom(north);
        kingdoms->AddKingdom(south);
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
        northKingdom->SetGold(1000.0f);
        MakeCurrentPlayer(north);
        Game::xInternal::WatchUserActions(&Watch);
        applied().clear();
        Game::AI::LoadTimeSettings::kingdomAI = true;
        bot = Game::KingdomAI::Get();
    }
    ~KingdomAIWorld()
    {
        Game::xInternal::WatchUserActions(nullptr);
        applied().clear();
        Game::AI::LoadTimeSettings::kingdomAI = false;
        Game::AI::LoadTimeSettings::kingdomAIDelay = 2.0f;
        Game::AI::LoadTimeSettings::kingdomAICameraMove = true;
    }
    KingdomAIWorld(const KingdomAIWorld&) = delete;
    KingdomAIWorld& operator=(const KingdomAIWorld&) = delete;

    // A listed building of the raw and the kingdom with the classes, alive.
    xEntity::eEntity* Building(const char* raw, const char* kingdom, std::initializer_list<const char*> classes,
                               std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* building = Made(raw, kingdom, classes, {"test_building", "ideath"}, more);
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    // A unit of the kingdom that the units observer lists.
    xEntity::eEntity* Unit(const char* raw, const char* kingdom, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* unit = Made(raw, kingdom, {"unit"}, {"test_unit"}, more);
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    // A prototype of the raw with the classes; the scene's end takes it.
    static xEntity::eEntity* Prototype(const char* raw, std::initializer_list<const char*> classes)
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        prototype->ExtenderCreate("test_entity_classes");
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(prototype)->Add(eTag(name));
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
        return prototype;
    }

    // The class name, a blank and the block (its line ends dropped) of each
    // action handed over.
    static std::vector<std::string>& applied()
    {
        static std::vector<std::string> texts;
        return texts;
    }

    // A state of the free generator whose next draw below n is r.
    static void NextDraw(uint32_t r, uint32_t n)
    {
        for (uint32_t seed = 0;; ++seed) {
            xRnd::eRandomizer probe{seed, 0};
            if (probe.Next() % n == r) {
                xRnd::std.state = seed;
                return;
            }
        }
    }

    ExtenderScene scene;
    const Game::KingdomDescriptor north{eTag("north")};
    const Game::KingdomDescriptor south{eTag("south")};
    Game::Kingdom* northKingdom = nullptr;
    Game::KingdomAI* bot = nullptr;

private:
    static void Watch(const Game::UserAction& action)
    {
        const Game::UserActionRecord record = Game::RecordUserAction(action);
        // The block on one line.
        std::string block;
        for (char c : record.block)
            if (c != '\r' && c != '\n')
                block += c;
        applied().push_back(std::string(record.className.c_str()) + " " + block);
    }

    xEntity::eEntity* Made(const char* raw, const char* kingdom, std::initializer_list<const char*> classes,
                           std::initializer_list<const char*> base, std::initializer_list<const char*> more)
    {
        xEntity::eEntity* entity = scene.Entity({"test_nationality", "test_entity_classes"});
        entity->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : base)
            entity->ExtenderCreate(name);
        for (const char* name : more)
            entity->ExtenderCreate(name);
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(entity)->Add(eTag(name));
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdomInPlace(Game::KingdomDescriptor(eTag(kingdom)));
        nation->SetFatherLand(nation->FatherLand());
        return entity;
    }
};
