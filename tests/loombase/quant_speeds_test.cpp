/*
 * Checks the global table of speed factors, which runs from slowest to fastest with falling
 * factors. Entries are looked up by exact factor or by id, and GetBound finds the pair of entries
 * around a factor that may lie between two of them.
 */
#include "loombase/quant_speeds.h"

#include <gtest/gtest.h>

namespace {

TEST(QuantSpeeds, TheGlobalTableInOrder)
{
    const struct {
        const char* name;
        float factor;
    } expected[] = {{"very_slow", 3.6f}, {"slow", 1.8f}, {"normal", 1.0f}, {"fast", 0.5f}, {"very_fast", 0.3f}};
    const std::vector<eQuantSpeedInfo>& infos = quant_speeds.Infos();
    ASSERT_EQ(infos.size(), std::size(expected));
    const xEnumWithNames::eItem* names = xEnumWithNames::eDef<eQuantSpeedInfo::eId>::Get();
    for (size_t i = 0; i < infos.size(); ++i) {
        // An id equals its position in the table, so it can serve as an index.
        EXPECT_EQ(infos[i].id, int(i));
        EXPECT_EQ(infos[i].factor, expected[i].factor);
        EXPECT_STREQ(xEnumWithNames::Find(names, int(i))->name, expected[i].name);
    }
}

TEST(QuantSpeeds, ModeByFactorAndById)
{
    EXPECT_EQ(quant_speeds.Mode(0.5f)->id, eQuantSpeedInfo::fast);
    EXPECT_EQ(quant_speeds.Mode(0.6f), nullptr);
    EXPECT_EQ(quant_speeds.Mode(int(eQuantSpeedInfo::slow))->factor, 1.8f);
    EXPECT_EQ(quant_speeds.Mode(5), nullptr);
}

TEST(QuantSpeeds, BoundsOfAFactor)
{
    const struct {
        float factor;
        // Between two entries the pair is their positions: 1.2 lies between 1.8 at 1 and 1.0 at 2.
        // An exact match gives -1 and its position, and a factor beyond either end gives -1 and 0.
        std::pair<int, int> expected;
    } cases[] = {
        {1.0f, {-1, 2}}, {1.2f, {1, 2}}, {5.0f, {-1, 0}}, {0.1f, {-1, 0}},
        {3.6f, {-1, 0}}, {0.4f, {3, 4}}, {2.0f, {0, 1}},
    };
    for (const auto& c : cases) {
        // No expected pair contains 7, so a bound left unwritten would show.
        std::pair<int, int> bound{7, 7};
        quant_speeds.GetBound(bound, c.factor);
        EXPECT_EQ(bound, c.expected) << c.factor;
    }
    std::pair<int, int> bound{7, 7};
    eQuantSpeeds({{eQuantSpeedInfo::normal, 1.0f}}).GetBound(bound, 1.0f);
    EXPECT_EQ(bound, std::make_pair(-1, -1));
}

}  // namespace
