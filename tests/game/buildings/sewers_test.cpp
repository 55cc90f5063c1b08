// The sewers: the last level refuses to go further, the stored block with
// its levels replaced by a new block and its level kept inside them, the
// scene's list and what is counted in it, and the guild's member list that
// tells of a unit member deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_support.h"
#include "game/buildings/buildings_sewers.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_unit.h"
#include "tests/game/support/event_recorder.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Sewers;
using Entities = std::vector<xEntity::eEntity*>;

void Read(Sewers& sewer, const std::string& text)
{
    xTest::eTextReader in(text);
    sewer.Load(in.reader);
}

std::string Stored(const Sewers& sewer)
{
    return xTest::Written([&](auto& w) { sewer.Store(w, nullptr); });
}

xEntity::eEntity* Sewer(ExtenderScene& scene, const Vec3& position, const char* raw = "sewer_small")
{
    xEntity::eEntity* entity = scene.Entity({}, false);
    entity->RawId(xEntity::xRaw::eId(raw));
    entity->ExtenderCreate("sewers");
    entity->SetPlacement(&position, nullptr);
    entity->Spawn();
    return entity;
}

TEST(SewersTest, TheLastLevelRefusesToGoFurther)
{
    ExtenderScene scene;
    xEntity::eEntity* entity = Sewer(scene, Vec3(0.0f, 0.0f, 0.0f));
    Sewers* sewer = Game::Extender<Sewers>(entity);
    sewer->levels = {Sewers::Level(xEntity::xRaw::eId("sewer_small")), Sewers::Level(xEntity::xRaw::eId("sewer_big"))};
    sewer->currentlevel = 1;
    xTest::eConsoleCapture console;
    sewer->GotoNextLevel();
    EXPECT_NE(console.Text().find("Can't upgrade sewers: current level is maximum"), std::string::npos) << console.Text();
    EXPECT_FALSE(entity->Deleting());
    EXPECT_EQ(sewer->currentlevel, 1);
}

TEST(SewersTest, TheBlockReadsItsLevelsMembersAndKeepsTheLevelInsideThem)
{
    ExtenderScene scene;
    xEntity::eEntity* member = scene.Entity({});
    Sewers prototype;
    Read(prototype, "{level \"a\"}\n{level \"b\"}\n{dummytoselect {x 1}}\n");
    ASSERT_EQ(prototype.levels.size(), 2u);
    // A later block (a save) brings its own levels in place of the first's,
    // and a level past them is clamped with a warning.
    xTest::eConsoleCapture console;
    Read(prototype, "{currentlevel 5}\n{level \"c\"}\n{level \"d\"}\n{level \"e\"}\n{terrainplaned}\n");
    ASSERT_EQ(prototype.levels.size(), 3u);
    EXPECT_EQ(prototype.levels[0].raw, xEntity::xRaw::eId("c"));
    EXPECT_EQ(prototype.currentlevel, 2);
    EXPECT_NE(console.Text().find("Stored sewers level 5 is outside 0..2: 2 is used"), std::string::npos) << console.Text();
    EXPECT_TRUE(prototype.terrainplaned);

    prototype.members.entities = {member};
    const std::string text = Stored(prototype);
    Sewers read;
    Read(read, text);
    EXPECT_EQ(read.levels.size(), 3u);
    EXPECT_EQ(read.currentlevel, 2);
    EXPECT_TRUE(read.terrainplaned);
    EXPECT_EQ(read.members.entities, Entities{member});
    EXPECT_EQ(Stored(read), text);

    // An id of no entity leaves an empty entry.
    Sewers lost;
    Read(lost, "{guildentity 0xfff0}\n{currentlevel -1}\n");
    EXPECT_EQ(lost.members.entities, Entities{nullptr});
    EXPECT_EQ(lost.currentlevel, 0);
}

TEST(SewersTest, TheSceneListCountsByRawKingdomAndStrictDistanceFromTheGround)
{
    ExtenderScene scene;
    const size_t before = Sewers::All().size();
    xEntity::eEntity* low = Sewer(scene, Vec3(3.0f, 4.0f, 0.0f));
    xEntity::eEntity* high = Sewer(scene, Vec3(0.0f, 0.0f, 4.0f), "sewer_big");
    xEntity::eEntity* far = Sewer(scene, Vec3(30.0f, 0.0f, 0.0f));
    ASSERT_EQ(Sewers::All().size(), before + 3);
    EXPECT_EQ(Sewers::CountSewers(xEntity::xRaw::eId("sewer_small")), 2);
    // 5 away at the ground, 4 up: within 5 counts only the high one.
    EXPECT_EQ(Sewers::CountSewersNear(Vec2(0.0f, 0.0f), 5.0f), 1);
    EXPECT_EQ(Sewers::CountSewersNear(Vec2(0.0f, 0.0f), 5.001f), 2);

    BuildingWorld::Kingdom(low, "north");
    BuildingWorld::Kingdom(far, "south");
    EXPECT_EQ(Sewers::CountSewersOfKingdom(xEntity::xRaw::eId("sewer_small"), Game::KingdomDescriptor(eTag("north"))), 1);
    (void)high;
    xEntity::Delete(far, xEntity::DM_PLAIN);
    scene.Step(40);
    EXPECT_EQ(Sewers::CountSewers(xEntity::xRaw::eId("sewer_small")), 1);
}

TEST(SewersTest, AGuildsMemberListTellsOfAUnitMemberDeleted)
{
    ExtenderScene scene;
    xEntity::eEntity* entity = Sewer(scene, Vec3(0.0f, 0.0f, 0.0f));
    Sewers* sewer = Game::Extender<Sewers>(entity);
    xEntity::eEntity* unit = scene.Entity({"test_unit"});
    xEntity::eEntity* thing = scene.Entity({});
    sewer->AddGuildEntity(unit);
    sewer->AddGuildEntity(thing);
    EventRecorder<Game::Guild::eUnitRemoved> removed(Game::EVENT_JAILER_SECOND);
    xEntity::Delete(thing, xEntity::DM_PLAIN);
    xEntity::Delete(unit, xEntity::DM_PLAIN);
    ASSERT_EQ(removed.records.size(), 1u);
    EXPECT_EQ(removed.records[0].entity, unit);
    EXPECT_EQ(removed.records[0].unit, Game::Extender<Game::Unit>(unit));
    scene.Step(40);
    EXPECT_TRUE(sewer->members.entities.empty());
}

}  // namespace
