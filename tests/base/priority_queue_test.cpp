#include "base/priority_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>

#include "tests/support/throwing_handler.h"

namespace {

using xTest::ErrorTextOf;

// A path-search cell: its place in the open heap lives in the low 20 bits
// of its search state, beside other bits.
struct eCell {
    char name;
    uint32_t searchState = 0xFFF00000u;
};

struct eCellPlace {
    static size_t Get(const eCell& cell) { return cell.searchState & 0xFFFFFu; }
    static void Set(eCell& cell, size_t place)
    {
        cell.searchState = (cell.searchState & ~0xFFFFFu) | static_cast<uint32_t>(place);
    }
};

using eOpen = ePriorityQueue<float, eCell, eCellPlace>;

// Every object knows where it stands, and no child is smaller than its parent.
void ExpectConsistent(const eOpen& open)
{
    for (size_t place = 0; place < open.Size(); ++place) {
        EXPECT_EQ(eCellPlace::Get(*open[place].object), place) << open[place].object->name;
        EXPECT_EQ(open[place].object->searchState & 0xFFF00000u, 0xFFF00000u);
        if (place > 0) {
            EXPECT_FALSE(open[place].key < open[(place - 1) / 2].key) << place;
        }
    }
}

// The names in the order they leave the heap.
string Drain(eOpen& open)
{
    string order;
    while (eCell* cell = open.Pop()) {
        order += cell->name;
        ExpectConsistent(open);
    }
    return order;
}

struct eCells {
    eCell& operator[](size_t index) { return cells[index]; }
    std::deque<eCell> cells;
    eCell& Add(char name) { return cells.emplace_back(eCell{name}); }
};

TEST(PriorityQueue, PopsTheSmallestKeyFirst)
{
    struct Case {
        const char* names;
        std::vector<float> keys;
        const char* order;
    } const cases[] = {
        {"abcde", {5, 3, 4, 1, 2}, "debca"},
        {"abc", {1, 1, 1}, "acb"},  // ties: the last one moves to the top, the left child wins
        {"a", {7}, "a"},
        {"abcdef", {0.5f, -1, 3, -1, 2, 0.5f}, "bdafec"},
    };
    for (const Case& c : cases) {
        eCells cells;
        eOpen open(2);
        for (size_t i = 0; c.names[i]; ++i) {
            open.Push(c.keys[i], &cells.Add(c.names[i]));
            ExpectConsistent(open);
        }
        EXPECT_EQ(Drain(open), c.order) << c.names;
        EXPECT_TRUE(open.Empty());
        EXPECT_EQ(open.Pop(), nullptr);
    }
}

TEST(PriorityQueue, UpdateMovesAnEntryToItsNewKey)
{
    struct Case {
        int cell;
        float key;
        const char* order;
    } const cases[] = {
        {4, 0, "eabcd"},   // down to the top
        {0, 9, "bcdea"},   // the top to the bottom
        {2, 2, "abcde"},   // the same key
        {1, 3.5f, "acbde"},
    };
    for (const Case& c : cases) {
        eCells cells;
        eOpen open;
        for (int i = 0; i < 5; ++i)
            open.Push(static_cast<float>(i + 1), &cells.Add(static_cast<char>('a' + i)));
        open.Update(&cells[c.cell], c.key);
        ExpectConsistent(open);
        EXPECT_EQ(Drain(open), c.order) << c.cell << " -> " << c.key;
    }
}

TEST(PriorityQueue, PopGivesTheKeyAndClearKeepsTheRoom)
{
    eCells cells;
    eOpen open(2);
    EXPECT_EQ(open.Capacity(), 2u);
    for (char name : string("abcde"))
        open.Push(static_cast<float>(name), &cells.Add(name));
    EXPECT_EQ(open.Capacity(), 8u);  // doubled twice
    EXPECT_EQ(open.Top().object->name, 'a');
    float key = 0;
    EXPECT_EQ(open.Pop(&key)->name, 'a');
    EXPECT_EQ(key, static_cast<float>('a'));
    open.Clear();
    EXPECT_TRUE(open.Empty());
    EXPECT_EQ(open.Capacity(), 8u);
}

TEST(PriorityQueue, FaultsAreReportedAndChangeNothing)
{
    eCells cells;
    eOpen open;
    eCell& a = cells.Add('a');
    eCell& b = cells.Add('b');
    eCell& stranger = cells.Add('s');
    open.Push(1, &a);
    open.Push(2, &b);

    eCellPlace::Set(stranger, 5);
    EXPECT_EQ(ErrorTextOf([&] { open.Update(&stranger, 0); }),
              "Attempting to update past end of heap! (queue_priority, 112)\n");
    eCellPlace::Set(stranger, 1);
    EXPECT_EQ(ErrorTextOf([&] { open.Update(&stranger, 0); }),
              "WARNING: Attempting to update object not in heap! (queue_priority, 117)\n");
    ExpectConsistent(open);
    EXPECT_EQ(Drain(open), "ab");

    EXPECT_EQ(ErrorTextOf([] { eOpen huge(std::numeric_limits<size_t>::max()); }),
              "bad memory allocation for PQ (queue_priority, 61)\n");
}

}  // namespace
