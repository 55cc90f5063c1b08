// The entity base's atoms in compiled code: a text that uses them runs
// from its root in the compact form and does what the tree evaluator does,
// drawing from the randomizer in the same order.
#include <gtest/gtest.h>

#include <vector>

#include "entity_support.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene_fixture.h"
#include "script/function.h"
#include "script/stack.h"
#include "support/script_text_run.h"

using namespace xEntity;

namespace {

struct eOutcome {
    xTest::eTextRun run;
    std::vector<eTag> tags;
    uint32_t draws = 0;
};

// The text run on a fresh entity in a scene of its own with it as the
// context, from a randomizer of a fixed state.
eOutcome RunOnEntity(const string& text, bool compiled, size_t turns)
{
    xTest::eOpenEntity entity;
    xTest::eSceneFixture scene;
    entity.Instance(1);
    xRnd::eRandomizer own;
    own.state = 777;
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::randomizer = &own;
    eOutcome outcome;
    outcome.run = xTest::RunText(StaticBase(), text, compiled, turns,
                                 [&](xScript::eStack& s) { s.ContextPush(ScriptManipulator(&entity)); });
    xRnd::randomizer = saved;
    outcome.tags = Tags(&entity);
    outcome.draws = own.count;
    return outcome;
}

TEST(EntityScriptCompiled, TheBasesAtomsRunCompiledAsOnTheTree)
{
    for (const char* text : {"{for i 1 3 {tags \"+red -blue\"} {con {tagged \"red\"} {rand}}}",
                             "{for i 1 2 {tags 5} {con {tagged \"blue\"}}} {tags \"+blue\"}"}) {
        const eOutcome tree = RunOnEntity(text, false, 0);
        const eOutcome compiled = RunOnEntity(text, true, 0);
        EXPECT_EQ(std::string(tree.run.console), std::string(compiled.run.console)) << text;
        EXPECT_EQ(std::string(tree.run.thrown), std::string(compiled.run.thrown)) << text;
        EXPECT_EQ(tree.tags, compiled.tags) << text;
        EXPECT_EQ(tree.draws, compiled.draws) << text;
        // A bound of one turn stops the loop only where it runs compiled.
        EXPECT_EQ(std::string(RunOnEntity(text, true, 1).run.thrown), xScript::xInternal::eCodeBudgetSpent().what())
            << text;
        EXPECT_EQ(std::string(RunOnEntity(text, false, 1).run.thrown), "") << text;
    }
}

}  // namespace
