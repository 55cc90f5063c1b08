// "Update spawner": its variants' texts and summaries with the state by
// name, and its keywords switching the spawners of the chosen entities.
#include <gtest/gtest.h>

#include <string>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_entity_spawner.h"
#include "game/triggerssystem/commands/commands_update_spawner.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

TEST(UpdateSpawner, ANewCommandIsRawAndOffAndTheStateIsShownByName)
{
    SC_UpdateSpawner command;
    EXPECT_STREQ(command.IR_Id(), "Update spawner");
    EXPECT_EQ(CommandCode(command), "{sc_update_spawner_raw \"\" 0 \"\"}");
    EXPECT_EQ(CommandSummary(command), "R: ; S: off; Z: ");
    LoadFrom(command, "{properties {type TAG} {Tag lairs} {State ON} {Zone forest}}");
    EXPECT_EQ(CommandCode(command), "{sc_update_spawner_tag \"lairs\" 1 \"forest\"}");
    EXPECT_EQ(CommandSummary(command), "T: lairs; S: on; Z: forest");
    EXPECT_EQ(Stored(command),
              "{properties\r\n\t {type tag}\r\n\t{Tag lairs}\r\n\t{State on}\r\n\t{Zone forest}\r\n}\r\n");
    LoadFrom(command, "{properties {type name} {Name den}}");
    EXPECT_EQ(CommandSummary(command), "N: den; S: off; Z: ");

    // A state of no name keeps the one held and is reported.
    ReportRecorder reports;
    LoadFrom(command, "{properties {State half}}");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/TriggerSystem/NamedChoice(1) : Update spawner: unknown State <half>, kept off");
    // Hand-written text can hold any number: the summary names no state.
    command.Name().SpawnerState::value = -1;
    EXPECT_EQ(CommandSummary(command), "N: den; S: ; Z: ");
}

class UpdateSpawnerRun : public testing::Test {
protected:
    UpdateSpawnerRun()
    {
        MissionZone("forest", 50, 50, 5);
    }

    // A lair of the prototype at the place; listed among the buildings
    // unless told otherwise.
    xEntity::eEntity* Lair(const char* raw, float x, bool listed = true)
    {
        xEntity::eEntity* lair = scene.Entity({"entityspawner"});
        lair->RawId(xEntity::xRaw::eId(raw));
        lair->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 50, 0)), nullptr);
        if (listed)
            Game::BuildingObserver::Get()->Add(lair);
        return lair;
    }
    static bool On(const xEntity::eEntity* lair) { return Game::Extender<Game::EntitySpawner>(lair)->enabled; }

    ExtenderScene scene;
    SceneNames names;
};

// Only the listed buildings of exactly that name.
TEST_F(UpdateSpawnerRun, TheRawNameMatchesOnlyExactlyAmongTheBuildings)
{
    xEntity::eEntity* logovo = Lair("logovo", 50);
    xEntity::eEntity* bigger = Lair("logovo_big", 50);
    xEntity::eEntity* unlisted = Lair("logovo", 50, false);
    for (const char* name : {"Logovo", "logov", "logovo"})
        RunKeywords(std::string("{sc_update_spawner_raw \"") + name + "\" 0 \"\"}");
    EXPECT_FALSE(On(logovo));
    EXPECT_TRUE(On(bigger));
    EXPECT_TRUE(On(unlisted));
}

// Any number but 0 switches on; outside the zone a spawner keeps its flag.
TEST_F(UpdateSpawnerRun, TheStateAndTheZone)
{
    xEntity::eEntity* inside = Lair("den", 50);
    xEntity::eEntity* outside = Lair("den", 80);
    xEntity::eEntity* plain = scene.Entity({});
    for (xEntity::eEntity* entity : {inside, outside, plain})
        xEntity::Tagged(entity, eTag("lairs"), true);
    RunKeywords("{sc_update_spawner_tag \"Lairs\" 0 \"forest\"}");
    EXPECT_FALSE(On(inside));
    EXPECT_TRUE(On(outside));
    RunKeywords("{sc_update_spawner_tag \"lairs\" 0 \"\"}");
    EXPECT_FALSE(On(outside));
    RunKeywords("{sc_update_spawner_tag \"lairs\" -1 \"nowhere\"}");
    EXPECT_TRUE(On(inside));
    EXPECT_TRUE(On(outside));

    names->Register(outside, "", "den");
    RunKeywords("{sc_update_spawner_name \"den\" 0 \"forest\"}");
    RunKeywords("{sc_update_spawner_name \"nobody\" 0 \"\"}");
    EXPECT_TRUE(On(outside));
    RunKeywords("{sc_update_spawner_name \"den\" 0 \"\"}");
    EXPECT_FALSE(On(outside));
    const std::string console = RunKeywords("{sc_update_spawner_name \"den\" \"on\" \"\"}");
    EXPECT_NE(console.find("sc_update_spawner_name: type of expr2 is wrong <string> (req <int>)"), std::string::npos)
        << console;
    EXPECT_FALSE(On(outside));
}

}  // namespace
