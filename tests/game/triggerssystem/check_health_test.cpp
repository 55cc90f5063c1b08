// "Check health": its text and summary, the line of a health out of range,
// the tolerance of "==" and "!=" and the rounding of the orderings, the
// later of two units deciding, and entities whose health tells nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/triggerssystem/terms/terms_check_health.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Game::TriggerSystem::SC_CheckHealth;

TEST(CheckHealth, ANewTermItsTextSummaryAndTheLineOfAHealthOutOfRange)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Check health"));
    // The cast only borrows: made keeps ownership, and term is valid as long as made is.
    auto* term = dynamic_cast<SC_CheckHealth*>(made.get());
    ASSERT_NE(term, nullptr);
    // The call puts the operation before the tag, while the properties list the tag first.
    // Swapping them in the text would still give two strings, so the type check could not notice
    // it.
    EXPECT_EQ(CommandCode(*term), "{SC_check_health  \"\" \"\" 100}");
    // Tag, operation and health are joined by single spaces, so an empty tag and an empty
    // operation leave three spaces before the number.
    EXPECT_EQ(CommandSummary(*term), "T:   100");
    LoadFrom(*term, "{properties {Tag North_Heroes} {Operation \"<<\"} {Health 50.5}}");
    EXPECT_EQ(CommandCode(*term), "{SC_check_health  \"<<\" \"North_Heroes\" 50.5}");
    EXPECT_EQ(CommandSummary(*term), "T: North_Heroes << 50.5");
    EXPECT_EQ(Stored(*term),
              "{properties\r\n\t {Tag North_Heroes}\r\n\t{Operation \"<<\"}\r\n\t{Health 50.5}\r\n}\r\n");

    xTest::eConsoleCapture console;
    // Both ends of the range are allowed, so neither 0 nor 100 may print a line.
    for (float health : {0.0f, 100.0f}) {
        term->health = health;
        eEvent(SC_CheckHealth::kCheck).Send();
    }
    EXPECT_EQ(console.Text(), "");
    term->health = 120.0f;
    // The health is already out of range here, but this event is not the check, so the term must
    // stay silent.
    eEvent(7000411).Send();
    EXPECT_EQ(console.Text(), "");
    eEvent(SC_CheckHealth::kCheck).Send();
    term->health = -0.5f;
    eEvent(SC_CheckHealth::kCheck).Send();
    const strings lines = console.Lines();
    // One line for each check sent with a bad value, 120 and then -0.5. The count is asserted
    // before the lines are indexed.
    ASSERT_EQ(lines.size(), 2u) << console.Text();
    EXPECT_EQ(lines[0], "Incorrect health value == <120 > in trigger health condition. Health must be in [0..100]\n");
    EXPECT_EQ(lines[1], "Incorrect health value == <-0.5 > in trigger health condition. Health must be in [0..100]\n");
}

class CheckHealthRun : public testing::Test {
protected:
    // An entity bearing the tag with that health, or without one.
    xEntity::eEntity* Tagged(const char* tag, std::optional<float> current, float max = 100.0f)
    {
        xEntity::eEntity* entity = current ? scene.Entity({"health"}) : scene.Entity({});
        // The bounds are current, minimum and maximum. The condition works on the share of the
        // maximum in percent, so 199 of 200 counts as 99.5.
        if (current)
            Game::Extender<Game::Health>(entity)->SetValue(Utility::ValueBounds<float>(*current, 0, max), true);
        xEntity::Tagged(entity, eTag(tag), true);
        return entity;
    }
    // Three answers are possible: true, false, or no value when no entity bears the tag. Keeping
    // the optional stops a missing tag from passing for false.
    static std::optional<bool> Holds(const char* operation, const char* tag, float health)
    {
        return SC_CheckHealth::Holds(operation, tag, health);
    }

    ExtenderScene scene;
};

// Equality compares the values as they are, with a small tolerance: 50 equals 50.04 but not 50.1.
// The orderings round both sides to whole numbers first: 50 > 49.6 becomes 50 > 50 and fails,
// while 50 > 49.4 becomes 50 > 49 and holds. So at 99.5 % both ">= 100" and "!= 100" are true.
TEST_F(CheckHealthRun, TheToleranceOfEqualityAndTheRoundingOfTheOrderings)
{
    Tagged("nearly", 199.0f, 200.0f);
    Tagged("half", 50.0f);
    const struct {
        const char* tag;
        const char* operation;
        float health;
        bool holds;
    } cases[] = {
        // 99.5 %: half a point from 100, rounded to it.
        {"nearly", "==", 100.0f, false}, {"nearly", "!=", 100.0f, true},  {"nearly", ">=", 100.0f, true},
        {"nearly", "<<", 100.0f, false}, {"nearly", "<<=", 100.0f, true}, {"nearly", ">", 99.0f, true},
        {"nearly", "==", 99.5f, true},
        // 50 %.
        {"half", "==", 50.04f, true},    {"half", "!=", 50.04f, false},   {"half", "==", 50.1f, false},
        {"half", "!=", 50.1f, true},     {"half", ">", 49.6f, false},     {"half", ">", 49.4f, true},
        {"half", "<<", 50.5f, true},     {"half", "<<", 50.4f, false},    {"half", ">=", 50.4f, true},
        {"half", "<<=", 49.5f, true},    {"half", "<<=", 49.4f, false},
        // Nothing holds before an operation of the six is chosen.
        {"half", "", 50.0f, false},      {"half", "<", 60.0f, false},     {"half", "= =", 50.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.operation + " " + std::to_string(c.health));
        EXPECT_EQ(Holds(c.operation, c.tag, c.health), std::optional<bool>(c.holds));
    }
    EXPECT_EQ(SC_CheckHealth::Compare(">", -0.5f, 0.0f, false), false);
    // A half below zero rounds away from it: -0.5 becomes -1, which is less than 0. Adding a half
    // and rounding down would give 0 and turn this answer false.
    EXPECT_EQ(SC_CheckHealth::Compare("<<", -0.5f, 0.0f, false), true);
}

// The later of the tag's units decides; entities without health, or with a
// maximum of nothing, are passed over; a tag without entities answers
// nothing.
TEST_F(CheckHealthRun, TheLaterUnitDecidesAndEntitiesWithoutAShareArePassedOver)
{
    Tagged("pair", 100.0f);
    xEntity::eEntity* hurt = Tagged("pair", 30.0f);
    EXPECT_EQ(Holds("<<", "Pair", 50.0f), std::optional<bool>(true));
    // The first unit does have 100, yet the answer is false: the term does not ask whether some
    // unit matches, only what the last one with a usable health says.
    EXPECT_EQ(Holds("==", "pair", 100.0f), std::optional<bool>(false));
    Tagged("pair", std::nullopt);
    // A maximum of 0 gives no percentage to compare. Though tagged last, this entity and the one
    // without health leave the decision to the unit at 30.
    Tagged("pair", 0.0f, 0.0f);
    EXPECT_EQ(Holds("<<", "pair", 50.0f), std::optional<bool>(true));
    // With the hurt unit untagged, the one at full health decides, and 100 < 50 is false.
    xEntity::Tagged(hurt, eTag("pair"), false);
    EXPECT_EQ(Holds("<<", "pair", 50.0f), std::optional<bool>(false));

    Tagged("empty", 0.0f, 0.0f);
    Tagged("empty", std::nullopt);
    // Entities were found, but none with a share, so the answer is a plain false, even for "!=".
    // Only a tag that finds no entity gives no value.
    EXPECT_EQ(Holds("!=", "empty", 50.0f), std::optional<bool>(false));
    EXPECT_EQ(Holds("==", "nobody", 100.0f), std::nullopt);
    EXPECT_EQ(Holds("==", "", 100.0f), std::nullopt);

    EXPECT_EQ(RunKeywords("{con {SC_check_health  \"==\" \"pair\" 100}}"), "1\n");
    // The missing value reaches the script as an error instead of a 0, so a condition on an unused
    // tag can be told from one that fails.
    EXPECT_NE(RunKeywords("{con {SC_check_health  \"==\" \"nobody\" 100}}").find("<error>"), std::string::npos);
    const std::string wrong = RunKeywords("{con {SC_check_health  \"==\" \"pair\" \"full\"}}");
    EXPECT_NE(wrong.find("SC_check_health: type of expr3 is wrong <string> (req <float>)"), std::string::npos) << wrong;
}

}  // namespace
