// The base of the game's trigger terms, through terms of the three shapes
// made for the test: the comparison of the "Operation" texts over ints and
// floats, a term's text, summary and "type", a term that is a list of terms
// too, and terms in a mission trigger checked by the game's quant.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/internal/triggerssystem_keyword.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/triggerssystem/triggerssystem_operation.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::TriggerSystem;

using ProbeKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &Game::GetKingdoms>;
using ProbeValue = Utility::RIXTemplatedParam<float, ParamNameGenerated_Valuename>;
using ProbeTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &Game::GetKingdoms>;

// One parameter object: whether a kingdom's gold compares with a value.
struct GoldParams : SC_TypeBase, TriggerParamsList<ProbeKingdom, Operation, ProbeValue> {
    // Declares the parameters of the list above as the term's properties; loading and storing go
    // by them.
    void Handle() override { Declare(); }
    // Call writes the values after the name in the order of the parameter list. That order must
    // match the arguments of GoldTerm::Holds, which the registered keyword passes by position:
    // kingdom, operation, value.
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{test_term_gold"); }
    // The value is left out of the summary on purpose of the test's shape: "K: north; O: >="
    // stands for a term whose script text also holds 2.5.
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "K: " + Value<ProbeKingdom>() + "; O: " + Value<Operation>();
    }
};

class GoldTerm : public ParamsTerm<GoldParams> {
public:
    GoldTerm() : ParamsTerm(nullptr) {}

    // No answer for a kingdom the scene does not have.
    static std::optional<bool> Holds(const string& kingdom, const string& operation, const float& value)
    {
        // Counted before the lookup, so a check that finds no kingdom counts as well.
        ++checks;
        const Game::Kingdom* found = FindKingdom(kingdom);
        if (!found) {
            ConsoleLine("Kingdom <" + kingdom + "> not found.");
            // An empty answer is kept apart from false: the comparison was not made at all, and
            // the console line says why.
            return std::nullopt;
        }
        return Game::CompareFloatValues(operation, found->Gold(), value);
    }
    // Static because Holds is reached through the keyword, without a term object. It adds up over
    // the whole process, so TermTriggers sets it to 0 before each of its tests.
    static inline int checks = 0;
};

// Variants: by tag, or anywhere (no parameters, no summary of its own).
struct ByTag : SC_TypeBase, TriggerParamsList<ProbeTag> {
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{test_term_tag"); }
    void Export(string& text, const xRix::eValueInfo&) const override { text = "T: " + Value<ProbeTag>(); }
};
// Has no Export of its own, so asking for its summary leaves the caller's text untouched.
struct Anywhere : SC_TypeBase {
    void Handle() override {}
    void Store(xHelper::eCompiler& compiler) const override { compiler << "{test_term_anywhere}"; }
};
// A type is the number in its row, not the row's position: "anywhere" stands first but is 1. The
// row with the null name ends the table.
const xEnumWithNames::eItem kPlaces[] = {{"anywhere", 1}, {"tag", 0}, {nullptr, 0}};

class PlaceTerm : public VariantTerm {
public:
    // The position in this list is the type number, so tag_ is 0 and anywhere_ is 1, matching
    // kPlaces. The last argument makes the tag variant the one a new term starts with.
    PlaceTerm() : VariantTerm(nullptr, kPlaces) { Variants({&tag_, &anywhere_}, 0); }

private:
    ByTag tag_;
    Anywhere anywhere_;
};

class PlaceCondition : public VariantCondition {
public:
    // The same two variants, listed in the other order: Anywhere is made first and put at 1, ByTag
    // second and put at 0. The leading 0 is the starting type, so a new condition is by tag, like
    // PlaceTerm.
    PlaceCondition() : VariantCondition(nullptr, kPlaces) { OwnVariantsAt<Anywhere, ByTag>(0, {1, 0}); }
};

// No parameters at all.
class StartTerm : public Term {
public:
    StartTerm() : Term(nullptr, false) {}
    // The space before the brace is part of the text and reappears in the summary, which falls
    // back to this text.
    void Store(xHelper::eCompiler& compiler) const override { compiler << " {test_term_start}"; }
};

// Plain functions with fixed argument types, so that their addresses can be given to the Keyword
// template.
bool CompareInts(const string& operation, const int& a, const int& b) { return Game::CompareValues(operation, a, b); }
bool CompareFloats(const string& operation, const float& a, const float& b)
{
    return Game::CompareFloatValues(operation, a, b);
}

void RegisterProbes()
{
    // Several tests and the fixture call this, and the static initialiser runs the registration
    // only once per process. The types listed for each keyword repeat the parameters of its
    // function.
    static const bool registered = [] {
        xScript::StaticBase().AtomRegister("test_term_gold", &Keyword<&GoldTerm::Holds, string, string, float>::Make);
        xScript::StaticBase().AtomRegister("test_compare_int", &Keyword<&CompareInts, string, int, int>::Make);
        xScript::StaticBase().AtomRegister("test_compare_float", &Keyword<&CompareFloats, string, float, float>::Make);
        return true;
    }();
    (void)registered;
}

// Each case goes through script keywords, so the reading of the arguments is tested together with
// the comparison.
TEST(TermOperation, TheSixTextsDecideExactlyOverIntsAndFloats)
{
    RegisterProbes();
    const struct {
        const char* operation;
        int a, b;
        bool holds;
    } cases[] = {
        {"==", 2, 2, true},   {"==", 2, 3, false}, {"!=", 2, 3, true},  {"!=", 2, 2, false}, {">", 3, 2, true},
        {">", 2, 2, false},   {"<<", 2, 3, true},  {"<<", 2, 2, false}, {">=", 2, 2, true},  {">=", 1, 2, false},
        {"<<=", 2, 2, true},  {"<<=", 3, 2, false},
        // Only the six texts, exactly: any other never holds.
        {"<", 2, 3, false},   {"<=", 2, 2, false}, {"", 2, 2, false},   {" ==", 2, 2, false}, {"== ", 2, 2, false},
        {"=", 2, 2, false},   {">>", 3, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.operation + "\" " + std::to_string(c.a) + " " + std::to_string(c.b));
        // "con" prints the keyword's truth as 1 or 0 with a line end.
        const std::string expected = c.holds ? "1\n" : "0\n";
        const std::string args = std::string(" \"") + c.operation + "\" " + std::to_string(c.a) + " " + std::to_string(c.b);
        EXPECT_EQ(RunKeywords("{con {test_compare_int" + args + "}}"), expected);
        // The same between halves.
        const std::string halves = std::string(" \"") + c.operation + "\" " + std::to_string(c.a) + ".5 " +
                                   std::to_string(c.b) + ".5";
        // Adding a half to both sides keeps the answer: "<<" with 2 and 3 becomes 2.5 and 3.5,
        // which still holds.
        EXPECT_EQ(RunKeywords("{con {test_compare_float" + halves + "}}"), expected);
    }
    // Floats that differ by less than one.
    EXPECT_TRUE(Game::CompareFloatValues("<<", 1.25f, 1.5f));
    // Both values become 1 when cut to int, and 1 is not less than 1; the float comparison above
    // sees the difference.
    EXPECT_FALSE(Game::CompareValues("<<", int(1.25f), int(1.5f)));
}

// A keyword runs again and again in a loop: literals give the same answer
// at every run, an argument that changes is read anew at every run, and a
// literal of the wrong type warns at every run.
TEST(TermOperation, AKeywordRunAgainReadsWhatChangesAndWarnsEachTime)
{
    RegisterProbes();
    EXPECT_EQ(RunKeywords("{for i 1 3 {con {test_compare_int \"<<\" 1 2}}}"), "1\n1\n1\n");
    // i is read at each run: 1 is less than 2, but 2 and 3 are not. A value kept from the first
    // run would print 1 three times.
    EXPECT_EQ(RunKeywords("{for i 1 3 {con {test_compare_int \"<<\" i 2}}}"), "1\n0\n0\n");
    // The same with the changing argument last: 3 is greater than 1 and 2, but not than 3.
    EXPECT_EQ(RunKeywords("{for i 1 3 {con {test_compare_int \">\" 3 i}}}"), "1\n1\n0\n");
    const std::string wrong = RunKeywords("{for i 1 2 {con {test_compare_int \"<<\" \"x\" 2}}}");
    const std::string warning = "test_compare_int: type of expr2 is wrong <string> (req <int>)";
    const size_t first = wrong.find(warning);
    // Must stop here on a failure, because the search below starts from this position.
    ASSERT_NE(first, std::string::npos) << wrong;
    // The search goes on behind the first warning, so a second one from the second run has to be
    // there.
    EXPECT_NE(wrong.find(warning, first + warning.size()), std::string::npos) << wrong;
}

TEST(TermBase, TextsSummariesAndTheEditorsProperties)
{
    GoldTerm gold;
    EXPECT_STREQ(gold.CopyPasteSignature(), "helper.script.term");
    EXPECT_TRUE(gold.Subleveled());
    EXPECT_FALSE(gold.AddInside());
    // New text parameters are written as empty quotes and the float as a plain 0.
    EXPECT_EQ(CommandCode(gold), "{test_term_gold \"\" \"\" 0}");
    LoadFrom(gold, "{properties {Kingdom north} {Operation \">=\"} {Value 2.5}}");
    EXPECT_EQ(CommandCode(gold), "{test_term_gold \"north\" \">=\" 2.5}");
    EXPECT_EQ(CommandSummary(gold), "K: north; O: >=");
    // The exact layout is checked: lines end in a carriage return and a line feed, the first
    // property is indented by a tab and a space, the others by a tab alone. The operation is
    // quoted, the plain word north is not.
    EXPECT_EQ(Stored(gold), "{properties\r\n\t {Kingdom north}\r\n\t{Operation \">=\"}\r\n\t{Value 2.5}\r\n}\r\n");

    // Without parameters: a placeholder, and its own text as its summary.
    StartTerm start;
    EXPECT_EQ(start.Helper(), nullptr);
    EXPECT_EQ(CommandSummary(start), " {test_term_start}");
    EXPECT_EQ(Stored(start), "");
}

TEST(TermBase, TheTypeChoosesTheVariantAndAnUnknownOneIsKeptAndReported)
{
    // Collects what is reported during the test, so that both the silence of the known types and
    // the one report for the unknown type can be checked.
    ReportRecorder reports;
    PlaceTerm term;
    EXPECT_EQ(CommandCode(term), "{test_term_tag \"\"}");
    LoadFrom(term, "{properties {type tag} {Tag guards}}");
    EXPECT_EQ(CommandSummary(term), "T: guards");
    LoadFrom(term, "{properties {type ANYWHERE}}");
    // ANYWHERE is found despite its case and gives the number of its row; further down it is
    // stored in the table's own spelling.
    EXPECT_EQ(term.Type(), 1);
    EXPECT_EQ(CommandCode(term), "{test_term_anywhere}");
    // A variant without a summary of its own leaves the line as it was.
    string line = "before";
    term.RIX_Export(&line, xRix::eValueInfo::ZERO);
    EXPECT_EQ(line, "before");
    EXPECT_EQ(Stored(term), "{properties\r\n\t {type anywhere}\r\n}\r\n");
    // Back to the tag: its value was kept.
    LoadFrom(term, "{properties {type tag}}");
    EXPECT_EQ(CommandCode(term), "{test_term_tag \"guards\"}");
    EXPECT_TRUE(reports.lines.empty());

    // The term is by tag at this point, so that type stays, and the rest of the block is still
    // loaded: raiders replaces guards in the kept variant.
    LoadFrom(term, "{properties {type everyone} {Tag raiders}}");
    EXPECT_EQ(term.Type(), 0);
    EXPECT_EQ(CommandCode(term), "{test_term_tag \"raiders\"}");
    // Stops the test unless there is exactly one report, since the next line reads the first.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("unknown type <everyone>, kept tag"), std::string::npos) << reports.lines[0];
}

TEST(TermBase, AListOfTermsWritesOnlyItsVariantAndOffersTheRegisteredTerms)
{
    PlaceCondition condition;
    // The variants were made in their own order, each at its number.
    EXPECT_EQ(CommandCode(condition), "{test_term_tag \"\"}");
    // The condition is a term and a list at once; the cast picks its side as a term, for loading
    // here and for the summary below.
    LoadFrom(static_cast<xHelper::eScriptTerm&>(condition), "{properties {type tag} {Tag guards}}");
    // The two items must leave no trace: the text and the summary checked next are those of the
    // tag variant alone.
    condition.Items().push_back(new ST_TagsCount);
    condition.Items().push_back(new PlaceTerm);
    EXPECT_EQ(CommandCode(condition), "{test_term_tag \"guards\"}");
    EXPECT_EQ(CommandSummary(static_cast<xHelper::eScriptTerm&>(condition)), "T: guards");
    EXPECT_STREQ(condition.CopyPasteSignature(), "helper.script.term");

    strings offered;
    condition.Item_GetList(offered);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Tags count"), offered.end());
    // The order ignores case, so a plain string comparison could call a correctly sorted list
    // unsorted.
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end(), [](const string& a, const string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }));
    // The new term is handed to the caller and not put into the condition's list, so the test owns
    // and frees it.
    std::unique_ptr<xRix::eServer> made(condition.Item_New("Tags count"));
    EXPECT_NE(dynamic_cast<ST_TagsCount*>(made.get()), nullptr);
    // Unlike types and tags, the name of a term must match in case; any other spelling gives null.
    EXPECT_EQ(condition.Item_New("tags count"), nullptr);
}

class TermTriggers : public testing::Test {
protected:
    TermTriggers()
    {
        // The keyword has to be known before a trigger holding a GoldTerm is compiled and checked.
        RegisterProbes();
        GoldTerm::checks = 0;
        // The kingdom has 100 gold, just above the 99.5 that the last test asks for.
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")))->Set(0, 100.0f);
    }

    // Makes a trigger in the scene's own list with the term as an item of its condition, and
    // returns it so that a test can ask whether it went on.
    xHelper::eTrigger* Trigger(xHelper::eScriptTerm* term)
    {
        auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Probe"));
        dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition())->Items().push_back(term);
        return trigger;
    }
    // A second of game time in quants of 40 ms.
    void Second()
    {
        // 25 steps of 40 ms make 1000 ms.
        for (int i = 0; i < 25; ++i)
            scene.Step(40);
    }

    ExtenderScene scene;
};

TEST_F(TermTriggers, AConditionWithoutAnEnabledTermFiresAtItsFirstCheck)
{
    auto* gold = new GoldTerm;
    // If this term were asked, the unknown kingdom would keep the trigger off. Firing, with no
    // check counted, shows that a disabled term is skipped altogether.
    gold->params.Value<ProbeKingdom>() = "nowhere";
    gold->Disabled(true);
    xHelper::eTrigger* trigger = Trigger(gold);
    scene.scene.GameMode(true);
    scene.Step(40);
    EXPECT_TRUE(trigger->On());
    EXPECT_EQ(GoldTerm::checks, 0);
}

TEST_F(TermTriggers, AKingdomNotFoundLeavesTheTriggerOffWithALineAtEveryCheck)
{
    auto* gold = new GoldTerm;
    // At least 0 would hold for a kingdom with any gold or none, so only the missing kingdom can
    // keep the trigger off.
    LoadFrom(*gold, "{properties {Kingdom nowhere} {Operation \">=\"} {Value 0}}");
    xHelper::eTrigger* trigger = Trigger(gold);
    xTest::eConsoleCapture console;
    scene.scene.GameMode(true);
    Second();
    EXPECT_FALSE(trigger->On());
    // At the first quant, then four times a second.
    EXPECT_EQ(GoldTerm::checks, 5);
    const strings lines = console.Lines();
    // One line for each check: the missing kingdom is neither remembered nor reported only once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Kingdom <nowhere> not found.\n"), 5) << console.Text();

}

TEST_F(TermTriggers, AKingdomThatIsThereAnswersAndFiresTheTrigger)
{
    auto* gold = new GoldTerm;
    // Loaded as North while the kingdom was added as north, so the lookup has to ignore case.
    LoadFrom(*gold, "{properties {Kingdom North} {Operation \">=\"} {Value 99.5}}");
    xHelper::eTrigger* trigger = Trigger(gold);
    scene.scene.GameMode(true);
    scene.Step(40);
    EXPECT_TRUE(trigger->On());
    // A single quant brings a single check, and its answer, 100 against 99.5, is enough to fire.
    EXPECT_EQ(GoldTerm::checks, 1);
}

}  // namespace
