// The table of slots by entity: every slot of an entity found after adds
// and removals in any order (rows of probes that wrap past the last cell,
// pairs moved back into a gap), several slots of one entity, growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "game/units/internal/units_slots_by_entity.h"

namespace {

using Game::SlotsByEntity;
using Pair = std::pair<const xEntity::eEntity*, uint32_t>;

// Addresses only: no entity is ever read.
const xEntity::eEntity* Fake(size_t n) { return reinterpret_cast<const xEntity::eEntity*>(uintptr_t(64 * (n + 1))); }

std::vector<uint32_t> SlotsOf(const SlotsByEntity& table, const xEntity::eEntity* entity)
{
    std::vector<uint32_t> slots;
    table.ForEach(entity, [&](uint32_t slot) { slots.push_back(slot); });
    std::sort(slots.begin(), slots.end());
    return slots;
}

// Every entity's slots as the table gives them, against the pairs held.
void ExpectHolds(const SlotsByEntity& table, const std::vector<Pair>& held, size_t entities)
{
    ASSERT_EQ(table.Size(), held.size());
    for (size_t n = 0; n < entities; ++n) {
        std::vector<uint32_t> expected;
        for (const Pair& pair : held)
            if (pair.first == Fake(n))
                expected.push_back(pair.second);
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(SlotsOf(table, Fake(n)), expected) << "entity " << n;
    }
}

TEST(SlotsByEntityTest, AnEntitysSlotsAreFoundAndRemovedOneByOne)
{
    SlotsByEntity table;
    EXPECT_TRUE(SlotsOf(table, Fake(0)).empty());
    table.Remove(Fake(0), 1);
    table.Add(Fake(0), 4);
    table.Add(Fake(1), 5);
    table.Add(Fake(0), 2);
    EXPECT_EQ(SlotsOf(table, Fake(0)), (std::vector<uint32_t>{2, 4}));
    table.Remove(Fake(0), 5);
    table.Remove(Fake(1), 4);
    EXPECT_EQ(table.Size(), 3u);
    table.Remove(Fake(0), 4);
    EXPECT_EQ(SlotsOf(table, Fake(0)), (std::vector<uint32_t>{2}));
    EXPECT_EQ(SlotsOf(table, Fake(1)), (std::vector<uint32_t>{5}));
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_TRUE(SlotsOf(table, Fake(1)).empty());
}

TEST(SlotsByEntityTest, RandomAddsAndRemovalsKeepEveryPairFindableThroughGrowth)
{
    // Few entities and many slots each crowd the rows, so that removals
    // move pairs back into gaps, also across the end of the cells.
    for (const size_t entities : {3u, 20u, 40u, 700u}) {
        SlotsByEntity table;
        std::vector<Pair> held;
        std::mt19937 random{unsigned(entities)};
        uint32_t next = 0;
        for (int step = 0; step < 3000; ++step) {
            if (held.empty() || random() % 3 != 0) {
                held.emplace_back(Fake(random() % entities), next++);
                table.Add(held.back().first, held.back().second);
            } else {
                const size_t at = random() % held.size();
                table.Remove(held[at].first, held[at].second);
                held.erase(held.begin() + std::ptrdiff_t(at));
            }
            if (entities <= 20 || step % 250 == 0)
                ExpectHolds(table, held, entities);
        }
        ExpectHolds(table, held, entities);
    }
}

}  // namespace
