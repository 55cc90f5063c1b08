// "Set spawn prog": its variants' texts and summaries, and its keywords
// handing the chosen buildings new spawn programs.
#include <gtest/gtest.h>

#include "tests/game/support/scene_names.h"

#include <string>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/triggerssystem/commands/commands_set_spawn_prog.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/spawn/spawner_support.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

TEST(SetSpawnProg, ANewCommandIsNameAndTheRawSummaryHasNoBlankAfterItsZone)
{
    SC_SetSpawnProg command;
    EXPECT_STREQ(command.IR_Id(), "Set spawn prog");
    EXPECT_EQ(CommandCode(command), "{sc_set_spawn_prog_name \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "N: ; Z: ; S: ");
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{type name} {Name den} {Zone forest} {Spawn_prog \"wolves bears\"}",
         "{sc_set_spawn_prog_name \"den\" \"forest\" \"wolves bears\"}", "N: den; Z: forest; S: wolves bears"},
        {"{type TAG} {Tag lairs} {Spawn_prog wolves}", "{sc_set_spawn_prog_tag \"lairs\" \"\" \"wolves\"}",
         "T: lairs; Z: ; S: wolves"},
        {"{type raw} {Raw logovo} {Zone forest} {Spawn_prog wolves}",
         "{sc_set_spawn_prog_raw \"logovo\" \"forest\" \"wolves\"}", "R: logovo; Z:forest; S: wolves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(command, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(command), c.code);
        EXPECT_EQ(CommandSummary(command), c.summary);
    }
}

class SetSpawnProgRun : public testing::Test {
protected:
    SetSpawnProgRun()
    {
        wolves = world.Program("wolves", "2 2");
        bears = world.Program("bears", "1 1");
        MissionZone("forest", 50, 50, 5);
    }

    // A lair of the prototype at the place, listed among the buildings;
    // with or without a spawner extender.
    xEntity::eEntity* Lair(const char* raw, float x, bool spawner = true)
    {
        xEntity::eEntity* lair = spawner ? world.Lair() : world.Lair({});
        lair->RawId(xEntity::xRaw::eId(raw));
        lair->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 50, 0)), nullptr);
        Game::BuildingObserver::Get()->Add(lair);
        return lair;
    }
    // The program of each executor, null for an empty entry; none without
    // a spawner.
    static std::vector<const Game::SpawnProgram*> Programs(const xEntity::eEntity* lair)
    {
        std::vector<const Game::SpawnProgram*> programs;
        if (const Game::SpawnerExtender* spawner = Game::Extender<Game::SpawnerExtender>(lair))
            for (const auto& executor : spawner->GetExecutors())
                programs.push_back(executor ? executor->Program() : nullptr);
        return programs;
    }
    using Programs_ = std::vector<const Game::SpawnProgram*>;

    SpawnerWorld world;
    Game::SpawnProgram* wolves = nullptr;
    Game::SpawnProgram* bears = nullptr;
    SceneNames names;
};

// The named building wherever it stands without a zone; one without a
// spawner gets one; an unknown program keeps its empty place; an empty
// text leaves none.
TEST_F(SetSpawnProgRun, TheNameHandsItsBuildingTheProgramsInOrder)
{
    xEntity::eEntity* den = Lair("logovo", 80, false);
    names->Register(den, "", "den");
    ASSERT_EQ(Game::Extender<Game::SpawnerExtender>(den), nullptr);
    RunKeywords("{sc_set_spawn_prog_name \"den\" \"forest\" \"wolves\"}");
    EXPECT_EQ(Game::Extender<Game::SpawnerExtender>(den), nullptr);
    RunKeywords("{sc_set_spawn_prog_name \"den\" \"\" \"bears  ghosts wolves\"}");
    ASSERT_NE(Game::Extender<Game::SpawnerExtender>(den), nullptr);
    EXPECT_EQ(Game::Extender<Game::SpawnerExtender>(den)->SpawnPrograms(), "bears  ghosts wolves");
    EXPECT_EQ(Programs(den), (Programs_{bears, nullptr, wolves}));
    RunKeywords("{sc_set_spawn_prog_name \"nobody\" \"\" \"wolves\"}");
    RunKeywords("{sc_set_spawn_prog_name \"den\" \"nowhere\" \"\"}");
    EXPECT_TRUE(Programs(den).empty());
}

// The tag takes any tagged entity inside the zone; the raw only the
// observed buildings of the prototype.
TEST_F(SetSpawnProgRun, TheTagAndTheRawPickTheirBuildingsInsideTheZone)
{
    xEntity::eEntity* inside = Lair("logovo", 50);
    xEntity::eEntity* outside = Lair("logovo", 80);
    xEntity::eEntity* other = Lair("cave", 50);
    for (xEntity::eEntity* lair : {inside, outside})
        xEntity::Tagged(lair, eTag("lairs"), true);
    RunKeywords("{sc_set_spawn_prog_tag \"LAIRS\" \"forest\" \"wolves\"}");
    EXPECT_EQ(Programs(inside), (Programs_{wolves}));
    EXPECT_TRUE(Programs(outside).empty());
    RunKeywords("{sc_set_spawn_prog_raw \"Logovo\" \"\" \"bears wolves\"}");
    EXPECT_EQ(Programs(inside), (Programs_{bears, wolves}));
    EXPECT_EQ(Programs(outside), (Programs_{bears, wolves}));
    EXPECT_TRUE(Programs(other).empty());
    const std::string console = RunKeywords("{sc_set_spawn_prog_raw \"cave\" \"\" 5}");
    EXPECT_NE(console.find("sc_set_spawn_prog_raw: type of expr3 is wrong"), std::string::npos) << console;
    EXPECT_TRUE(Programs(other).empty());
}

}  // namespace
