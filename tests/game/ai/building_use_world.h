#pragma once
// Two kingdoms, Norland and Sudmark, for the tests of the tasks that take a
// unit into a building: units of a class with gold on a card, and listed
// buildings of a kingdom and class with a door, a home and a machine that
// takes the taxers' tax cards and the heroes' personal cards, and may sell
// rest.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_task.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "../support/priced_offer.h"

class BuildingUseWorld : public testing::Test {
protected:
    BuildingUseWorld()
    {
        scene.scene.GameMode(true);
        for (const char* name : {"Norland", "Sudmark"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    }
    static void Of(xEntity::eEntity* entity, const char* kingdom)
    {
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        nation->SetFatherLand(Game::KingdomDescriptor(eTag(kingdom)));
    }
    // A unit of Norland of the class with gold on a card of the kind
    // (classes "taxer" and "hero").
    xEntity::eEntity* Payer(const char* kind, float gold, float satiety = 50.0f,
                            Game::Utils::CashCard::Kind card = Game::Utils::CashCard::kTax)
    {
        xEntity::eEntity* unit = scene.Entity(
            {"test_unit", "test_entity_classes", "test_nationality", "test_recording_mover", "health", "level"});
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag(kind));
        Of(unit, "Norland");
        Game::Utils::CashCard own(card, satiety);
        own.canGetFromCard = true;
        own.canPutToCard = true;
        own.classes = {eTag("taxer"), eTag("hero")};
        own.keeper.Set(0, gold);
        if (card == Game::Utils::CashCard::kTax)
            Game::Extender<Game::Unit>(unit)->SetTaxCashCard(own);
        else
            Game::Extender<Game::Unit>(unit)->SetPersonalCashCard(own);
        return unit;
    }
    // A hero of Norland with 20 gold on its personal card at the share of
    // its 1000 health.
    xEntity::eEntity* Wounded(float percent)
    {
        xEntity::eEntity* hero = Payer("hero", 20.0f, 0.0f, Game::Utils::CashCard::kPersonal);
        Game::Health* health = Game::Extender<Game::Health>(hero);
        health->SetMaxHealth(1000.0f);
        health->SetHealth(percent * 10.0f, true);
        return hero;
    }
    // A listed building of the kingdom and class.
    xEntity::eEntity* Castle(const char* kingdom = "Norland", const char* kind = "castle", bool door = true)
    {
        xEntity::eEntity* building = scene.Entity(
            {"test_nationality", "test_building", "ideath", "home", "test_entity_classes", "entity_seller"});
        building->RawId(xEntity::xRaw::eId("Keep"));
        Game::Extender<Game::EntityClasses>(building)->Add(eTag(kind));
        Of(building, kingdom);
        auto machine = std::make_unique<Game::Utils::DefaultCashMachine>();
        machine->Accept(Game::Utils::CashCard::kTax, eTag("taxer"));
        machine->Accept(Game::Utils::CashCard::kPersonal, eTag("hero"));
        Game::Extender<Game::Building>(building)->SetCashMachine(std::move(machine));
        if (door)
            ExtenderScene::Bones(building, {"door_p"});
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    // The building sells rest at the price.
    void SellsRest(xEntity::eEntity* building, float price)
    {
        shops.push_back(std::make_unique<Game::Trading::Shop>(building));
        shops.back()->Add(
            PricedOffer::Make(Game::Trading::kRest, "rest", Game::Cost(price, 0)));
    }

    // The candidates a new task of the class collects for the unit.
    template <class T>
    static Game::AI::CandidateList Candidates(xEntity::eEntity* unit, Game::AI::StaticParams* params = nullptr)
    {
        T task;
        task.Init(unit, nullptr, nullptr);
        Game::AI::CandidateList candidates;
        task.CollectCandidates(candidates, params);
        return candidates;
    }

    ReportRecorder reports;
    ExtenderScene scene;
    std::vector<std::unique_ptr<Game::Trading::Shop>> shops;
};
