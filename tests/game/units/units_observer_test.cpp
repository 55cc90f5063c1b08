// The units observer: which units each kingdom lists as they spawn, change
// death phase and side, how it counts them, and the castle's fall.
#include <gtest/gtest.h>

#include <vector>

#include "../support/extender_scene.h"
#include "castle_victim.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_zones.h"

namespace {

using Game::UnitsObserver;

class UnitsObserverTest : public testing::Test {
protected:
    // A unit of the kingdom with a fatherland, its spawn announced.
    xEntity::eEntity* Unit(const Game::KingdomDescriptor& kingdom, std::initializer_list<const char*> more = {},
                           bool announce = true)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality"});
        for (const char* name : more)
            unit->ExtenderCreate(name);
        // The sides are set before the spawn is announced, because the observer passes over a unit
        // that has no fatherland at that moment.
        Nationality(unit, kingdom);
        // Without the announcement a test can first change the unit, for example its death phase,
        // and then send the event itself.
        if (announce)
            Send(UnitsObserver::kUnitSpawned, unit, 0);
        return unit;
    }
    static void Nationality(xEntity::eEntity* entity, const Game::KingdomDescriptor& kingdom)
    {
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        // Kingdom and fatherland are separate settings, and a unit needs the second to be listed
        // when it spawns.
        nation->SetKingdom(kingdom);
        nation->SetFatherLand(kingdom);
    }
    static void Send(uint32_t id, xEntity::eEntity* entity, int value)
    {
        // The data is a local, so it is valid only until Send() returns.
        const Game::eEntityNumber data(entity, value);
        eEvent(id, &data).Send();
    }
    // A kingdom without an entry and one with an empty list both give an empty vector. A test that
    // has to tell them apart asks GetKingdomEntry() itself.
    static std::vector<xEntity::eEntity*> Listed(const Game::KingdomDescriptor& kingdom)
    {
        const Utility::EntitySmartVector* list = UnitsObserver::Get()->GetKingdomEntry(kingdom);
        return list ? list->entities : std::vector<xEntity::eEntity*>{};
    }

    ExtenderScene scene;
    Game::KingdomDescriptor north{eTag("north")};
    Game::KingdomDescriptor south{eTag("south")};
};

TEST_F(UnitsObserverTest, ASoulIsListedOnlyOnceItReturns)
{
    xEntity::eEntity* unit = Unit(north, {"ideath.unitdeath"}, false);
    auto* death = Game::Extender<Game::UnitDeath>(unit);
    // The phase is set before the announcement, so the spawn event meets a soul and lists nothing.
    death->SetPhase(Game::DP_Soul);
    Send(UnitsObserver::kUnitSpawned, unit, 0);
    EXPECT_TRUE(Listed(north).empty());

    death->SetPhase(Game::DP_UnitResurrection);
    // The same phase set again has to leave the unit listed once.
    death->SetPhase(Game::DP_UnitResurrection);
    EXPECT_EQ(Listed(north), (std::vector<xEntity::eEntity*>{unit}));
    death->SetPhase(Game::DP_Soul);
    EXPECT_TRUE(Listed(north).empty());
}

TEST_F(UnitsObserverTest, SpawningListsOnceInOrderAndNeedsAFatherland)
{
    xEntity::eEntity* first = Unit(north);
    xEntity::eEntity* second = Unit(north);
    // The first unit is announced again: it may neither be listed twice nor move behind the
    // second.
    Send(UnitsObserver::kUnitSpawned, first, 0);
    // This one can have a nationality but was given no fatherland, and the next has no nationality
    // extender at all. Neither is listed.
    xEntity::eEntity* stateless = scene.Entity({"test_unit", "test_nationality"});
    Send(UnitsObserver::kUnitSpawned, stateless, 0);
    Send(UnitsObserver::kUnitSpawned, scene.Entity({"test_unit"}), 0);

    EXPECT_EQ(Listed(north), (std::vector<xEntity::eEntity*>{first, second}));
    // The map holds the north alone, so the units passed over did not create an entry of their
    // own.
    EXPECT_EQ(UnitsObserver::Get()->Map().size(), 1u);
}

TEST_F(UnitsObserverTest, ANationalityChangeMovesAUnitAndPassesOverOthers)
{
    xEntity::eEntity* unit = Unit(north);
    // The tower changes sides just as the unit does but is not a unit, so it may turn up in
    // neither list.
    xEntity::eEntity* tower = scene.Entity({"test_nationality"});
    Nationality(tower, north);

    // No event is sent by hand here: SetKingdom() alone has to bring the observer to move the
    // unit.
    Game::Extender<Game::EntityNationality>(unit)->SetKingdom(south);
    Game::Extender<Game::EntityNationality>(tower)->SetKingdom(south);

    EXPECT_TRUE(Listed(north).empty());
    EXPECT_EQ(Listed(south), (std::vector<xEntity::eEntity*>{unit}));
}

TEST_F(UnitsObserverTest, ADeletedUnitLeavesAndARemovedKingdomTakesItsList)
{
    xEntity::eEntity* gone = Unit(north);
    xEntity::eEntity* kept = Unit(north);
    xEntity::Delete(gone, xEntity::DM_PLAIN);
    Send(UnitsObserver::kUnitDeleted, gone, 1);
    EXPECT_EQ(Listed(north), (std::vector<xEntity::eEntity*>{kept}));

    // The kingdom is added first, so that there is one to remove.
    Game::Kingdoms::Get()->AddKingdom(north);
    Game::Kingdoms::Get()->RemoveKingdom(north);
    // Removal takes away the entry itself. The kept unit was still in it, so an entry that was
    // merely emptied would not do.
    EXPECT_EQ(UnitsObserver::Get()->GetKingdomEntry(north), nullptr);
}

TEST_F(UnitsObserverTest, CountsByTypeAndZoneAreZeroWithoutListOrZone)
{
    xEntity::eEntity* archer = Unit(north);
    archer->RawId(xEntity::xRaw::eId("archer"));
    Unit(north)->RawId(xEntity::xRaw::eId("peasant"));
    // Puts the archer at the centre of the zone made below, which has a radius of 2. The peasant
    // is left where it was made, so the zone counts one unit of the two.
    archer->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(50, 50, 0)), nullptr);
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("gate"));
    zone->Radius(2);
    zone->Position(Vec3(50, 50, 0));

    UnitsObserver* observer = UnitsObserver::Get();
    EXPECT_EQ(observer->CountUnitsOfType(north, xEntity::xRaw::eId("archer")), 1);
    EXPECT_EQ(observer->CountUnitsOfType(south, xEntity::xRaw::eId("archer")), 0);
    EXPECT_EQ(observer->CountUnitsInZone(north, "gate"), 1);
    EXPECT_EQ(observer->CountUnitsInZone(north, "nowhere"), 0);
    // The zone exists here but the south has no list, the reverse of the line above. Both give 0
    // rather than an error.
    EXPECT_EQ(observer->CountUnitsInZone(south, "gate"), 0);
}

TEST_F(UnitsObserverTest, ReflectionShowsEachKingdomsUnitsByRawIdAndIndex)
{
    Unit(north)->RawId(xEntity::xRaw::eId("peasant"));
    xEntity::eEntity* archer = Unit(north);
    archer->RawId(xEntity::xRaw::eId("archer"));
    xRix::eValue value;
    // The number in the path is the place in the kingdom's list: the peasant came first as 0, so
    // the archer is 1. The value behind it is the entity's id.
    ASSERT_TRUE(xRix::xService::Get(UnitsObserver::Get(), "Map units/north/archer (1)", &value, &typeid(int)));
    int id = -1;
    xRix::Unpack(&id, value);
    EXPECT_EQ(id, int(archer->Id()));
    // A right name with a wrong place is not found, so the two have to agree.
    EXPECT_FALSE(xRix::xService::Get(UnitsObserver::Get(), "Map units/north/archer (0)", &value, &typeid(int)));
    EXPECT_STREQ(UnitsObserver::Get()->RIX_Name(), "unit_observer");
}

TEST_F(UnitsObserverTest, AFallenCastleTellsEachUnitOnceWhileOthersGo)
{
    scene.scene.GameMode(true);
    std::vector<CastleVictim*> victims;
    for (int i = 0; i < 4; ++i)
        victims.push_back(CastleVictim::On(Unit(north)));
    // Each leaves the list when told; the first also deletes the second.
    victims[0]->victim = victims[1]->Owner();
    // A unit of another kingdom, which the fall of the north's castle must not reach.
    CastleVictim* stranger = CastleVictim::On(Unit(south));
    xEntity::eEntity* castle = scene.Entity({"test_building", "test_entity_classes", "test_nationality"});
    // The castle tag makes this building count as a castle, and its kingdom decides whose units
    // are told. Both are set before the event goes out.
    Game::Extender<Game::EntityClasses>(castle)->Add(Game::EntityClasses::Tags().castle);
    Nationality(castle, north);

    const Game::BuildingDestroyed fallen(Game::Extender<Game::Building>(castle));
    eEvent(UnitsObserver::kBuildingDestroyed, &fallen).Send();

    std::vector<int> heard;
    for (const CastleVictim* victim : victims)
        heard.push_back(victim->heard);
    // The first is told and deletes the second, which therefore hears nothing, and the last two
    // hear it once each. As the list shrinks while it is walked, a plain index would step over the
    // neighbour of each unit that leaves.
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(stranger->heard, 0);
}

}  // namespace
