// The units near a point, as the zone attack (aggressive, and not
// aggressive around a charge as the protection asks it), the stationary
// attack and the sensor's visors find them through the units observer's
// look-up by place:
// the same entities in the same order as a walk of every list, over a
// table of layouts (units on the zone's edge, kingdoms at war and at peace,
// dead and fogged units, radii of 0 and beyond the map), also after units
// moved, died or left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/action_table.h"
#include "../support/homeland.h"
#include "base/event.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_stationary_attack_task.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_vh_fogmap.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/scene/scene_fog.h"

namespace {

using Entities = std::vector<xEntity::eEntity*>;
using Game::AI::Vision::Sensor;
using Game::Diplomacy;

struct Layout {
    const char* name;
    int perKingdom;  // past the observer's walked lists, the look-up by place
    float side;      // of the square the units stand in, around the origin
    float radius;    // of the zone and of the sensor's view
    bool war;        // north at war with south (east always at war with both)
    bool fog;        // north a human player with the fog on, half its map explored
};

const Layout kLayouts[] = {
    {"few", 10, 60.0f, 15.0f, true, false},
    {"many", 120, 200.0f, 25.0f, true, false},
    {"peace", 120, 200.0f, 25.0f, false, false},
    {"fogged", 120, 200.0f, 25.0f, true, true},
    {"radius zero", 120, 200.0f, 0.0f, true, false},
    {"beyond the map", 120, 200.0f, 1.0e6f, true, false},
    {"dense", 400, 80.0f, 12.0f, true, false},
};

// The same spread on every run.
class Spread {
public:
    float Next(float side)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (float(state_ >> 8) / float(1u << 24) - 0.5f) * side;
    }

private:
    uint32_t state_ = 12345u;
};

class NearCandidatesTest : public testing::TestWithParam<Layout> {
protected:
    void Build(const Layout& layout)
    {
        const uint8_t human = layout.fog ? Game::KingdomDescriptor::kHumanPlayer : 0;
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north"), human));
        for (const char* name : {"south", "east"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        const Game::KingdomDescriptor north(eTag("north")), south(eTag("south")), east(eTag("east"));
        Diplomacy::Get()->SetRelation(north, south, layout.war ? Diplomacy::enemy : Diplomacy::ally);
        Diplomacy::Get()->SetRelation(north, east, Diplomacy::enemy);
        Diplomacy::Get()->SetRelation(south, east, Diplomacy::enemy);
        if (layout.fog) {
            xScene::FogEnable(true);
            Game::Kingdoms::Get()->FindKingdom(north.tag)->Fogmap().RevealDisc(0.0f, 0.0f, layout.side / 3);
        }
        actions.Load({ActionTable::Melee("slash")});
        Spread spread;
        for (int i = 0; i < layout.perKingdom; ++i)
            for (const char* kingdom : {"south", "north", "east"}) {
                xEntity::eEntity* unit = Unit(kingdom, spread.Next(layout.side), spread.Next(layout.side));
                if (i % 7 == 3)
                    Game::NC_Die().Send(unit);
            }
        // On the edges of the zones and views around the origin and the
        // watchers below.
        for (const char* kingdom : {"south", "east", "north"}) {
            Unit(kingdom, layout.radius, 0.0f);
            Unit(kingdom, 0.0f, -layout.radius);
            Unit(kingdom, std::nextafter(layout.radius, 0.0f), 0.0f);
        }
        for (int w = 0; w < 4; ++w) {
            xEntity::eEntity* watcher = Unit("north", spread.Next(layout.side), spread.Next(layout.side));
            auto* sensor = static_cast<Sensor*>(watcher->ExtenderCreate("vhsensor"));
            Load(*sensor, ("{viewradius " + std::to_string(layout.radius) +
                           "} {visors {AllyVisor} {EnemyVisor} {NeutralVisor} {FellowVisor}}")
                              .c_str());
            watchers.push_back(watcher);
        }
    }
    void TearDown() override { xScene::FogEnable(false); }

    static void Load(eResource& resource, const char* text)
    {
        xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
        xIo::xSdl::eReader reader(&stream);
        resource.Load(reader);
    }
    xEntity::eEntity* Unit(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "ideath", "actionmanager"});
        // Every other unit armed: a zone that is not aggressive takes only those.
        if (units.size() % 2 == 0)
            Game::UnitActions::ActionManager::Of(unit)->AddAction(eTag("slash"));
        Homeland(unit, kingdom);
        Place(unit, x, y);
        const Game::eEntityNumber spawned(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &spawned).Send();
        units.push_back(unit);
        return unit;
    }
    static void Place(xEntity::eEntity* entity, float x, float y)
    {
        const Vec3 at(x, y, 0.0f);
        const Vec3 dir(1.0f, 0.0f, 0.0f);
        entity->SetPlacement(&at, &dir);
    }

    // Everything each path finds, one list after the other.
    std::vector<Entities> Found(float radius)
    {
        std::vector<Entities> found;
        for (xEntity::eEntity* watcher : watchers) {
            Game::AI::AttackEntityInZoneTask zone;
            zone.Init(watcher, nullptr, nullptr);
            for (const Vec2& centre : {Vec2(0.0f, 0.0f), GroundOf(watcher)}) {
                Game::AI::AttackEntityInZoneStaticParams params(true, centre, radius / 2, radius);
                Game::AI::CandidateList candidates;
                zone.CollectCandidates(candidates, &params);
                found.push_back(candidates);
            }
            // The protection's zone around its charge (here the watcher).
            Game::AI::AttackEntityInZoneStaticParams guard(false, GroundOf(watcher), radius / 2, radius);
            Game::AI::CandidateList armed;
            zone.CollectCandidates(armed, &guard);
            armedFound += armed.size();
            found.push_back(armed);
            Sensor* sensor = Game::Extender<Sensor>(watcher);
            sensor->Update();
            for (int list = 0; list < Sensor::kLists; ++list)
                found.push_back(sensor->Seen(list));
            Game::AI::StationaryAttackTask post;
            post.Init(watcher, nullptr, nullptr);
            Game::AI::CandidateList candidates;
            post.CollectCandidates(candidates, nullptr);
            found.push_back(candidates);
        }
        return found;
    }
    static Vec2 GroundOf(const xEntity::eEntity* entity) { return Vec2(entity->Position().x, entity->Position().y); }
    // The same paths with every list walked whole.
    std::vector<Entities> Walked(float radius)
    {
        Game::UnitsObserver& observer = *Game::UnitsObserver::Get();
        Game::xInternal::WalkWholeLists(observer, true);
        std::vector<Entities> walked = Found(radius);
        Game::xInternal::WalkWholeLists(observer, false);
        return walked;
    }
    static size_t Total(const std::vector<Entities>& lists)
    {
        size_t total = 0;
        for (const Entities& list : lists)
            total += list.size();
        return total;
    }

    ExtenderScene scene;
    ActionTable actions;
    Entities units;
    // What the protection's zones found, over every look.
    size_t armedFound = 0;
    Entities watchers;
};

TEST_P(NearCandidatesTest, EveryPathFindsWhatAWalkOfTheListsFinds)
{
    const Layout& layout = GetParam();
    Build(layout);
    const std::vector<Entities> walked = Walked(layout.radius);
    EXPECT_EQ(Found(layout.radius), walked);
    if (layout.radius > 0.0f) {
        EXPECT_GT(Total(walked), watchers.size()) << "a layout where nothing is found shows nothing";
        // Under the fog the watchers see too little for it.
        if (!layout.fog) {
            EXPECT_GT(armedFound, 0u) << "the protection's zones find nobody armed";
        }
    }

    // Units move (some from far off into the zones, some out of them):
    // found as a walk finds them, twice.
    Spread spread;
    for (size_t i = 0; i < units.size(); i += 3)
        Place(units[i], spread.Next(layout.side / 4), spread.Next(layout.side / 4));
    for (size_t i = 1; i < units.size(); i += 5)
        Place(units[i], spread.Next(layout.side * 2), spread.Next(layout.side * 2));
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));

    // One dies, one is deleted, one leaves its list.
    Game::NC_Die().Send(units[1]);
    xEntity::Delete(units[4], xEntity::DM_PLAIN);
    const Game::eEntityNumber soul(units[7], Game::DP_Soul);
    eEvent(Game::UnitsObserver::kDeathPhase, &soul).Send();
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));
}

// A war's falls and arrivals, one at a time between look-ups: units that
// leave their list as souls, come back at its end, fresh units that join
// (past the short lists that are walked, and past what the first filing's
// depth serves), and units that move after joining.
TEST_P(NearCandidatesTest, FallsAndArrivalsBetweenLookUpsFindWhatAWalkFinds)
{
    const Layout& layout = GetParam();
    Build(layout);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));
    for (size_t i = 2; i < units.size() && i < 40; i += 9) {
        const Game::eEntityNumber soul(units[i], Game::DP_Soul);
        eEvent(Game::UnitsObserver::kDeathPhase, &soul).Send();
        EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "unit " << i << " left";
        if (i % 2 == 0) {
            const Game::eEntityNumber back(units[i], Game::DP_UnitResurrection);
            eEvent(Game::UnitsObserver::kDeathPhase, &back).Send();
            EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "unit " << i << " came back";
        }
    }
    Spread spread;
    const char* const kingdoms[] = {"south", "east", "north"};
    for (int i = 0; i < 300; ++i) {
        Unit(kingdoms[i % 3], spread.Next(layout.side), spread.Next(layout.side));
        if (i % 37 == 0 || i == 299) {
            EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "after " << i + 1 << " arrivals";
        }
    }
    for (size_t i = units.size() - 300; i < units.size(); i += 4)
        Place(units[i], spread.Next(layout.side / 2), spread.Next(layout.side / 2));
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "the arrivals moved";
}

// Units that stand above or below the others (near on the ground, out of
// view in space, or in it), then climb or come down where they stand, so
// that only their heights change between look-ups.
TEST_P(NearCandidatesTest, HeightsAndClimbsBetweenLookUpsFindWhatAWalkFinds)
{
    const Layout& layout = GetParam();
    Build(layout);
    const std::vector<Entities> flat = Found(layout.radius);
    const auto lift = [&](size_t first, float scale) {
        for (size_t i = first; i < units.size(); i += 4) {
            const Vec3 at = units[i]->Position();
            const float z = (i % 8 < 4 ? 1.0f : -1.0f) * scale * layout.radius * float(i % 5) / 4;
            // A placement by matrix keeps the height (SetPlacement stands
            // the unit on the ground).
            units[i]->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(at.x, at.y, z)), nullptr);
            ASSERT_EQ(units[i]->Position().z, z) << "unit " << i;
        }
    };
    lift(0, 1.5f);
    const std::vector<Entities> lifted = Walked(layout.radius);
    EXPECT_EQ(Found(layout.radius), lifted) << "lifted";
    if (layout.radius > 0.0f && layout.radius < layout.side) {
        EXPECT_NE(lifted, flat) << "a layout where heights change nothing shows nothing";
    }
    lift(0, 0.0f);
    lift(2, 0.8f);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "climbed";
}

// A test of places given to a look-up for targets is asked of the units'
// own positions: what it keeps is what the same look-up without it finds
// and the test passes at each unit's Position, after moves and climbs
// between look-ups, filed or walked.
TEST_P(NearCandidatesTest, APlaceTestKeepsWhatPassesAtTheUnitsOwnPositions)
{
    // Above the ground by less than a metre, at x no more than 5.
    class Low final : public Game::UnitsObserver::PlaceTest {
    public:
        bool operator()(const Vec3& at) const override { return at.z > 0.0f && at.z < 1.0f && at.x <= 5.0f; }
    };
    const Layout& layout = GetParam();
    Build(layout);
    Game::UnitsObserver& observer = *Game::UnitsObserver::Get();
    const Low low;
    const auto check = [&](const char* when) {
        size_t kept = 0;
        for (bool walk : {false, true}) {
            Game::xInternal::WalkWholeLists(observer, walk);
            for (const char* kingdom : {"south", "north", "east"})
                for (xEntity::eEntity* watcher : watchers) {
                    const Game::KingdomDescriptor land{eTag(kingdom)};
                    Entities all, found;
                    observer.FindLiving(land, GroundOf(watcher), layout.radius, all);
                    observer.FindLiving(land, GroundOf(watcher), layout.radius, found, &low);
                    Entities expected;
                    for (xEntity::eEntity* unit : all)
                        if (low(unit->Position()))
                            expected.push_back(unit);
                    EXPECT_EQ(found, expected) << when << ", " << kingdom << (walk ? ", walked" : ", filed");
                    kept += found.size();
                }
        }
        Game::xInternal::WalkWholeLists(observer, false);
        return kept;
    };
    EXPECT_EQ(check("on the ground"), 0u);
    Spread spread;
    for (size_t i = 0; i < units.size(); i += 2) {
        const Vec3 at(spread.Next(layout.side / 4), spread.Next(layout.side / 4), float(i % 4) * 0.4f);
        units[i]->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
    }
    const size_t lifted = check("moved and lifted");
    if (layout.radius > 0.0f) {
        EXPECT_GT(lifted, 0u);
    }
    for (size_t i = 1; i < units.size(); i += 3) {
        const Vec3 at = units[i]->Position();
        units[i]->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(at.x, at.y, at.z + 0.5f)), nullptr);
    }
    check("climbed where they stand");
}

// Fatherlands that change between look-ups: written in place (the unit
// stays in its old list, foreign to it), changed back, and changed through
// the nationality (the unit moves to the new kingdom's list).
TEST_P(NearCandidatesTest, FatherlandChangesBetweenLookUpsFindWhatAWalkFinds)
{
    const Layout& layout = GetParam();
    Build(layout);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));
    const char* const kingdoms[] = {"south", "north", "east"};
    const auto nationOf = [](xEntity::eEntity* unit) { return Game::Extender<Game::EntityNationality>(unit); };
    // Units past the watchers' own lists' first ones, in every kingdom.
    std::vector<std::pair<xEntity::eEntity*, Game::KingdomDescriptor>> moved;
    for (size_t i = 0; i < units.size(); i += 5) {
        Game::EntityNationality* nation = nationOf(units[i]);
        moved.emplace_back(units[i], nation->FatherLand());
        nation->SetKingdomInPlace(Game::KingdomDescriptor(eTag(kingdoms[(i / 5) % 3])));
    }
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "written in place";
    for (const auto& [unit, land] : moved)
        nationOf(unit)->SetKingdomInPlace(land);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "written back";
    for (size_t i = 1; i < units.size(); i += 6)
        nationOf(units[i])->SetNationality(Game::KingdomDescriptor(eTag(kingdoms[i % 3])));
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "changed nationality";
    // A foreign unit whose list is then filed anew as a unit joins.
    nationOf(units[2])->SetKingdomInPlace(Game::KingdomDescriptor(eTag("east")));
    Unit("south", 0.0f, 0.0f);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "after an arrival";
}

// Units that die, are locked against interaction or freed again between
// look-ups, each a few at a time.
TEST_P(NearCandidatesTest, DeathsAndLocksBetweenLookUpsFindWhatAWalkFinds)
{
    const Layout& layout = GetParam();
    Build(layout);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius));
    const auto unitOf = [](xEntity::eEntity* unit) { return Game::Extender<Game::Unit>(unit); };
    for (size_t i = 5; i < units.size(); i += 11)
        if (Game::IsAlive(units[i]))
            Game::NC_Die().Send(units[i]);
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "after deaths";
    for (size_t i = 0; i < units.size(); i += 6)
        unitOf(units[i])->LockInteract();
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "locked";
    for (size_t i = 0; i < units.size(); i += 12)
        unitOf(units[i])->UnlockInteract();
    EXPECT_EQ(Found(layout.radius), Walked(layout.radius)) << "some freed";
}

INSTANTIATE_TEST_SUITE_P(Layouts, NearCandidatesTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

}  // namespace
