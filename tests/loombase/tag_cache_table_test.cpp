#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "loombase/internal/tag_cache_table.h"

using xLoom::xInternal::eTagSlots;

namespace {

// A table that turns wide part way keeps finding every entry it holds, as
// it grows and after, and finds no name it does not hold.
TEST(TagCacheTable, WideSlotsFindWhatNarrowOnesHeld)
{
    for (int widenAt : {0, 1, 7, 100, 499}) {
        SCOPED_TRACE(widenAt);
        eTagSlots table;
        std::vector<eTag::eEntry*> entries;
        for (int i = 0; i < 500; ++i) {
            if (i == widenAt)
                table.Widen();
            const std::string name = "name_" + std::to_string(i);
            entries.push_back(table.Insert(name, HashNoCase(name)));
        }
        EXPECT_TRUE(table.Wide());
        EXPECT_EQ(table.used, 500u);
        for (int i = 0; i < 500; ++i) {
            const std::string name = "name_" + std::to_string(i);
            EXPECT_EQ(table.Find(name, HashNoCase(name)), entries[size_t(i)]);
            EXPECT_EQ(table.Find(name + "x", HashNoCase(name + "x")), nullptr);
        }
        // Every slot holds its entry's whole address.
        for (uint64_t slot : table.slots) {
            if (slot) {
                EXPECT_EQ(reinterpret_cast<eTag::eEntry*>(slot), table.Entry(slot));
            }
        }
    }
}

TEST(TagCacheTable, NarrowSlotsCarryHashBits)
{
    eTagSlots table;
    const std::string name = "guard";
    eTag::eEntry* entry = table.Insert(name, HashNoCase(name));
    EXPECT_FALSE(table.Wide());
    for (uint64_t slot : table.slots) {
        if (slot) {
            EXPECT_EQ(table.Entry(slot), entry);
            EXPECT_EQ(slot >> eTagSlots::kAddressBits, HashNoCase(name) & 0xFFFF);
        }
    }
}

}  // namespace
