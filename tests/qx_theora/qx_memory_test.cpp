#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_mem_heap.h"
#include "qx_theora/qx/qx_memory.h"

namespace {

using qxTest::TestApplication;

// The trace file's events after its 8-byte header.
struct TraceEvent {
    uint16_t header;
    std::vector<uint32_t> values;   // the address and the size, as written
};

uint32_t word(const std::vector<unsigned char>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

class QxMemoryTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = std::filesystem::temp_directory_path() / ("qx_trace_" + std::to_string(::getpid()) + ".bin");
        qx::MemoryManagerSettings& settings = qx::memoryManagerSettings();
        settings.traceEnabled = 1;
        settings.traceFileName.assign(path_.c_str());
        qx::memoryTraceStart();
    }
    void TearDown() override
    {
        qx::memoryTraceStop();
        qx::memoryManagerSettings().traceEnabled = 0;
        std::filesystem::remove(path_);
    }
    // Closes the trace and reads its events.
    std::vector<TraceEvent> events()
    {
        qx::memoryTraceStop();
        std::ifstream file(path_, std::ios::binary);
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_GE(bytes.size(), 8u);
        EXPECT_EQ(word(bytes, 0), 0x4D454D4Du);
        std::vector<TraceEvent> list;
        for (size_t at = 8; at + 6 <= bytes.size();) {
            TraceEvent event{uint16_t(bytes[at] | bytes[at + 1] << 8), {}};
            at += 6;   // header and time
            for (int shift : {6, 8})
                if (((event.header >> shift) & 3) == 1) {
                    event.values.push_back(word(bytes, at));
                    at += 4;
                }
            list.push_back(event);
        }
        return list;
    }

    TestApplication application_;
    std::filesystem::path path_;
};

struct Tracked : qx::Allocated {
    char bytes[100];
};

TEST_F(QxMemoryTrace, AnAllocationAndItsRelease)
{
    void* block = qx::memAlloc(100);
    qx::memFree(block);
    qx::memFree(nullptr);
    std::vector<TraceEvent> list = events();
    ASSERT_EQ(list.size(), 2u);
    // Kind 1, an address and a size follow.
    EXPECT_EQ(list[0].header, 0x0001 | 1 << 6 | 1 << 8);
    EXPECT_EQ(list[0].values, (std::vector<uint32_t>{uint32_t(reinterpret_cast<uintptr_t>(block)), 100u}));
    // Kind 1, released, the same address, no size.
    EXPECT_EQ(list[1].header, 0x0001 | 0x20 | 2 << 6);
    EXPECT_TRUE(list[1].values.empty());
}

TEST_F(QxMemoryTrace, TheSecondOfTwoAllocationsOfOneSizeNamesNoSize)
{
    Tracked* first = new Tracked;
    Tracked* second = new Tracked;
    void* pages = qx::virtualAlloc(100);
    qx::virtualFree(pages);
    std::vector<TraceEvent> list = events();
    delete first;
    delete second;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].header, 0x0001 | 1 << 6 | 1 << 8);
    EXPECT_EQ(list[1].header, 0x0001 | 1 << 6 | 2 << 8);
    EXPECT_EQ(list[1].values.size(), 1u);
    EXPECT_EQ(list[2].header, 0x0004 | 1 << 6 | 2 << 8);
    EXPECT_EQ(list[3].header, 0x0004 | 0x20 | 2 << 6);
}

TEST(QxMemory, BlocksAreAlignedAndPagesWhole)
{
    TestApplication application;
    void* empty = Tracked::operator new(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(empty) % 16, 0u);
    Tracked::operator delete(empty);
    for (size_t size : {1u, 17u, 1000u}) {
        void* block = qx::memAlloc(size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << size;
        qx::memFree(block);
    }
    auto* page = static_cast<unsigned char*>(qx::virtualAlloc(0));
    ASSERT_NE(page, nullptr);
    size_t pageSize = size_t(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(page) % pageSize, 0u);
    page[0] = 1;
    page[pageSize - 1] = 2;
    qx::virtualFree(page);
    qx::virtualFree(nullptr);
    EXPECT_TRUE(application.reports.empty());
}

struct Huge : qx::Allocated {
    char bytes[16];
};

TEST(QxMemory, AFailedAllocationIsLoggedAndGivesNull)
{
    TestApplication application;
    qxTest::RecordingTracer tracer;
    const size_t tooMuch = size_t(1) << 62;
    EXPECT_EQ(Huge::operator new(tooMuch), nullptr);
    EXPECT_EQ(qx::memAlloc(tooMuch, "qx::Queue::Queue"), nullptr);
    EXPECT_EQ(qx::virtualAlloc(tooMuch), nullptr);
    ASSERT_EQ(tracer.records.size(), 3u);
    EXPECT_EQ(tracer.records[0].text, "Allocation failed. Function: <Unknown>; size: 4611686018427387904");
    EXPECT_EQ(tracer.records[0].level, 0);
    EXPECT_EQ(tracer.records[0].tag, "Qx");
    EXPECT_EQ(tracer.records[1].text, "Allocation failed. Function: qx::Queue::Queue; size: 4611686018427387904");
    EXPECT_EQ(tracer.flushes, 3);
    // A channel configured below 0 keeps the library's reports back.
    qx::configureLogChannel("Qx", -1);
    EXPECT_EQ(qx::memAlloc(tooMuch), nullptr);
    qx::clearLogChannels();
    EXPECT_EQ(tracer.records.size(), 3u);
    // With a source position the record carries it and no tag.
    application.onAllocFailed("player.cpp", 12, "av::open", 8);
    ASSERT_EQ(tracer.records.size(), 4u);
    EXPECT_EQ(tracer.records[3].tag, "");
    EXPECT_EQ(tracer.records[3].function, "av::open");
}

TEST(QxMemory, ATooSmallOwnHeapIsReportedAndBuilt)
{
    TestApplication application;
    qx::MemoryManagerSettings& settings = qx::memoryManagerSettings();
    settings.ownHeapSize = 200;
    settings.reserveSize = 64;
    EXPECT_TRUE(qx::initMemoryManager());
    EXPECT_TRUE(qx::memoryManagerInitialized());
    EXPECT_EQ(settings.minimumAlignment, 4);
    EXPECT_EQ(settings.blockAlignment, 16);
    ASSERT_EQ(application.reports.size(), 1u);
    EXPECT_EQ(application.reports[0].message, "Heap size too small");
    EXPECT_EQ(application.reports[0].expression, "size > 256");
    const qx::MemHeap* heap = qx::ownHeap();
    ASSERT_NE(heap, nullptr);
    unsigned char* chunk = heap->firstChunk();
    EXPECT_EQ((reinterpret_cast<uintptr_t>(chunk) + 8) % 16, 0u);
    size_t previous, head, fence;
    std::memcpy(&previous, chunk, sizeof previous);
    std::memcpy(&head, chunk + sizeof(size_t), sizeof head);
    std::memcpy(&fence, chunk + heap->topSize() + sizeof(size_t), sizeof fence);
    EXPECT_EQ(previous, 0u);
    EXPECT_EQ(head, heap->topSize() | 1);
    EXPECT_LE(heap->topSize(), 200u - 16);
    EXPECT_GE(heap->topSize(), 200u - 16 - 15);
    EXPECT_EQ(fence, 16u);
    EXPECT_TRUE(heap->binsEmpty());
    EXPECT_NE(heap->lock(), nullptr);
    qx::termMemoryManager();
    EXPECT_EQ(qx::ownHeap(), nullptr);
    EXPECT_EQ(settings.ownHeapSize, 0);
    EXPECT_EQ(settings.reserveSize, 0);
    EXPECT_FALSE(qx::memoryManagerInitialized());
}

} // namespace
