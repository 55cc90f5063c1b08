// "Tags count": the term's text and summary, the count of a tag's entities
// (dead units and units that cannot die left out) and the six comparisons,
// and the keyword's value.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::TriggerSystem::ST_TagsCount;

TEST(TagsCount, ANewTermAndItsTextsAndSummary)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Tags count"));
    auto* term = dynamic_cast<ST_TagsCount*>(made.get());
    ASSERT_NE(term, nullptr);
    EXPECT_STREQ(term->CopyPasteSignature(), "helper.script.term");
    EXPECT_TRUE(term->Subleveled());
    EXPECT_EQ(CommandCode(*term), "{st_tags_count \"\" \"\" 0}");
    EXPECT_EQ(CommandSummary(*term), "T: ; O: ; V: 0");
    LoadFrom(*term, "{properties {Tag guards} {Operation \"<<\"} {Value 3}}");
    EXPECT_EQ(CommandCode(*term), "{st_tags_count \"guards\" \"<<\" 3}");
    EXPECT_EQ(CommandSummary(*term), "T: guards; O: <<; V: 3");
    EXPECT_EQ(Stored(*term), "{properties\r\n\t {Tag guards}\r\n\t{Operation \"<<\"}\r\n\t{Value 3}\r\n}\r\n");
}

class TagsCountRun : public testing::Test {
protected:
    // A unit of the tag; alive, dead, or without a death at all.
    enum Life { kAlive, kDead, kNoDeath };
    xEntity::eEntity* Unit(Life life)
    {
        xEntity::eEntity* unit = scene.Entity({"test_entity_classes"}, false);
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("unit"));
        if (life != kNoDeath) {
            unit->ExtenderCreate("ideath");
            xTest::eTextReader state(life == kDead ? "{is_alive 0}" : "{is_alive 1}");
            unit->ExtenderFind("ideath")->Load(state.reader);
        }
        unit->Spawn();
        xEntity::Tagged(unit, eTag("guards"), true);
        return unit;
    }
    void Building()
    {
        xEntity::eEntity* building = scene.Entity({"ideath"});
        xTest::eTextReader state("{is_alive 0}");
        building->ExtenderFind("ideath")->Load(state.reader);
        xEntity::Tagged(building, eTag("guards"), true);
    }

    ExtenderScene scene;
};

// A dead building still counts: only units must live.
TEST_F(TagsCountRun, TheCountAndTheSixComparisons)
{
    EXPECT_EQ(ST_TagsCount::Count("guards"), 0);
    EXPECT_TRUE(ST_TagsCount::Holds("guards", "<<", 1));
    EXPECT_TRUE(ST_TagsCount::Holds("guards", "==", 0));
    EXPECT_TRUE(ST_TagsCount::Holds("guards", ">=", 0));
    EXPECT_FALSE(ST_TagsCount::Holds("", "", 0));

    for (Life life : {kAlive, kAlive, kDead, kNoDeath})
        Unit(life);
    Building();
    EXPECT_EQ(ST_TagsCount::Count("Guards"), 3);
    const struct {
        const char* operation;
        int value;
        bool holds;
    } cases[] = {
        {"==", 3, true},  {"==", 2, false}, {"!=", 2, true},   {"!=", 3, false}, {"<<", 4, true},
        {"<<", 3, false}, {"<<=", 3, true}, {"<<=", 2, false}, {">", 2, true},   {">", 3, false},
        {">=", 3, true},  {">=", 4, false}, {"<", 4, false},   {"<=", 3, false}, {"", 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ST_TagsCount::Holds("guards", c.operation, c.value), c.holds) << c.operation << " " << c.value;
}

// The keyword's value is the comparison's truth; an argument that does not
// convert is warned with its place and leaves the error marker.
TEST_F(TagsCountRun, TheKeywordYieldsTheTruthOrTheErrorMarker)
{
    Unit(kAlive);
    EXPECT_EQ(RunKeywords("{con {st_tags_count \"guards\" \"==\" 1}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {st_tags_count \"guards\" \"<<\" 1}}"), "0\n");
    // The tag's name is case-blind, through the keyword too.
    EXPECT_EQ(RunKeywords("{con {st_tags_count \"GuArDs\" \"==\" 1}}"), "1\n");
    const std::string tagless = RunKeywords("{con {st_tags_count 5 \"==\" 1}}");
    EXPECT_NE(tagless.find("st_tags_count: type of expr1 is wrong <int> (req <string>)"), std::string::npos)
        << tagless;
    const std::string console = RunKeywords("{con {st_tags_count \"guards\" \"==\" \"one\"}}");
    EXPECT_NE(console.find("st_tags_count: type of expr3 is wrong <string> (req <int>)"), std::string::npos)
        << console;
    EXPECT_NE(console.find("<error>"), std::string::npos) << console;
}

}  // namespace
