// "AI task active": its texts and summaries, and what tagged units, a
// building among them and an empty tag answer for each task, inside a zone
// and anywhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/triggerssystem/terms/terms_check_ai_task.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/ai/behaviour_world.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

TEST(CheckAITask, ANewTermAndItsTextsAndSummaries)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("AI task active"));
    auto* term = dynamic_cast<SC_CheckAITask*>(made.get());
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->Type(), 0);
    EXPECT_EQ(CommandCode(*term), "{sc_check_ai_task_any_tag \"\" 0 \"\"}");
    EXPECT_EQ(CommandSummary(*term), "T: ; T: protect; Z: ");
    LoadFrom(*term, "{properties {type \"all tagged\"} {Tag guards} {Task sleep} {Zone gate}}");
    EXPECT_EQ(CommandCode(*term), "{sc_check_ai_task_all_tag \"guards\" 1 \"gate\"}");
    EXPECT_EQ(CommandSummary(*term), "T: guards; T: sleep; Z: gate");
    EXPECT_NE(Stored(*term).find("{Task sleep}"), std::string::npos) << Stored(*term);
    LoadFrom(*term, "{properties {type \"any tagged\"} {Task attack}}");
    EXPECT_EQ(CommandCode(*term), "{sc_check_ai_task_any_tag \"\" 2 \"\"}");
}

// The guard inside the gate protects; the one outside protects too and
// fights; the sleeper fights in its sleep. The post is a building.
TEST(CheckAITask, AnyOrAllOfTheTaggedUnitsAndABuildingThatNeverMatches)
{
    BehaviourWorld world;
    MissionZone("gate", 0, 0, 5);
    xEntity::eEntity* post = world.scene.Entity({});
    auto unit = [&](float x, const char* task, bool fighting, std::initializer_list<const char*> tags) {
        xEntity::eEntity* made = world.Unit();
        made->InitPlacement(Vec3(x, 0, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        auto* behaviour = Game::Extender<TestBehaviour>(made);
        behaviour->StartTask(behaviour->Find(std::string(task) == "SleepTask" ? Game::AI::kEveryday : Game::AI::kGolem,
                                             task));
        if (fighting)
            behaviour->EnterAttackMode(post);
        for (const char* tag : tags)
            xEntity::Tagged(made, eTag(tag), true);
        return made;
    };
    unit(0, "ProtectEntityTask", false, {"guards", "mixed"});
    unit(50, "ProtectEntityTask", true, {"guards"});
    unit(60, "SleepTask", true, {"sleepers"});
    xEntity::Tagged(post, eTag("mixed"), true);

    const struct {
        bool all;
        const char* tag;
        int task;
        const char* zone;
        bool holds;
    } cases[] = {
        {false, "guards", 0, "", true},     {true, "Guards", 0, "", true},     {true, "guards", 2, "", false},
        {false, "guards", 2, "", true},     {true, "guards", 1, "", false},    {false, "guards", 1, "", false},
        // The fight alone answers "attack", whatever the task.
        {true, "sleepers", 2, "", true},    {true, "sleepers", 1, "", true},   {true, "sleepers", 0, "", false},
        // A building counts and never matches.
        {false, "mixed", 0, "", true},      {true, "mixed", 0, "", false},
        // Nothing tagged is false for both.
        {true, "nobody", 0, "", false},     {false, "", 0, "", false},          {true, "", 2, "", false},
        // Only those inside a zone found; an unknown zone limits nothing.
        {false, "guards", 2, "gate", false}, {true, "guards", 0, "gate", true}, {false, "guards", 2, "moat", true},
        // A task of no checker.
        {false, "guards", 3, "", false},    {false, "guards", -1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? "all " : "any ") + c.tag + " " + std::to_string(c.task) + " " + c.zone);
        EXPECT_EQ(c.all ? SC_CheckAITask::AllTagged(c.tag, c.task, c.zone)
                        : SC_CheckAITask::AnyTagged(c.tag, c.task, c.zone),
                  c.holds);
    }
    EXPECT_EQ(RunKeywords("{con {sc_check_ai_task_all_tag \"sleepers\" 2 \"\"}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {sc_check_ai_task_any_tag \"sleepers\" 3 \"\"}}"), "0\n");
}

}  // namespace
