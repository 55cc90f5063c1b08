// The mission-commands fuzz seeds of the entity commands and of the loops
// over "step_select" selectors: each loads as one trigger holding its
// command, runs a quant in a scene of two kingdoms, a zone and a tagged
// unit, and stores back to what it loaded.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/fuzz_seed.h"
#include "test_paths.h"

namespace {

// Replays stored seed texts through the global trigger table, with a new scene for each seed.
// Mission() writes the table's mission part as text, and the test compares two such texts: one
// taken straight after the seed is loaded, and one after the table is cleared and filled again
// from the first. The seed text itself is not compared, so its spacing may differ from what the
// table writes. The table is reached through Get() and not held by the test, so each pass empties
// it at its end.
std::string Mission()
{
    return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
}

TEST(EntityCommandSeeds, EachSeedLoadsRunsAndStoresBack)
{
    // The command column is the id the loaded command must answer from IR_Id(). It names the
    // command and not the variant, so the tag, raw and name seeds of one command share it.
    const struct {
        const char* file;
        const char* command;
    } seeds[] = {
        {"experience_tag.txt", "Experience"},
        {"experience_raw.txt", "Experience"},
        {"experience_zone.txt", "Experience"},
        {"experience_name.txt", "Experience"},
        {"delete_entity_tag.txt", "Delete entity"},
        {"delete_entity_raw.txt", "Delete entity"},
        {"delete_entity_name.txt", "Delete entity"},
        {"delete_entity_script.txt", "Delete entity"},
        {"link_zone_tag.txt", "Link zone"},
        {"link_zone_name.txt", "Link zone"},
        {"link_fx_tag.txt", "Link fx"},
        {"link_fx_raw.txt", "Link fx"},
        {"link_fx_script.txt", "Link fx"},
        {"link_fx_mode_9.txt", "Link fx"},
        {"go_safety_building_tag.txt", "Go safety building"},
        {"go_safety_building_raw.txt", "Go safety building"},
        {"go_safety_building_name.txt", "Go safety building"},
        {"cast_spell_name.txt", "Cast spell"},
        {"cast_spell_tag.txt", "Cast spell"},
        {"cast_spell_zones_unknown_zone.txt", "Cast spell"},
        {"cast_spell_script.txt", "Cast spell"},
        // The scene's loop over stored "step_select" selectors.
        {"step_select_unknown_gatherer.txt", "entity.for_each"},
        {"step_select_include.txt", "entity.for_each"},
        {"step_select_amount_minus_one.txt", "entity.for_each"},
    };
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.file);
        const std::string text = xTest::FuzzSeed(VARN_TEST_DATA, "corpus_mission_commands", seed.file);
        // A failed assertion here or below returns from the whole test, so the seeds after it are
        // not tried; the trace names the one that stopped it.
        ASSERT_FALSE(text.empty());
        ReportRecorder reports;
        ExtenderScene scene;
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("gate", 0, 0, 5);
        xEntity::Tagged(scene.Entity({"entitynationality"}), eTag("raiders"), true);
        xHelper::eTriggers& table = *xHelper::eTriggers::Get();
        xTest::eTextReader in(text);
        table.LoadFrom(in.reader, xScene::ESP_Mission);
        ASSERT_EQ(table.Size(), 1);
        auto* trigger = static_cast<xHelper::eTrigger*>(table.Item(0));
        auto& action = *dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action());
        // Items()[0] is read next, so a wrong size has to end the test here and not merely be
        // noted.
        ASSERT_EQ(action.Items().size(), 1u);
        const auto* command = dynamic_cast<const xHelper::eScriptCommand*>(action.Items()[0]);
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->IR_Id(), seed.command);
        // Taken before the quant, so that nothing the run does to the trigger can enter the text
        // that the reload is compared with.
        const std::string loaded = Mission();
        scene.scene.GameMode(true);
        scene.Step(40);
        table.Clear();
        xTest::eTextReader again(loaded);
        table.LoadFrom(again.reader, xScene::ESP_Mission);
        EXPECT_EQ(Mission(), loaded);
        table.Clear();
    }
}

}  // namespace
