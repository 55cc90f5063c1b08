/*
 * Checks that the memory figures live in one shared record, which a later call brings up to date.
 */
#include "base/memory_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

TEST(MemoryStats, OneRecordFromTheProcessAccounting)
{
    const xMma::xStat::eStat& stat = xMma::xStat::Get();
    EXPECT_EQ(&stat, &xMma::xStat::Get());
    EXPECT_GT(stat.resident, 0u);
    EXPECT_GE(stat.peakResident, stat.resident);

    const uint32_t before = stat.resident;
    constexpr size_t size = 64 << 20;
    auto block = std::make_unique<char[]>(size);
    // Untouched pages need not be resident; of the 65536 kilobytes written, the check asks for
    // half.
    std::memset(block.get(), 1, size);
    EXPECT_GE(xMma::xStat::Get().resident, before + (32u << 10)) << "kilobytes";
    EXPECT_GE(stat.peakResident, stat.resident);
}
