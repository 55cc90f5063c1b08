// "Random": its text and summary, and the draws it takes of the generator
// in force from a known state: one per check (none for a bound that wraps
// to 0), reduced below the largest number plus one, the designer's value on
// the left.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/triggerssystem/terms/terms_random.h"
#include "loombase/randomizer.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::TriggerSystem::ST_Random;

TEST(RandomTerm, ANewTermAndItsTextAndSummary)
{
    std::unique_ptr<xHelper::eScriptTerm> term(xHelper::eScriptTerm::IR_Create("Random"));
    ASSERT_NE(dynamic_cast<ST_Random*>(term.get()), nullptr);
    EXPECT_EQ(CommandCode(*term), "{st_random 0 \"\" 0}");
    EXPECT_EQ(CommandSummary(*term), "R: 0; O: ; V: 0");
    LoadFrom(*term, "{properties {MaxRndValue 99} {Operation \"<<\"} {Value 25}}");
    EXPECT_EQ(CommandCode(*term), "{st_random 99 \"<<\" 25}");
    EXPECT_EQ(CommandSummary(*term), "R: 99; O: <<; V: 25");
}

// The state after one step of the sequence from the seed.
uint32_t Next(uint32_t state) { return state * 2147001325u + 715136305u; }

TEST(RandomTerm, EachCheckDrawsOnceAndReducesBelowTheBound)
{
    const uint32_t seed = 123456789u;
    const uint32_t bits = Next(seed) >> 8;
    const struct {
        int32_t largest;
        uint32_t draws;
        uint32_t number;
    } cases[] = {
        {0, 1, 0},
        {-1, 0, 0},
        {-2, 1, bits},
        {-2147483647 - 1, 1, bits},
        {2147483647, 1, bits},
        {99, 1, bits % 100},
        {1, 1, bits % 2},
    };
    for (const auto& c : cases) {
        const xRnd::eSeeded scope(seed);
        EXPECT_EQ(ST_Random::Draw(c.largest), c.number) << c.largest;
        EXPECT_EQ(xRnd::randomizer->count, c.draws) << c.largest;
    }
    {
        // The value on the left: 25 "<<" the number.
        const xRnd::eSeeded scope(seed);
        EXPECT_EQ(ST_Random::Holds(99, "<<", 25), 25 < int(bits % 100));
        EXPECT_EQ(ST_Random::Holds(0, "==", 0), true);
        EXPECT_EQ(ST_Random::Holds(0, "", 0), false) << "no operation, but still a draw";
        EXPECT_EQ(ST_Random::Holds(-1, "==", 0), true);
        EXPECT_EQ(xRnd::randomizer->count, 3u);
    }
    const xRnd::eSeeded scope(seed);
    EXPECT_EQ(RunKeywords("{con {st_random 0 \"==\" 0}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {st_random 0 \"!=\" 0}}"), "0\n");
    EXPECT_EQ(xRnd::randomizer->count, 2u);
}

}  // namespace
