// "Check city value" and "Check player gold": their texts and summaries,
// the kingdom found without regard to case or not found at every check,
// the city value compared exactly as a float, and the gold without its
// fraction, held at the int's bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/terms/terms_kingdom_value.h"
#include "tests/game/buildings/building_support.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::TriggerSystem::ST_CheckCityValue;
using Game::TriggerSystem::ST_CheckPlayerGold;

// Both terms have the same three properties and the same texts apart from the keyword, so one loop
// serves them.
TEST(KingdomValueTerms, NewTermsAndTheirTextsAndSummaries)
{
    // The keywords are compared letter for letter, and the run tests below call the terms by the
    // same spelling.
    const struct {
        const char* name;
        const char* keyword;
    } cases[] = {{"Check city value", "sc_chack_city_value"}, {"Check player gold", "st_check_player_gold"}};
    for (const auto& c : cases) {
        // The term made by name belongs to the caller. Each case makes its own, so the first
        // checks see untouched defaults: empty kingdom, empty operation, value 0.
        std::unique_ptr<xHelper::eScriptTerm> term(xHelper::eScriptTerm::IR_Create(c.name));
        ASSERT_NE(term, nullptr) << c.name;
        EXPECT_EQ(CommandCode(*term), "{" + std::string(c.keyword) + " \"\" \"\" 0}");
        EXPECT_EQ(CommandSummary(*term), "K: ; O: ; V: 0");
        LoadFrom(*term, "{properties {Kingdom North} {Operation \">=\"} {Value -5}}");
        EXPECT_EQ(CommandCode(*term), "{" + std::string(c.keyword) + " \"North\" \">=\" -5}");
        EXPECT_EQ(CommandSummary(*term), "K: North; O: >=; V: -5");
        // The stored form quotes the operation but not the plain word North, while the keyword
        // text above quotes both. The first property alone has a blank after its tab.
        EXPECT_EQ(Stored(*term), "{properties\r\n\t {Kingdom North}\r\n\t{Operation \">=\"}\r\n\t{Value -5}\r\n}\r\n");
    }
    // The temporary pointer lives to the end of the full expression, so the term still exists
    // while the cast is checked.
    EXPECT_NE(dynamic_cast<ST_CheckCityValue*>(
                  std::unique_ptr<xHelper::eScriptTerm>(xHelper::eScriptTerm::IR_Create("Check city value")).get()),
              nullptr);
}

// Converting a float outside the int's range is undefined in C++, so the bounds and NaN have to be
// settled before the cast.
TEST(KingdomValueTerms, TheGoldLosesItsFractionAndStopsAtTheIntsBounds)
{
    // The fraction is cut towards zero, so -99.9 gives -99 and not -100. Floats just below
    // 2147483648 lie 128 apart: 2147483520 is the largest that fits, and the next one is already
    // past the int's maximum of 2147483647 and is held there. At the lower end -2147483648 fits
    // exactly. NaN counts as 0.
    const struct {
        float gold;
        int32_t whole;
    } cases[] = {
        {99.9f, 99},
        {-99.9f, -99},
        {0.5f, 0},
        {2147483520.0f, 2147483520},
        {2147483648.0f, std::numeric_limits<int32_t>::max()},
        {1e30f, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
        {-2147483648.0f, std::numeric_limits<int32_t>::min()},
        {-1e30f, std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ST_CheckPlayerGold::WholeGold(c.gold), c.whole) << c.gold;
}

// North with 99.9 gold and buildings worth 500.5.
class KingdomValueRun : public testing::Test {
protected:
    KingdomValueRun()
    {
        // Entry 0 is the amount that the gold check reads.
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")))->Set(0, 99.9f);
        // 500, 0.5 and their sum are all exact as floats, so the comparisons with 500 and 501 do
        // not hang on rounding.
        for (float value : {500.0f, 0.5f}) {
            xEntity::eEntity* building = world.Building(100.0f, 100.0f, {}, false);
            BuildingWorld::Kingdom(building, "north");
            building->Spawn();
            BuildingWorld::Of(building)->building_value = value;
        }
    }

    BuildingWorld world;
};

TEST_F(KingdomValueRun, TheKingdomsFiguresOnTheLeft)
{
    // Gold of 99.9 counts as 99: it fails ">= 100" and passes "== 99". The city value keeps its
    // fraction: 500.5 is not equal to 500 but greater, and less than 501. "<<" is the less-than
    // operation. An empty operation gives false, which is still an answer.
    const struct {
        bool gold;
        const char* operation;
        int value;
        bool holds;
    } cases[] = {
        {true, ">=", 100, false}, {true, "==", 99, true},  {true, ">", 98, true},   {true, "<<", 100, true},
        {true, "", 99, false},    {false, "==", 500, false}, {false, ">", 500, true}, {false, "<<", 501, true},
        {false, "!=", 500, true}, {false, "", 500, false},
    };
    for (const auto& c : cases) {
        const std::optional<bool> holds = c.gold ? ST_CheckPlayerGold::Holds("North", c.operation, c.value)
                                                 : ST_CheckCityValue::Holds("north", c.operation, c.value);
        // An optional without a value equals neither true nor false, so this also fails if the
        // kingdom was not found.
        EXPECT_EQ(holds, c.holds) << (c.gold ? "gold " : "city ") << c.operation << " " << c.value;
    }
    // Beyond the int's range the gold is the largest int.
    Game::Kingdoms::Get()->FindByName("north")->Set(0, 1e12f);
    // 1e12 is held at 2147483647 before the comparison, so "==" with the largest int is true.
    EXPECT_EQ(ST_CheckPlayerGold::Holds("north", "==", std::numeric_limits<int32_t>::max()), true);
}

// No answer, and the line at every check, for a kingdom the scene lacks.
TEST_F(KingdomValueRun, AKingdomNotFoundWritesItsLineAndGivesNoAnswer)
{
    for (const char* keyword : {"sc_chack_city_value", "st_check_player_gold"}) {
        // An empty or blank kingdom does not stand for every kingdom here; it is looked up and
        // reported like any unknown name.
        for (const char* kingdom : {"east", "", " "}) {
            const std::string call = "{con {" + std::string(keyword) + " \"" + kingdom + "\" \">=\" 0}}";
            EXPECT_EQ(RunKeywords(call),
                      "error in trigger condition. Kingdom <" + std::string(kingdom) + "> not found\n<error>\n")
                << call;
        }
        // Either keyword gives 1 here, as 99 and 500.5 are both at least 0; the capitals do not
        // matter.
        EXPECT_EQ(RunKeywords("{con {" + std::string(keyword) + " \"NORTH\" \">=\" 0}}"), "1\n");
    }
}

}  // namespace
