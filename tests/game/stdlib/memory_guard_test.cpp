/*
 * Checks that a range handed to the memory guard faults on a write until it is restored, using two
 * anonymous pages mapped for the test.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "game/stdlib/stdlib_memory_guard.h"

namespace {

TEST(MemoryGuardDeathTest, AGuardedRangeFaultsUntilRestored)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* block = mmap(nullptr, page * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    volatile char* bytes = static_cast<char*>(block);

    Debug::MemoryGuard empty(nullptr, 16);
    EXPECT_FALSE(empty.IsActive());

    Debug::MemoryGuard guard(static_cast<char*>(block) + 10, 20);
    EXPECT_TRUE(guard.IsActive());
    // Byte 0 lies outside the 20 guarded bytes that start at offset 10, yet the write dies:
    // protection works on whole pages, so the entire first page is covered.
    EXPECT_DEATH(bytes[0] = 1, "");
    guard.Restore();
    EXPECT_FALSE(guard.IsActive());
    bytes[0] = 1;
    EXPECT_EQ(bytes[0], 1);

    guard.Activate(block, page);
    EXPECT_TRUE(guard.IsActive());
    bytes[page] = 2;  // the next page stays free
    guard.Restore();
    munmap(block, page * 2);
}

} // namespace
