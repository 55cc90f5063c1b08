#pragma once
// Heroes and flags for the quest tests: a party world whose hero's target
// manager rates entities as a test says, entities with an order flag of a
// placing kingdom and explore flags, all listed by the flags observer.
//
//     QuestWorld world;
//     xEntity::eEntity* fort = world.Flagged(5, true, "Norland", "Norland");   // a protect order
//     world.ratings.allure[fort] = 0.0f;                                      // never chosen
#include <map>
#include <memory>

#include "../support/action_table.h"
#include "game/ai/ai_target_manager.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "party_world.h"
#include "recording_mover.h"
#include "../support/rpg_rows.h"

// Ratings by entity; 1 for any other.
class Ratings : public Game::AI::TargetManager {
public:
    float GetAllure(const char*, xEntity::eEntity* target) override
    {
        const auto found = allure.find(target);
        return found == allure.end() ? 1.0f : found->second;
    }
    void RIX_Handle() override {}
    void Load(xIo::xSdl::eReader&) override {}
    std::map<const xEntity::eEntity*, float> allure;
};

struct QuestWorld : PartyWorld {
    QuestWorld()
    {
        actions.Load({ActionTable::Melee("slash")});
        Game::Application::Instance().GetElixirsDB()->Add({eTag("speed"), eTag("kind"), eTag("speed_perk")});
    }
    ~QuestWorld() { Game::Application::Instance().GetElixirsDB()->Clear(); }

    // A unit of the kingdom at the point that can fight (a "slash" of
    // reach 1.5) and carries a speed elixir.
    xEntity::eEntity* Fighter(const char* kingdom, Vec2 at)
    {
        xEntity::eEntity* unit = Unit(kingdom, at, {"test_rpg", "test_attacker", "actionmanager", "test_inventory"});
        Game::Test::OwnRow(Game::RPGModule::Get(unit)).Distance.h2hDa = 1.5f;
        Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        auto elixir = std::make_unique<Game::Elixir>();
        elixir->type = 6;
        elixir->name = eTag("speed");
        elixir->perk = eTag("speed_perk");
        Game::Extender<Game::VhInventory>(unit)->AddItem(std::move(elixir), true);
        return unit;
    }
    // Whether the unit drank its elixir: drinking takes it out.
    static int ElixirUses(const xEntity::eEntity* unit)
    {
        return Game::Extender<Game::VhInventory>(unit)->Items(0).empty() ? 1 : 0;
    }
    static RecordingMover* Mover(const xEntity::eEntity* unit) { return Game::Extender<RecordingMover>(unit); }

    // A flagged entity of the kingdom at (x, 0), a building or a unit (with
    // more extenders), with an order of the placing kingdom (none for null),
    // which is given the order's 50 gold to pay it.
    xEntity::eEntity* Flagged(float x, bool building, const char* owner, const char* placer,
                              std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* entity = building ? scene.Entity({"test_order_flag", "test_building", "ideath", "test_nationality"})
                                            : scene.Entity({"test_order_flag", "test_unit", "ideath", "test_nationality"});
        for (const char* name : more)
            entity->ExtenderCreate(name);
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdom(Game::KingdomDescriptor(eTag(owner)));
        nation->SetFatherLand(Game::KingdomDescriptor(eTag(owner)));
        Place(entity, {x, 0});
        if (placer) {
            Game::Kingdom* kingdom = Game::Kingdoms::Get()->FindKingdom(eTag(placer));
            bool first = false;
            kingdom->Add(0, 50.0f);  // the order is paid for
            Game::Extender<Game::Flags::OrderFlagHolder>(entity)->SetOrder(
                *kingdom, Game::Flags::OrderInfo(50.0f, entity->Id(), kingdom->Descriptor(), 2), first);
        }
        Game::Flags::FlagsObserver::Get()->AddFlagged(entity);
        return entity;
    }
    // An explore flag planted for the kingdom at (x, 0), with its order.
    xEntity::eEntity* ExploreFlag(float x, const char* kingdom)
    {
        xEntity::eEntity* flag = scene.Entity({"test_explore_flag"});
        Place(flag, {x, 0});
        Game::Kingdom* owner = Game::Kingdoms::Get()->FindKingdom(eTag(kingdom));
        bool first = false;
        Game::Extender<Game::Flags::ExploreFlagHolder>(flag)->SetOrder(
            *owner, Game::Flags::OrderInfo(0.0f, flag->Id(), owner->Descriptor(), 2), first);
        Game::Flags::FlagsObserver::Get()->AddFlagged(flag);
        return flag;
    }

    ActionTable actions;
    Ratings ratings;
};
