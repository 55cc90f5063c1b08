// Select types and the magnet pick: kinds and flags per entity, the
// rejection of what the player cannot pick, and the ordering by kind and
// rounded depth.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entityselect/entityselect_magnet_pick.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/world/world_player_manager.h"
#include "geometry/matrix34.h"
#include "scene/helper/helper_zone.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"

namespace {

using Game::EntitySelectType;
using Game::KingdomDescriptor;
using Game::SelectCandidate;

// Two kingdoms at war, the player ruling the north.
class MagnetWorld : public testing::Test {
protected:
    // Members are built in the order they are declared, so the scene and the camera looking down
    // exist before this body fills the world. The first player created has the id 1, and making
    // Ann current matters to every test here: without a current player an entity's select type
    // falls to kind 128, and without a current kingdom the pick empties its list.
    MagnetWorld() : look_(Vec3(0, 0, 0))
    {
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::Kingdoms::Get()->AddKingdom(south);
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
        Game::PlayerManager::Get()->CreatePlayer("Ann", north);
        Game::PlayerManager::Get()->SetCurrentPlayer(1);
    }

    // An entity of the kingdom with the classes and the extenders named.
    xEntity::eEntity* Made(const char* kingdom, std::initializer_list<const char*> classes,
                           std::initializer_list<const char*> extenders, const Vec3& at = Vec3(0, 0, 0))
    {
        // The entity is left unspawned so that its kingdom, classes and placement are set before
        // Spawn() below.
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        // An entity made without the nationality extender stays without a kingdom, as the chest
        // does, and its relation is then 0.
        if (Game::Extender<Game::EntityNationality>(entity))
            Homeland(entity, kingdom);
        // A caller that names classes must also name the extender that holds them,
        // "test_entity_classes".
        for (const char* name : classes)
            Game::Extender<Game::EntityClasses>(entity)->Add(eTag(name));
        entity->InitPlacement(at, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        // Placed again: the first placement stands it on the ground.
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        return entity;
    }
    xEntity::eEntity* Hero(const char* kingdom, const Vec3& at = Vec3(0, 0, 0))
    {
        return Made(kingdom, {"unit"}, {"test_entity_classes", "test_nationality", "unit", "ideath.unitdeath"}, at);
    }
    // The type is worked out once, here. A change made to the entity afterwards, such as entering
    // a building or dying, shows only in a candidate made anew.
    static SelectCandidate Candidate(xEntity::eEntity* entity)
    {
        SelectCandidate c;
        c.type = Game::GetEntitySelectType(entity);
        c.entity = entity;
        return c;
    }
    // The grave's name is set before the death message goes out, so it is in place for whatever
    // handles the message. An empty name stands for a death without a grave.
    static void Kill(xEntity::eEntity* unit, const char* grave)
    {
        Game::Extender<Game::UnitDeath>(unit)->GraveName(grave);
        Game::NC_Die().Send(unit);
    }
    // The z at which an entity lies that far from the camera's near plane.
    static float AtDepth(float depth)
    {
        // Solves normal.z * z + offset = depth for z. The x and y terms are left out, so it holds
        // only for points with x and y at 0, and it needs a near plane whose normal has a z part,
        // as it has when the camera looks down. With a normal z of -1 and an offset of 20, depth 5
        // gives z = 15.
        const auto& plane = xRender::cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
        return (depth - plane.offset) / plane.normal.z;
    }

    const KingdomDescriptor north{eTag("north")};
    const KingdomDescriptor south{eTag("south")};
    ExtenderScene scene;

private:
    // Declared after the scene, so it is destroyed before it.
    xTest::eLookDown look_;
};

TEST_F(MagnetWorld, UnitsAreKindTwoWhenTheyHaveTheExtenderOrAGraveAndTheRestAsTheyAre)
{
    xEntity::eEntity* friendHero = Hero("north");
    xEntity::eEntity* enemy = Hero("south");
    xEntity::eEntity* deadHero = Hero("north");
    Kill(deadHero, "grave_hero");
    xEntity::eEntity* deadPeasant = Hero("north");
    Kill(deadPeasant, "");
    xEntity::eEntity* lodger = Hero("north");
    xEntity::eEntity* keep = Made("north", {"building"}, {"test_entity_classes", "test_nationality", "ideath", "test_building"});
    // Lodging changes only the selectable flag. Kind and relation stay 2 and 3, so code that needs
    // to leave lodgers out must look at the flag.
    Game::Extender<Game::Unit>(lodger)->SetInBuilding(keep);
    xEntity::eEntity* lord = Hero("north");
    Game::Extender<Game::Unit>(lord)->lordId = "lord_1";
    // The class "unit" alone does not make kind 2. Without the unit extender, and without a grave,
    // the entity is kind 256 and not selectable, yet keeps its relation to the player.
    xEntity::eEntity* bare = Made("north", {"unit"}, {"test_entity_classes", "test_nationality", "ideath.unitdeath"});
    xEntity::eEntity* chest = Made("north", {"chest"}, {"test_entity_classes"});
    struct Case {
        const char* what;
        xEntity::eEntity* entity;
        uint32_t kind, relation;
        bool selectable, hasGrave, isLord;
    };
    // Relation 3 is the player's own kingdom, 1 the enemy's, and 0 goes with the entries that have
    // no kingdom or fall to kind 128. The dead unit without a grave and the null entity share that
    // kind, but only the null one stays selectable.
    const Case cases[] = {
        {"friend", friendHero, 2, 3, true, false, false},  {"enemy", enemy, 2, 1, true, false, false},
        {"dead with grave", deadHero, 2, 3, true, true, false},
        {"dead without grave", deadPeasant, 128, 0, false, false, false},
        {"in a building", lodger, 2, 3, false, false, false}, {"building", keep, 4, 3, true, false, false},
        {"lord", lord, 2, 3, true, false, true},           {"no unit extender", bare, 256, 3, false, false, false},
        {"chest", chest, 16, 0, true, false, false},        {"null", nullptr, 128, 0, true, false, false},
    };
    for (const Case& c : cases) {
        const EntitySelectType type = Game::GetEntitySelectType(c.entity);
        EXPECT_EQ(type.kind, c.kind) << c.what;
        EXPECT_EQ(type.relation, c.relation) << c.what;
        EXPECT_EQ(type.selectable, c.selectable) << c.what;
        EXPECT_EQ(type.hasGrave, c.hasGrave) << c.what;
        EXPECT_EQ(type.isLord, c.isLord) << c.what;
    }
}

TEST(SelectTypeTest, WithoutACurrentPlayerEveryEntityIsKind128)
{
    // A bare scene instead of MagnetWorld, whose constructor would make a player current. With
    // one, the same extenders and class give kind 2.
    ExtenderScene scene;
    xEntity::eEntity* hero =
        scene.Entity({"test_entity_classes", "test_nationality", "unit", "ideath.unitdeath"}, false);
    Homeland(hero, "north");
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("unit"));
    hero->Spawn();
    EXPECT_EQ(Game::GetEntitySelectType(hero).kind, 128u);
}

TEST_F(MagnetWorld, ThePickDropsAUnitInABuildingAndOrdersByKindThenRoundedDepthKeepingTies)
{
    // The building at depth 5 is nearer than the three units in the open, at about 10, and still
    // has to come after them: kind 2 sorts before kind 4 and depth only decides within a kind. The
    // lodger at depth 1 would win on depth if it were not dropped.
    xEntity::eEntity* keep = Made("north", {"building"}, {"test_entity_classes", "test_nationality", "ideath", "test_building"}, Vec3(0, 0, AtDepth(5)));
    xEntity::eEntity* lodger = Hero("north", Vec3(0, 0, AtDepth(1)));
    Game::Extender<Game::Unit>(lodger)->SetInBuilding(keep);
    // 10.0004 and 10.0001 must round to the same depth, while 9.99 must stay apart from them. A
    // coarser or finer rounding step can break one of the two.
    xEntity::eEntity* a = Hero("north", Vec3(0, 0, AtDepth(10.0004f)));
    xEntity::eEntity* b = Hero("south", Vec3(0, 0, AtDepth(10.0001f)));
    xEntity::eEntity* near = Hero("south", Vec3(0, 0, AtDepth(9.99f)));
    // Neither comes before the other, which is how a strict ordering says that two candidates are
    // equal.
    EXPECT_FALSE(Game::ComesBefore(Candidate(a), Candidate(b)));
    EXPECT_FALSE(Game::ComesBefore(Candidate(b), Candidate(a)));
    // Both input orders are tried, because a sort that does not keep ties in place could pass one
    // of them by chance.
    for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
        std::vector<SelectCandidate> list{Candidate(keep), Candidate(first), Candidate(lodger), Candidate(second),
                                          Candidate(near)};
        // The pick works on the caller's list itself: five candidates go in, and four come back,
        // sorted.
        const SelectCandidate* picked = Game::MagnetPick(list, {50, 50}, nullptr);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->entity.Get(), near);
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[1].entity.Get(), first);
        EXPECT_EQ(list[2].entity.Get(), second);
        EXPECT_EQ(list[3].entity.Get(), keep);
    }
    // When the only candidate is dropped there is nothing to pick, and the result is null.
    std::vector<SelectCandidate> alone{Candidate(lodger)};
    EXPECT_EQ(Game::MagnetPick(alone, {50, 50}, nullptr), nullptr);
    // Without a current kingdom the list is emptied.
    std::vector<SelectCandidate> list{Candidate(a)};
    // The candidate above was typed while Ann was still current, so it is the pick itself that
    // empties the list. This comes last because the player without a kingdom stays current from
    // here on.
    Game::PlayerManager* players = Game::PlayerManager::Get();
    players->SetCurrentPlayer(players->CreatePlayer("Nobody", KingdomDescriptor()));
    EXPECT_EQ(Game::MagnetPick(list, {50, 50}, nullptr), nullptr);
    EXPECT_TRUE(list.empty());
}

TEST_F(MagnetWorld, AZoneHoldingABuildingIsNeverPickedAndAFlagOnlyInsideItsRectangle)
{
    // At x = 3 the building lies inside camp, a circle of radius 5 around the origin. The other
    // circle covers x from 15 to 25 and holds nothing.
    xEntity::eEntity* keep = Made("north", {"building"}, {"test_entity_classes", "test_nationality", "ideath", "test_building"}, Vec3(3, 0, 0));
    Game::BuildingObserver::Get()->Add(keep);
    xHelper::eZoneCircle camp;
    camp.Id(xHelper::eRemapableId("camp@1"));
    camp.Position(Vec3(0, 0, 0));
    camp.Radius(5);
    xHelper::eZoneCircle field;
    field.Id(xHelper::eRemapableId("field"));
    field.Position(Vec3(20, 0, 0));
    field.Radius(5);
    for (const auto& [zone, picked] : {std::pair{&camp, false}, std::pair{&field, true}}) {
        SelectCandidate c;
        c.type = Game::ZoneSelectType(*zone);
        c.zone = zone;
        std::vector<SelectCandidate> list{c};
        EXPECT_EQ(Game::MagnetPick(list, {0, 0}, nullptr) != nullptr, picked) << zone->Id().Name();
    }
    // The flag runs opposite to the pick here: camp is selectable but not picked, and field is
    // picked without being selectable. For zones the pick therefore does not go by this flag.
    EXPECT_TRUE(Game::ZoneSelectType(camp).selectable);
    EXPECT_FALSE(Game::ZoneSelectType(field).selectable);

    // The flags' icons: their square on the screen, left and top inside.
    const xRender::eCamera parallel = *xRender::cameraParallel;
    // This camera is shared, so the copy taken above is put back at the end of the test. The size
    // is set before the icon's rectangle is read, so that the rectangle and the picks below use
    // the same view.
    xRender::cameraParallel->ViewPortSize(Vec2(100, 100));
    xEntity::eEntity* own = scene.Entity({});
    const eRect r = Game::Flags::FlagView::Attach(own, north, Game::Flags::kAttack)->GetScreenRect();
    // An empty rectangle would have no inside, and the corner cases below would mean nothing.
    ASSERT_FALSE(r.Empty());
    xEntity::eEntity* foreign = scene.Entity({});
    Game::Flags::FlagView::Attach(foreign, south, Game::Flags::kAttack);
    struct Case {
        xEntity::eEntity* flag;
        int x, y;
        bool picked;
    };
    // Right and bottom are already outside: a square from 10 to 42 is hit at 10 and at 41, but not
    // at 42. The last case puts the cursor inside the own flag's square and offers only the
    // enemy's flag, which is not picked.
    for (const Case c : {Case{own, r.left, r.top, true}, Case{own, r.right - 1, r.bottom - 1, true},
                         Case{own, r.right, r.top, false}, Case{own, r.left, r.bottom, false},
                         Case{foreign, r.left + 1, r.top + 1, false}}) {
        std::vector<SelectCandidate> list{Candidate(c.flag)};
        // A flag is kind 1 whichever kingdom it belongs to, so the enemy's flag is turned down by
        // the pick and not by its kind.
        EXPECT_EQ(list[0].type.kind, 1u);
        EXPECT_EQ(Game::MagnetPick(list, {c.x, c.y}, nullptr) != nullptr, c.picked) << c.x << ", " << c.y;
    }
    // With the check off, the own flag is picked without regard to the cursor.
    Game::MagnetSelection::FlagCheck = false;
    std::vector<SelectCandidate> list{Candidate(own)};
    EXPECT_NE(Game::MagnetPick(list, {0, 0}, nullptr), nullptr);
    // The switch is static and would carry over into later tests. The EXPECT above does not leave
    // the test when it fails, so this line is still reached.
    Game::MagnetSelection::FlagCheck = true;
    *xRender::cameraParallel = parallel;
}

TEST(ZoneCentreTest, ACircleGivesItsCentreAtHeightZeroAndAnotherShapeWarns)
{
    xHelper::eZoneCircle circle;
    circle.Position(Vec3(4, 5, 6));
    // The circle's own height, 6, is dropped.
    EXPECT_EQ(Game::ZoneCentre(&circle), Vec3(4, 5, 0));
    EXPECT_EQ(Game::ZoneCentre(nullptr), Vec3(0, 0, 0));
    xHelper::eZonePolygonal poly;
    poly.Id(xHelper::eRemapableId("north/gate"));
    // A proper triangle with an area: it is the shape's type that draws the warning, not a lack of
    // points.
    poly.Points() = {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10)};
    // Opened after the circle and the null zone were asked, so the text begins with the polygon's
    // warning.
    xTest::eConsoleCapture capture;
    EXPECT_EQ(Game::ZoneCentre(&poly), Vec3(0, 0, 0));
    // rfind with position 0 matches only at the start, so this checks the beginning of the message
    // and leaves the rest open.
    EXPECT_EQ(capture.Text().rfind("zone 'north/gate' has bad geometry '", 0), 0u) << capture.Text();
}

}  // namespace

namespace {

TEST_F(MagnetWorld, CandidatesTellTheirPlaceKingdomAndNameAndTheAreaCommandTruncates)
{
    xEntity::eEntity* hero = Hero("south", Vec3(3, 4, 0));
    // Named before the candidate is described, because Describe() gives the raw id of an entity.
    hero->RawId(xEntity::xRaw::eId("knight"));
    const SelectCandidate unit = Candidate(hero);
    EXPECT_EQ(unit.GetPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(unit.GetKingdomDescriptor(), south);
    EXPECT_TRUE(unit.HasKingdom());
    EXPECT_EQ(unit.Describe(), "knight");
    xHelper::eZoneCircle camp;
    camp.Id(xHelper::eRemapableId("camp@1"));
    camp.Position(Vec3(7, 8, 9));
    SelectCandidate zone;
    zone.type = Game::ZoneSelectType(camp);
    zone.zone = &camp;
    // The zone's place is its centre as ZoneCentre gives it, so the height 9 becomes 0.
    EXPECT_EQ(zone.GetPosition(), Vec3(7, 8, 0));
    EXPECT_FALSE(zone.HasKingdom());
    EXPECT_EQ(zone.Describe(), "camp@1");
    // A candidate with neither an entity nor a zone.
    EXPECT_EQ(SelectCandidate().Describe(), "NULL");
    // A flag shows the player's kingdom when it has an entry for it.
    xEntity::eEntity* post = scene.Entity({});
    // With no entry for the player's kingdom, the flag shows the one it has, south. Adding north
    // below changes the answer although south was there first.
    Game::Flags::FlagView::Attach(post, south, Game::Flags::kAttack);
    EXPECT_EQ(Candidate(post).GetKingdomDescriptor(), south);
    Game::Flags::FlagView::Find(post)->AddFlag(north, Game::Flags::kProtect);
    EXPECT_EQ(Candidate(post).GetKingdomDescriptor(), north);

    // The setting is reached by its console name, as a typed line would reach it, and not through
    // the variable behind it.
    const xScript::eAtomFactory* factory = xConsole::StaticBase().AtomFind("vhMagnetCursorArea");
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<xScript::eAtom> area((*factory)());
    xRix::eValue value;
    xRix::Pack(40.9f, &value);
    // The two pointers bound the arguments as a half-open range, here exactly one value.
    area->Eval(nullptr, &value, &value + 1, nullptr, nullptr);
    EXPECT_EQ(Game::MagnetCursorArea(), 40);
    // Console values past the int range or NaN give the nearest int, or 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Cutting goes towards zero, so -3.7 gives -3 and not -4. Converting a float outside the int
    // range, or NaN, straight to int is undefined in C++, so these values have to be handled
    // before the conversion.
    for (const auto& [set, area] : {std::pair{-3.7f, -3}, std::pair{1e20f, std::numeric_limits<int>::max()},
                                    std::pair{-1e20f, std::numeric_limits<int>::min()}, std::pair{nan, 0}}) {
        Game::MagnetSelection::cursorArea = set;
        EXPECT_EQ(Game::MagnetCursorArea(), area) << set;
    }
    // The area is static, so the last value of the loop must not stay behind for later tests.
    Game::MagnetSelection::cursorArea = 75.0f;
    // Only checks that the names are known to the console, not what they do.
    for (const char* name : {"vhMagnetCursorUnitArea", "vhMagnetCursorChestArea", "vhMagnetCursorBuildAreaCoeff",
                             "s_magnetSelectionDbgInfo"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(name), nullptr) << name;
}

}  // namespace
