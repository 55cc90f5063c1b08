/*
 * Drives a birth through a row of quants by setting the global clock, now and dt, and collecting
 * what EmissionCount returns for each. EmissionCount adds the emitted particles to liveCount
 * itself, so a test plays the deaths by lowering that count between calls.
 */
#include "flowfx/birth.h"

#include <gtest/gtest.h>

#include <vector>

#include "flowfx/quant_time.h"

namespace xParticleFlow {
namespace {

TEST(BirthEmission, TheCountFollowsSpeedLimitBatchAndLifetime)
{
    const struct {
        const char* what;
        float speed;
        int32_t limit;
        int32_t batch;
        float timeToLive;
        uint32_t slots;
        // Dying after each quant, and the counts of four quants of 0.05 s.
        int32_t dying;
        // At speed 10 a quant of 0.05 s owes 0.5 particle, hence 0, 1, 0, 1. A count of -1 is the
        // answer once a lifetime is over, distinct from the 0 of a quant that emits nothing.
        std::vector<int32_t> counts;
    } cases[] = {
        {"speed 0 keeps the limit", 0, 5, 0, -1, 100, 2, {5, 2, 2, 2}},
        {"10 per s owes half a particle a quant", 10, 0, 0, -1, 100, 0, {0, 1, 0, 1}},
        {"a batch of 4 starts owed", 10, 0, 4, -1, 100, 0, {4, 0, 0, 0}},
        {"a lifetime of 0 emits once", 0, 3, 0, 0, 100, 3, {3, -1, -1, -1}},
        {"a limit of 3 on 2 slots", 0, 3, 0, -1, 2, 3, {2, 2, 2, 2}},
        {"forever", 20, 0, 0, -1, 100, 0, {1, 1, 1, 1}},
        {"no slots emit nothing", 0, 3, 0, -1, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        eBirth birth;
        birth.speed = c.speed;
        birth.limit = c.limit;
        birth.batch = c.batch;
        birth.timeToLive = c.timeToLive;
        now = 1000;
        dt = 0.05f;
        std::vector<int32_t> counts;
        for (int quant = 0; quant < 4; ++quant, now += 50) {
            counts.push_back(birth.EmissionCount(c.slots));
            // The cap keeps the live count from falling below zero, as with 3 dying when 2 slots
            // allowed only 2 live.
            birth.liveCount -= std::min(c.dying, birth.liveCount);
        }
        EXPECT_EQ(counts, c.counts) << c.what;
    }
}

TEST(BirthEmission, ABatchWaitsUntilItIsOwedWhole)
{
    eBirth birth;
    birth.speed = 10;
    birth.batch = 4;
    now = 1000;
    dt = 0.1f;
    std::vector<int32_t> counts;
    for (int quant = 0; quant < 9; ++quant, now += 100)
        counts.push_back(birth.EmissionCount(100));
    // Each quant adds 10 * 0.1 = 1 owed particle, so after the batch owed at the start the next
    // ones come at the fifth and ninth quants.
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 0, 0, 0, 4, 0, 0, 0, 4}));
    EXPECT_EQ(birth.liveCount, 12);
    EXPECT_EQ(birth.accumulator, 0);
}

}  // namespace
}  // namespace xParticleFlow
