// The level-complete assignment rules read from and written to their node.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/campaigns/campaigns_assign_rules.h"
#include "game/xml/xml_exceptions.h"
#include "tests/game/campaigns/campaign_record_text.h"

namespace {

using Campaigns::CharPool;
using Campaigns::OnCompleteAssignRules;
using campaignTest::Parse;

// LoadError's result starts with this for a refused node; the cause follows after the line break.
const std::string kPrefix = "Level complete assign rules loading failed:\n";

// S("name", "Ford") gives <s_name>Ford</s_name>. The value goes in unescaped, so it must not hold
// markup characters.
std::string S(const char* name, const std::string& value)
{
    return std::string("<s_") + name + ">" + value + "</s_" + name + ">";
}

// The tag is a parameter because reading does not depend on it: one case below uses x and still
// gets as far as the complaint about the empty corpse.
std::string Rule(const char* tag, const std::string& name, const std::string& corpse)
{
    return std::string("<") + tag + ">" + S("name", name) + S("corpse", corpse) + "</" + tag + ">";
}

// A valid node kept in parts, so that a test can spoil one and leave the rest good. Clearing a
// part drops the element altogether, while S(name, "") keeps it with an empty value, and the
// loader tells the two apart: a missing money corpse and an empty one fail with different causes.
struct Fields {
    std::string units = S("assignAllUnitsCorpse", "Army");
    std::string money = S("assignAllMoneyCorpse", "Treasury");
    std::string artefacts = S("assignAllArtefactsCorpse", "Vault");
    std::string crown = S("openCrown", "IronCrown");
    std::string unitRules = "<AssignUnits>" + Rule("Unit", "Hero", "Guard") + "</AssignUnits>";
    std::string artefactRules = "<AssignArtefacts>" + Rule("Artefact", "Ring", "Vault") + "</AssignArtefacts>";
    std::string levels = "<ShowLevels>" + S("name", "Ford") + S("name", "Mill") + "</ShowLevels>";
    std::string root = "OnLevelComplete";

    std::string Text() const
    {
        return "<" + root + ">" + units + money + artefacts + crown + unitRules + artefactRules + levels + "</" +
               root + ">";
    }
};

// Gives an empty string when the node loads and the exception's text when it is refused. Text that
// does not parse gives "no node", which matches neither, so a slip in a test's markup can't pass
// for a refusal.
std::string LoadError(const Fields& fields)
{
    CharPool pool;
    OnCompleteAssignRules rules;
    const auto node = Parse(fields.Text());
    if (!node)
        return "no node";
    try {
        rules.Load(*node, pool);
    } catch (const DXML::DXMLException& e) {
        // The rules start as default ones, so being equal to a default record shows that nothing
        // read before the bad part was left behind.
        EXPECT_EQ(rules, OnCompleteAssignRules()) << "a refused node changes nothing";
        return e.what();
    }
    return "";
}

TEST(CampaignAssignRules, AFullNodeLoadsEveryMemberIntoThePool)
{
    // The loaded rules point into this pool's characters instead of owning them, so the pool is
    // declared first and outlives them.
    CharPool pool;
    OnCompleteAssignRules rules;
    rules.Load(*Parse(Fields().Text()), pool);
    EXPECT_EQ(rules.assignAllUnitsCorpse.ToStringSlow(), "Army");
    EXPECT_EQ(rules.assignAllMoneyCorpse.ToStringSlow(), "Treasury");
    EXPECT_EQ(rules.openCrown.ToStringSlow(), "IronCrown");
    ASSERT_EQ(rules.assignUnits.size(), 1u);
    EXPECT_EQ(rules.assignUnits[0].name.ToStringSlow(), "Hero");
    ASSERT_EQ(rules.assignArtefacts.size(), 1u);
    // The artefacts' corpse and the rule's corpse share one pooled copy.
    EXPECT_EQ(rules.assignArtefacts[0].corpse.str, rules.assignAllArtefactsCorpse.str);
    ASSERT_EQ(rules.showLevels.size(), 2u);
    EXPECT_EQ(rules.showLevels[1].ToStringSlow(), "Mill");
    // Started after loading, so the log covers the link check alone.
    campaignTest::AssertLog log;
    rules.ValidateLinks(pool);
    EXPECT_EQ(log.Text(), "");
}

TEST(CampaignAssignRules, OptionalPartsMayBeMissingOrEmpty)
{
    // Three kinds of absence: the crown and the levels have no element, the artefacts' corpse has
    // an element with no text, and the unit rules have a list with no entries.
    Fields fields;
    fields.crown.clear();
    fields.levels.clear();
    fields.artefacts = S("assignAllArtefactsCorpse", "");
    fields.unitRules = "<AssignUnits/>";
    CharPool pool;
    OnCompleteAssignRules rules;
    rules.Load(*Parse(fields.Text()), pool);
    EXPECT_TRUE(rules.openCrown.IsEmpty());
    EXPECT_TRUE(rules.assignAllArtefactsCorpse.IsEmpty());
    EXPECT_TRUE(rules.assignUnits.empty());
    EXPECT_TRUE(rules.showLevels.empty());
    // The crown is always written, empty here.
    DXML::Node out("OnLevelComplete");
    rules.Store(out);
    ASSERT_TRUE(out.HasValue("openCrown"));
    EXPECT_EQ(out.GetString("openCrown"), "");
}

TEST(CampaignAssignRules, BadContentFailsWithThePrefixAndTheCause)
{
    // Each row spoils one part of an otherwise valid node, so the cause can come from that part
    // alone. The lambdas capture nothing, which lets them convert to the plain function pointer.
    const struct {
        const char* what;
        void (*change)(Fields&);
        std::string cause;  // the text after the prefix, or its start when it ends with '*'
    } cases[] = {
        {"empty units corpse", [](Fields& f) { f.units = S("assignAllUnitsCorpse", ""); },
         "Empty corpse names are not available"},
        {"empty money corpse", [](Fields& f) { f.money = S("assignAllMoneyCorpse", ""); },
         "Destination corpse for money transfer not set"},
        {"empty unit name", [](Fields& f) { f.unitRules = "<AssignUnits>" + Rule("Unit", "", "Guard") + "</AssignUnits>"; },
         "Empty unit names are not available"},
        {"empty artefact name",
         [](Fields& f) { f.artefactRules = "<AssignArtefacts>" + Rule("Artefact", "", "V") + "</AssignArtefacts>"; },
         "Empty unit names are not available"},
        {"empty rule corpse", [](Fields& f) { f.unitRules = "<AssignUnits>" + Rule("x", "Hero", "") + "</AssignUnits>"; },
         "Empty corpses for assign units are not available"},
        {"missing money corpse", [](Fields& f) { f.money.clear(); }, "DXML::Node(OnLevelComplete)->GetString()*"},
        {"missing unit rules", [](Fields& f) { f.unitRules.clear(); }, "*"},
        {"another node", [](Fields& f) { f.root = "OnLevelCompleted"; }, "*"},
    };
    for (const auto& c : cases) {
        Fields fields;
        c.change(fields);
        const std::string error = LoadError(fields);
        // Has to stop the test on failure: substr below throws when the error is shorter than the
        // prefix, as the empty result of a successful load would be.
        ASSERT_EQ(error.substr(0, kPrefix.size()), kPrefix) << c.what << ": " << error;
        const std::string cause = error.substr(kPrefix.size());
        // The star is cut off and the cause is compared up to that length. For a lone star the
        // length is 0, so two empty strings are compared and the prefix is all that was checked.
        if (!c.cause.empty() && c.cause.back() == '*')
            EXPECT_EQ(cause.substr(0, c.cause.size() - 1), c.cause.substr(0, c.cause.size() - 1)) << c.what;
        else
            EXPECT_EQ(cause, c.cause) << c.what;
    }
}

TEST(CampaignAssignRules, AnEleventhRuleIsAssertedReportedAndRefusesTheNode)
{
    Fields fields;
    // Entries Hero0 to Hero10 make eleven, one more than the list's ten.
    fields.unitRules = "<AssignUnits>";
    for (int i = 0; i < 11; ++i)
        fields.unitRules += Rule("Unit", "Hero" + std::to_string(i), "Guard");
    fields.unitRules += "</AssignUnits>";
    campaignTest::AssertLog log;
    ReportRecorder reports;
    // One overflow shows in three places: the exception's text, the assert log and a single report
    // line. LoadError also checks that the ten rules that did fit are not kept.
    EXPECT_EQ(LoadError(fields), kPrefix + "StackArray<10>: overflow 11");
    EXPECT_TRUE(log.Has("Assert failed, elems <= static_size")) << log.Text();
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "StdLib/StackArray(41) : StackArray<10>: overflow 11");
}

TEST(CampaignAssignRules, ATextPastThePoolIsReportedAndRefusesTheNode)
{
    Fields fields;
    // Each text takes its length plus a closing NUL: Army 5, Treasury 9 and Vault 6 make 20, and
    // the crown adds 1101, so 1121 bytes are needed where 1024 fit.
    fields.crown = S("openCrown", std::string(1100, 'c'));
    ReportRecorder reports;
    // Army, Treasury and Vault are pooled before the crown.
    EXPECT_EQ(LoadError(fields), kPrefix + "Overflow: needed=1121 max=1024");
    ASSERT_EQ(reports.lines.size(), 1u);
}

TEST(CampaignAssignRules, StoreThenLoadGivesAnEqualRecordAndRebasingRestoresIt)
{
    // The second load uses a pool of its own, so the two records point at different storage and
    // can be equal only by their characters.
    CharPool pool;
    OnCompleteAssignRules rules;
    rules.Load(*Parse(Fields().Text()), pool);
    DXML::Node out("OnLevelComplete");
    rules.Store(out);
    CharPool otherPool;
    OnCompleteAssignRules back;
    back.Load(out, otherPool);
    EXPECT_EQ(back, rules);
    // The entry tags are checked by hand because reading accepts other tags, so the round trip
    // alone would not notice a wrong one.
    ASSERT_EQ(out.GetNode("AssignUnits").GetNodeCount(), 1);
    EXPECT_TRUE(out.GetNode("AssignUnits").GetNode(0).IsName("Unit"));
    EXPECT_TRUE(out.GetNode("AssignArtefacts").GetNode(0).IsName("Artefact"));

    // The copy shares the original's pointers. Between the two calls they lead 64 bytes off their
    // texts, so they are compared as numbers and never read. Afterwards the pointers themselves
    // are compared, since equal text would not prove that the shift was undone for each kind of
    // member.
    OnCompleteAssignRules moved = rules;
    moved.Rebase(64);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(moved.assignUnits[0].name.str),
              reinterpret_cast<uintptr_t>(rules.assignUnits[0].name.str) + 64u);
    moved.Rebase(-64);
    EXPECT_EQ(moved.assignAllUnitsCorpse.str, rules.assignAllUnitsCorpse.str);
    EXPECT_EQ(moved.assignArtefacts[0].corpse.str, rules.assignArtefacts[0].corpse.str);
    EXPECT_EQ(moved.showLevels[1].str, rules.showLevels[1].str);
    EXPECT_EQ(moved.openCrown.str, rules.openCrown.str);
}

TEST(CampaignAssignRules, AReferenceOutsideThePoolIsAsserted)
{
    // Both pools hold the text Ford, but a reference belongs to a pool by its address and not by
    // its spelling.
    CharPool pool, other;
    OnCompleteAssignRules rules;
    rules.Load(*Parse(Fields().Text()), pool);
    rules.showLevels[0] = other.Intern("Ford");
    rules.openCrown = other.Intern("Crown");  // never checked
    campaignTest::AssertLog log;
    rules.ValidateLinks(pool);
    // The message names the level list's iterator, so it was the foreign level name that was
    // caught.
    EXPECT_TRUE(log.Has("Assert failed, pool.IsIn(*nameIter)")) << log.Text();
    EXPECT_FALSE(log.Has("openCrown"));
}

} // namespace
