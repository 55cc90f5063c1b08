// The building's pieces: the first sort into the five sets by level,
// construction and breakage, the upgrade that brings a level's pieces, the
// last piece that takes a ruin with it, the intact and damaged looks, the
// completed construction and the broken set deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_attacker.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_codes.h"
#include "section_support.h"
#include "tests/game/support/event_recorder.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Building;
using Entities = std::vector<xEntity::eEntity*>;

TEST(BuildingPiecesTest, TheFirstSortPutsEachPieceInTheSetsOfItsLevelAndState)
{
    SectionWorld world;
    // The house stands at level 1, which is the dividing line: pieces of level 0 and 1 are
    // current, and the level-2 roof has to wait among the future ones.
    xEntity::eEntity* house = world.House(100.0f, 1);
    // Made out of id order: the sets are ordered by id all the same.
    xEntity::eEntity* roof = world.Place(house, "roof_l2");
    xEntity::eEntity* wall = world.Place(house, "wall_l1");
    xEntity::eEntity* door = world.Place(house, "door");
    xEntity::eEntity* tower = world.Place(house, "tower_l1");
    world.PieceOf(wall)->breakable = true;
    world.PieceOf(door)->breakable = true;
    world.PieceOf(door)->broken = true;
    // An unbuilt piece of a reached level belongs to two sets, the current one and the one still
    // to be built.
    world.PieceOf(tower)->built = false;
    Building* building = world.Of(house);
    EXPECT_TRUE(building->piecesInitPending);
    building->InitPieces();
    // The second call must change nothing: the pending flag is already cleared, and no piece may
    // be sorted twice.
    building->InitPieces();
    EXPECT_FALSE(building->piecesInitPending);
    // The sets overlap. The door is broken and still current; the tower is current but not
    // breakable, so it is in neither the intact nor the broken set; the roof is in the future set
    // and in no other.
    EXPECT_EQ(building->currentPieces.entities, (Entities{wall, door, tower}));
    EXPECT_EQ(building->futurePieces.entities, Entities{roof});
    EXPECT_EQ(building->toBuildPieces.entities, Entities{tower});
    EXPECT_EQ(building->intactPieces.entities, Entities{wall});
    EXPECT_EQ(building->brokenPieces.entities, Entities{door});
    EXPECT_EQ(world.PieceOf(wall)->placename, "wall_l1");
    EXPECT_EQ(world.PieceOf(wall)->ownerbuilding.Get(), house);
    EXPECT_EQ(building->lastupdatedhealthpercent, 100.0f);
    // An unbuilt piece found by the first sort does not by itself put the building into
    // construction.
    EXPECT_FALSE(building->in_build);

    // A building that is no structure keeps no health of its pieces.
    xEntity::eEntity* plain = world.Building(100.0f, 100.0f);
    world.Of(plain)->InitPieces();
    // A value of -1 stands for no health kept, which no real percentage can be mistaken for.
    EXPECT_EQ(world.Of(plain)->lastupdatedhealthpercent, -1.0f);
}

TEST(BuildingPiecesTest, AnUpgradeBringsThePiecesOfItsLevelOnly)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f, 1);
    xEntity::eEntity* roof = world.Place(house, "roof_l2");
    xEntity::eEntity* spire = world.Place(house, "spire_l3");
    xEntity::eEntity* hall = world.Place(house, "hall_l2");
    world.PieceOf(hall)->built = false;
    Building* building = world.Of(house);
    building->InitPieces();
    ASSERT_EQ(building->futurePieces.entities, (Entities{roof, spire, hall}));

    // A level-1 upgrade leaves the level-2 pieces where they are.
    building->StartUpgrade(1);
    EXPECT_EQ(building->futurePieces.entities, (Entities{roof, spire, hall}));
    EXPECT_TRUE(building->currentPieces.empty());
    // Cleared by hand so that the level-2 upgrade starts from a finished building; otherwise it
    // would already run into the warning that is tested further down.
    building->in_build = false;
    // The test raises the level itself before StartUpgrade, which is told the level whose pieces
    // it has to bring.
    BuildingWorld::Level(house, 2);
    building->StartUpgrade(2);
    EXPECT_EQ(building->futurePieces.entities, Entities{spire});
    EXPECT_EQ(building->currentPieces.entities, (Entities{roof, hall}));
    // The hall is not built yet, so it joins the current set and the set to be built together,
    // while the roof, already built, joins the current set alone.
    EXPECT_EQ(building->toBuildPieces.entities, Entities{hall});
    // A built piece of the level fades in.
    EXPECT_TRUE(world.PieceOf(roof)->appearing);
    EXPECT_TRUE(building->in_build);
    EXPECT_EQ(building->onepiecebuildhealthpercentprice, -1.0f);

    // Upgrading a building still under construction warns and goes on.
    xTest::eConsoleCapture console;
    // The level-2 upgrade was never completed, so in_build is still true here. The warning does
    // not stop the call: the spire leaves the future set all the same.
    BuildingWorld::Level(house, 3);
    building->StartUpgrade(3);
    EXPECT_NE(console.Text().find("Upgrading of non completely build building!"), std::string::npos) << console.Text();
    EXPECT_TRUE(building->futurePieces.empty());
}

TEST(BuildingPiecesTest, TheLastCurrentPieceTakesARuinBelowOnePercentWithIt)
{
    struct Case {
        float health;
        bool deleted;
    };
    // The limit itself is spared: 0.5 percent goes with its last piece, while exactly 1 percent
    // stays.
    for (const Case& c : {Case{0.5f, true}, Case{1.0f, false}, Case{50.0f, false}}) {
        SCOPED_TRACE(c.health);
        SectionWorld world;
        xEntity::eEntity* house = world.House(c.health);
        xEntity::eEntity* wall = world.Place(house, "wall");
        xEntity::eEntity* roof = world.Place(house, "roof");
        Building* building = world.Of(house);
        building->InitPieces();
        // The first removal leaves the roof behind, so even the ruin at 0.5 percent has to survive
        // it; health alone does not delete a house.
        building->RemovePiece(wall);
        EXPECT_FALSE(house->Deleting());
        EXPECT_EQ(building->currentPieces.entities, Entities{roof});
        // A piece that goes leaves its building itself.
        const eSoftLink<xEntity::eEntity> link(house);
        xEntity::Delete(roof, xEntity::DM_PLAIN);
        world.scene.Step(40);
        EXPECT_EQ(!link.Get() || link.Get()->Deleting(), c.deleted);
        if (link.Get()) {
            EXPECT_TRUE(building->currentPieces.empty());
        }
    }
}

TEST(BuildingPiecesTest, TheIntactLookIsSwitchedOnceWithoutForce)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f, 1);
    xEntity::eEntity* wall = world.Place(house, "wall_l1");
    xEntity::eEntity* ruin = world.Place(house, "ruin_l1");
    xEntity::eEntity* scaffold = world.Place(house, "scaffold_l1");
    world.PieceOf(ruin)->is_static = true;
    Building* building = world.Of(house);
    building->InitPieces();
    // After the sort the building is in its damaged look, so the first unforced call below has a
    // real switch to make.
    ASSERT_FALSE(building->piecesShownIntact);

    building->SetPiecesIntact(false);
    // A static piece of the level and a scaffold show; the others hide.
    EXPECT_TRUE(building->piecesShownIntact);
    EXPECT_FALSE(wall->Visible());
    EXPECT_TRUE(ruin->Visible());
    EXPECT_TRUE(scaffold->Visible());
    // The wall is shown by hand as a marker. An unforced call in the same look returns without
    // touching the pieces, so the wall stays in view; the forced call applies the look again and
    // hides it.
    wall->Visible(true);
    building->SetPiecesIntact(false);
    EXPECT_TRUE(wall->Visible()) << "switched twice";
    building->SetPiecesIntact(true);
    EXPECT_FALSE(wall->Visible());

    // The damaged look hides the static pieces and shows the rest.
    building->SetPiecesDamaged(false);
    EXPECT_FALSE(building->piecesShownIntact);
    EXPECT_TRUE(wall->Visible());
    EXPECT_FALSE(ruin->Visible());
    // The same marker for the other look: the static piece is shown by hand and must survive the
    // repeated call.
    ruin->Visible(true);
    building->SetPiecesDamaged(false);
    EXPECT_TRUE(ruin->Visible()) << "switched twice";

    // Healthy again, only a building with static pieces switches back.
    building->SetPiecesIntactIfHealthy();
    EXPECT_FALSE(building->piecesShownIntact);
    // The health was 100 in the call above and nothing switched, so the building's own has_static
    // flag is a condition of its own, checked apart from the health.
    building->has_static = true;
    BuildingWorld::Health(house, 94.0f, 100.0f);
    building->SetPiecesIntactIfHealthy();
    EXPECT_FALSE(building->piecesShownIntact);
    // Healthy starts at 95 percent, the limit included: 94 of 100 keeps the damaged look and 95 of
    // 100 switches it.
    BuildingWorld::Health(house, 95.0f, 100.0f);
    building->SetPiecesIntactIfHealthy();
    EXPECT_TRUE(building->piecesShownIntact);
}

TEST(BuildingPiecesTest, ACompletedConstructionLetsScaffoldsVanishAndTellsTheKingdom)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f, 1);
    // The attacker is added so that the building has a lock state for the completed construction
    // to change.
    house->ExtenderCreate("test_attacker");
    xEntity::eEntity* wall = world.Place(house, "wall_l1");
    xEntity::eEntity* scaffold = world.Place(house, "scaffold_l1");
    xEntity::eEntity* later = world.Place(house, "scaffold_l2");
    Building* building = world.Of(house);
    building->InitPieces();
    // Set after the sort, to put the building into construction without going through an upgrade.
    building->in_build = true;
    Game::Extender<Game::Attacker>(house)->lockState = 3;
    // The recorder has to listen before the call, since the event is sent while the construction
    // is being completed.
    EventRecorder<Game::BuildingEvent> completed(Game::EVENT_JAILER_FIRST);

    building->CompleteConstruction();
    EXPECT_FALSE(building->in_build);
    // The scaffold leaves the current set at once, although its entity is still there and has just
    // begun to vanish. The level-2 scaffold is still a future piece and is left alone.
    EXPECT_EQ(building->currentPieces.entities, Entities{wall});
    EXPECT_TRUE(world.PieceOf(scaffold)->wanishing);
    EXPECT_FALSE(world.PieceOf(later)->wanishing);
    // The state goes from 3 to 1: completion clears the bit worth 2 and keeps the bit worth 1, so
    // a lock held for another reason is not lifted.
    EXPECT_EQ(Game::Extender<Game::Attacker>(house)->lockState, 1u);
    ASSERT_EQ(completed.records.size(), 1u);
    EXPECT_EQ(completed.records[0].building, building);
    EXPECT_EQ(completed.records[0].entity, house);
}

TEST(BuildingPiecesTest, DeletingAllPiecesDeletesTheBrokenOnes)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* wall = world.Place(house, "wall");
    xEntity::eEntity* door = world.Place(house, "door");
    world.PieceOf(wall)->breakable = true;
    world.PieceOf(door)->breakable = true;
    world.PieceOf(door)->broken = true;
    Building* building = world.Of(house);
    building->InitPieces();
    // Despite its name the call deletes the broken set alone; the intact wall stays, both as an
    // entity and in the current set.
    building->DeleteAllPieces();
    EXPECT_TRUE(door->Deleting());
    EXPECT_FALSE(wall->Deleting());
    // The sets are read after a step, by which time the deleted door has left both the broken and
    // the current set.
    world.scene.Step(40);
    EXPECT_TRUE(building->brokenPieces.empty());
    EXPECT_EQ(building->currentPieces.entities, Entities{wall});
}

TEST(BuildingPiecesTest, ASetHoldsEachEntityOnceInIdOrder)
{
    SectionWorld world;
    xEntity::eEntity* a = world.scene.Entity({});
    xEntity::eEntity* b = world.scene.Entity({});
    xEntity::eEntity* c = world.scene.Entity({});
    Game::SectionSet set;
    // Inserted as c, a, b and read back as a, b, c, so the order comes from the ids and not from
    // the insertion.
    EXPECT_TRUE(set.Insert(c));
    EXPECT_TRUE(set.Insert(a));
    // A duplicate and a null pointer are both refused with false and leave the set as it was, so a
    // caller can tell from the result whether anything was added.
    EXPECT_FALSE(set.Insert(c));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_TRUE(set.Insert(b));
    EXPECT_EQ(set.entities, (Entities{a, b, c}));
    EXPECT_TRUE(set.Contains(b));
    EXPECT_TRUE(set.Erase(b));
    // Erasing an entity that is no longer in the set does no harm and returns false.
    EXPECT_FALSE(set.Erase(b));
    EXPECT_FALSE(set.Contains(b));
    EXPECT_EQ(set.entities, (Entities{a, c}));
}

}  // namespace
