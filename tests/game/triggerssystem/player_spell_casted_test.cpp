// "Player spell casted": its text and summary, and the memory of its
// keyword: before any cast, after the chosen spell and after another, each
// compiled condition with a memory of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/gui/gui_spell_cast_user_action.h"
#include "game/triggerssystem/terms/terms_player_spell_casted.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/game/triggerssystem/term_triggers.h"

namespace {

using namespace Game::TriggerSystem;

void Cast(const char* spell)
{
    const Game::Ui::SpellCastedEvent casted(spell);
    eEvent(Game::Ui::EVENT_SPELL_CASTED, &casted).Send();
}

SC_PalyerSpellCasted* Waiting(const char* spell)
{
    auto* term = new SC_PalyerSpellCasted;
    term->params.Value<CastSpell>() = spell;
    return term;
}

TEST(PlayerSpellCasted, ANewTermItsTextAndSummary)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Player spell casted"));
    auto* term = dynamic_cast<SC_PalyerSpellCasted*>(made.get());
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(CommandCode(*term), "{sc_player_spell_casted \"\"}");
    EXPECT_EQ(CommandSummary(*term), "S: ");
    LoadFrom(*term, "{properties {Spell Fireball}}");
    EXPECT_EQ(CommandCode(*term), "{sc_player_spell_casted \"Fireball\"}");
    EXPECT_EQ(CommandSummary(*term), "S: Fireball");
}

TEST(PlayerSpellCasted, TheAtomRemembersTheLastSpellCastExactly)
{
    eAtom_sc_player_spell_casted_cls atom;
    EXPECT_EQ(atom.LastCast(), "");
    Cast("fireball");
    EXPECT_EQ(atom.LastCast(), "fireball");
    eEvent(7200042).Send();
    Cast("");
    EXPECT_EQ(atom.LastCast(), "");
    // A wrongly typed spell is warned without a number.
    const std::string wrong = RunKeywords("{con {sc_player_spell_casted 5}}");
    EXPECT_NE(wrong.find("sc_player_spell_casted: type of expr is wrong <int> (req <string>)"), std::string::npos)
        << wrong;
}

// Autoreset triggers follow the last spell cast; an empty spell holds until
// the first cast.
TEST(PlayerSpellCasted, BeforeAnyCastAfterTheChosenSpellAndAfterAnother)
{
    TermTriggers scene;
    xHelper::eTrigger* fire = scene.Trigger("fire", Waiting("fireball"), true);
    xHelper::eTrigger* none = scene.Trigger("none", Waiting(""), true);
    scene.Start();
    scene.Check();
    EXPECT_FALSE(fire->On());
    EXPECT_TRUE(none->On());

    Cast("fireball");
    scene.Check();
    EXPECT_TRUE(fire->On());
    EXPECT_FALSE(none->On());
    scene.Check();
    EXPECT_TRUE(fire->On());

    // Cast and cast over before the next check: only the last one counts.
    Cast("Fireball");
    scene.Check();
    EXPECT_FALSE(fire->On());
    Cast("fireball");
    Cast("frost");
    scene.Check();
    EXPECT_FALSE(fire->On());
    EXPECT_EQ(scene.Fired("fire"), 1);
}

// A condition compiled after a cast never saw it; two conditions hold a
// memory each.
TEST(PlayerSpellCasted, EachCompiledConditionHasAMemoryOfItsOwn)
{
    Cast("fireball");
    TermTriggers scene;
    xHelper::eTrigger* first = scene.Trigger("first", Waiting("fireball"), true);
    xHelper::eTrigger* second = scene.Trigger("second", Waiting("fireball"), true);
    scene.Start();
    scene.Check();
    EXPECT_FALSE(first->On());
    Cast("fireball");
    scene.Check();
    EXPECT_TRUE(first->On());
    EXPECT_TRUE(second->On());
}

}  // namespace
