#include "base/heap.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/throwing_handler.h"

namespace {

// A heap over its own buffer of a given size.
class HeapTest : public ::testing::Test {
protected:
    void Make(unsigned size)
    {
        buffer_.assign(size, 0xCD);
        heap_.Create(buffer_.data(), size);
    }

    // Everything given back: one free block, only the trailing bytes used.
    void ExpectAllFree() const
    {
        EXPECT_EQ(heap_.FreeBlocks(), 1u);
        EXPECT_EQ(heap_.Used(), 4u);
        EXPECT_TRUE(heap_.CheckIntegrity());
    }

    std::vector<unsigned char> buffer_;
    eHeap heap_;
};

TEST_F(HeapTest, FirstAllocationSplitsTheFreeBlock)
{
    Make(100);
    void* block = heap_.Alloc(10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block, heap_.Buffer() + 4);
    EXPECT_EQ(heap_.SizeOfBlock(block), 12u);
    EXPECT_EQ(heap_.Used(), 20u);  // 16 taken and the 4 trailing bytes
    EXPECT_EQ(heap_.FreeBlocks(), 1u);
    EXPECT_EQ(heap_.TotalBlocks(), 2u);
    EXPECT_TRUE(heap_.CheckIntegrity());
}

TEST_F(HeapTest, RequestSizesRoundToBlocks)
{
    struct Case {
        unsigned request;
        unsigned usable;
    };
    const Case cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {10, 12}, {13, 16}};
    for (const Case& c : cases) {
        Make(100);
        void* block = heap_.Alloc(c.request);
        EXPECT_EQ(heap_.SizeOfBlock(block), c.usable) << c.request;
    }
}

TEST_F(HeapTest, ARestTooSmallToSplitGoesWithTheBlock)
{
    Make(24);  // one free block of 20 bytes
    void* block = heap_.Alloc(12);  // needs 16
    EXPECT_EQ(heap_.SizeOfBlock(block), 16u);
    EXPECT_EQ(heap_.FreeBlocks(), 0u);
    EXPECT_EQ(heap_.TotalBlocks(), 1u);
    EXPECT_EQ(heap_.Used(), 24u);
}

TEST_F(HeapTest, NeighboursMergeInEitherOrder)
{
    for (bool firstBeforeSecond : {true, false}) {
        Make(100);
        void* a = heap_.Alloc(10);
        void* b = heap_.Alloc(10);
        void* c = heap_.Alloc(10);
        heap_.Free(firstBeforeSecond ? a : b);
        heap_.Free(firstBeforeSecond ? b : a);
        EXPECT_EQ(heap_.FreeBlocks(), 2u);  // a+b, and the rest after c
        EXPECT_EQ(heap_.TotalBlocks(), 3u);
        EXPECT_EQ(heap_.Alloc(28), a);      // the merged 32 bytes, exactly
        heap_.Free(a);
        heap_.Free(c);
        ExpectAllFree();
    }
}

TEST_F(HeapTest, SmallestFreeBlocksAreLinked)
{
    // 8-byte free blocks hold the header and the link between used ones.
    Make(64);
    std::vector<void*> blocks;
    for (int i = 0; i < 6; ++i)
        blocks.push_back(heap_.Alloc(0));
    heap_.Free(blocks[0]);
    heap_.Free(blocks[2]);
    heap_.Free(blocks[4]);
    EXPECT_EQ(heap_.FreeBlocks(), 4u);
    EXPECT_TRUE(heap_.CheckIntegrity());
    EXPECT_EQ(heap_.Alloc(4), blocks[0]);
    EXPECT_EQ(heap_.Alloc(4), blocks[2]);
    EXPECT_EQ(heap_.Alloc(4), blocks[4]);
    EXPECT_TRUE(heap_.CheckIntegrity());
}

TEST_F(HeapTest, FreeingIntoAFullHeap)
{
    Make(36);  // 32 bytes of blocks
    void* a = heap_.Alloc(4);
    void* b = heap_.Alloc(4);
    void* c = heap_.Alloc(4);
    void* d = heap_.Alloc(4);
    ASSERT_EQ(heap_.FreeBlocks(), 0u);
    heap_.Free(c);  // nothing free above it
    heap_.Free(d);  // merges with c at the end of the list
    EXPECT_EQ(heap_.FreeBlocks(), 1u);
    heap_.Free(a);
    heap_.Free(b);
    ExpectAllFree();
}

TEST_F(HeapTest, OverflowNamesTheHeapSize)
{
    Make(100);
    for (unsigned request : {97u, 1000u, 0xFFFFFFFCu, 0xFFFFFFFFu})
        EXPECT_EQ(xTest::ErrorTextOf([&] { heap_.Alloc(request); }),
                  "eHeap::Alloc(): heap overflow (100 bytes) (heap, 65)\n")
            << request;
    ExpectAllFree();
}

TEST_F(HeapTest, FreeingAFreeBlockIsCorruption)
{
    Make(100);
    void* a = heap_.Alloc(10);
    heap_.Alloc(10);
    heap_.Free(a);
    EXPECT_EQ(xTest::ErrorTextOf([&] { heap_.Free(a); }), "eHeap::Free(): heap corrupted (heap, 124)\n");
    EXPECT_TRUE(heap_.CheckIntegrity());
}

// Releases of pointers that are not blocks in use, in a heap that lies in
// the middle of a larger buffer so that pointers just outside it are valid.
TEST(HeapFree, APointerThatIsNoBlockInUseIsCorruptionAndChangesNothing)
{
    constexpr unsigned kMargin = 16;
    std::vector<unsigned char> outer(kMargin + 100 + kMargin, 0xCD);
    unsigned char* start = outer.data() + kMargin;
    eHeap heap;
    heap.Create(start, 100);
    unsigned char* a = static_cast<unsigned char*>(heap.Alloc(10));  // block at 0, 16 bytes
    unsigned char* b = static_cast<unsigned char*>(heap.Alloc(10));  // block at 16
    unsigned char* c = static_cast<unsigned char*>(heap.Alloc(10));  // block at 32
    heap.Alloc(10);                                                   // block at 48
    heap.Free(b);
    heap.Free(c);  // b and c merge into one free block of 32 bytes

    struct Case {
        const char* what;
        unsigned char* pointer;
    };
    const Case cases[] = {
        {"below the area", outer.data() + 4},
        {"the area's first header", start},
        {"inside a block in use", a + 4},
        {"off a block's start by one", a + 1},
        {"a free block", b},
        {"a block merged into a free one", c},
        {"inside the free rest", start + 80},
        {"the trailing bytes", start + 96},
        {"just past the area", start + 100},
        {"above the area", start + 100 + 8},
    };
    const std::vector<unsigned char> before = outer;
    const unsigned freeBlocks = heap.FreeBlocks();
    for (const Case& bad : cases) {
        EXPECT_EQ(xTest::ErrorTextOf([&] { heap.Free(bad.pointer); }), "eHeap::Free(): heap corrupted (heap, 124)\n")
            << bad.what;
        EXPECT_EQ(outer, before) << bad.what;
        EXPECT_EQ(heap.FreeBlocks(), freeBlocks) << bad.what;
        EXPECT_TRUE(heap.CheckIntegrity()) << bad.what;
    }
    // Nothing was handed out twice: the freed 32 bytes come back once.
    EXPECT_EQ(heap.Alloc(28), b);
    EXPECT_EQ(heap.Alloc(28), start + 68);
}

TEST(HeapFree, AnEmptyHeapHasNoBlocks)
{
    unsigned char byte = 0;
    eHeap heap;
    EXPECT_EQ(xTest::ErrorTextOf([&] { heap.Free(&byte); }), "eHeap::Free(): heap corrupted (heap, 124)\n");
}

TEST_F(HeapTest, TinyAndEmptyHeaps)
{
    Make(4);
    EXPECT_EQ(heap_.TotalBlocks(), 0u);
    EXPECT_EQ(heap_.FreeBlocks(), 0u);
    EXPECT_EQ(heap_.Used(), 4u);
    EXPECT_TRUE(heap_.Inside(heap_.Buffer() + 3));
    EXPECT_FALSE(heap_.Inside(heap_.Buffer() + 4));

    eHeap empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Size(), 0u);
    EXPECT_EQ(empty.TotalBlocks(), 0u);
}

TEST_F(HeapTest, RandomUseKeepsTheBlocksConsistent)
{
    Make(4096);
    std::mt19937 random(7);
    std::vector<void*> live;
    for (int step = 0; step < 2000; ++step) {
        if (live.empty() || random() % 3 != 0) {
            xTest::eThrowingHandlerGuard guard;
            try {
                live.push_back(heap_.Alloc(random() % 64));
            } catch (const xTest::eErrorThrown&) {
                continue;  // fragmented: no block fits
            }
        } else {
            const size_t index = random() % live.size();
            heap_.Free(live[index]);
            live.erase(live.begin() + long(index));
        }
        ASSERT_TRUE(heap_.CheckIntegrity()) << step;
    }
    for (void* block : live)
        heap_.Free(block);
    ExpectAllFree();
}

}  // namespace
