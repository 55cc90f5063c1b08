// The game's console atoms in compiled code: a text that uses them runs
// from its root in the compact form and does what the tree evaluator does.
#include <gtest/gtest.h>

#include "game/ai/ai_enchant.h"
#include "game/ai/ai_path_settings.h"
#include "game/inventoryitems/inventoryitems_definitions_console.h"
#include "script/base.h"
#include "script/function.h"
#include "support/script_text_run.h"

namespace {

using Game::AI::PathSettings;

struct eOutcome {
    xTest::eTextRun run;
    uint32_t mode = 0;
};

// The text run in a base of the commands; the path mode it left.
eOutcome RunCommands(const string& text, bool compiled, size_t turns)
{
    xScript::eBase base(&xScript::StaticBase(), nullptr);
    base.AtomRegister("vhPathMode", &PathSettings::MakeModeCommand);
    base.AtomRegister("vhEnumEnchants", &Game::MakeEnumEnchantsCommand);
    const uint32_t saved = PathSettings::mode;
    eOutcome outcome;
    outcome.run = xTest::RunText(base, text, compiled, turns);
    outcome.mode = PathSettings::mode;
    PathSettings::mode = saved;
    return outcome;
}

TEST(ConsoleCompiled, CommandsRunCompiledAsOnTheTree)
{
    for (const char* text : {"{for i 0 2 {con {vhPathMode i}}} {con {vhEnumEnchants}}",
                             "{for i 3 1 {vhPathMode {- i 1}}} {vhPathMode}"}) {
        const eOutcome tree = RunCommands(text, false, 0);
        const eOutcome compiled = RunCommands(text, true, 0);
        EXPECT_EQ(std::string(tree.run.console), std::string(compiled.run.console)) << text;
        EXPECT_EQ(std::string(tree.run.thrown), std::string(compiled.run.thrown)) << text;
        EXPECT_EQ(tree.mode, compiled.mode) << text;
        // A bound of one turn stops the loop only where it runs compiled.
        EXPECT_EQ(std::string(RunCommands(text, true, 1).run.thrown), xScript::xInternal::eCodeBudgetSpent().what())
            << text;
        EXPECT_EQ(std::string(RunCommands(text, false, 1).run.thrown), "") << text;
    }
}

}  // namespace
