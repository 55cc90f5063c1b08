// The video module's platform library beside the standard containers, in
// one run: the task queue's push and pop of 28-byte records beside a
// std::deque of the same records under a std::mutex, and the fixed string's
// assign and append beside a std::string with its capacity reserved. Each
// benchmark times both sides in alternating batches and reports the ratio
// (ours / peer) and the allocations per operation of each side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "heap_counting.h"
#include "qx_theora/qx/qx_queue.h"
#include "qx_theora/qx/qx_string.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int batch = 1000;

struct Record {
    unsigned char bytes[28];
};

// Times one batch of body, adding its time and allocations.
template <class Body>
void timed(Body&& body, Clock::duration& spent, uint64_t& allocations)
{
    uint64_t before = xBench::Allocations();
    Clock::time_point start = Clock::now();
    for (int i = 0; i < batch; ++i)
        body(i);
    spent += Clock::now() - start;
    allocations += xBench::Allocations() - before;
}

void report(benchmark::State& state, Clock::duration ours, Clock::duration peer, uint64_t ourAllocations,
            uint64_t peerAllocations)
{
    const double operations = double(state.iterations()) * batch;
    state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(ours).count() / operations;
    state.counters["peer_ns"] = std::chrono::duration<double, std::nano>(peer).count() / operations;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    state.counters["ours_allocs"] = double(ourAllocations) / operations;
    state.counters["peer_allocs"] = double(peerAllocations) / operations;
}

void QueuePushPop(benchmark::State& state)
{
    qx::Queue queue(64 * 12 + 8 + 1024);
    std::deque<Record> deque;
    std::mutex lock;
    Record record{};
    Record received{};
    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        timed([&](int i) {
            record.bytes[0] = static_cast<unsigned char>(i);
            queue.push(&record, sizeof record);
            int32_t size = sizeof received;
            queue.pop(&received, size);
            benchmark::DoNotOptimize(received);
        }, ours, ourAllocations);
        timed([&](int i) {
            record.bytes[0] = static_cast<unsigned char>(i);
            {
                std::lock_guard<std::mutex> guard(lock);
                deque.push_back(record);
            }
            std::lock_guard<std::mutex> guard(lock);
            received = deque.front();
            deque.pop_front();
            benchmark::DoNotOptimize(received);
        }, peer, peerAllocations);
    }
    report(state, ours, peer, ourAllocations, peerAllocations);
}
BENCHMARK(QueuePushPop);

void StringAssignAppend(benchmark::State& state)
{
    const char* folder = "c:\\Program Files\\Games\\Videos\\intro\\chapter one\\the first of the cut-scenes";
    const char* name = "\\opening_title.ogg";
    const int32_t folderLength = static_cast<int32_t>(std::strlen(folder));
    const int32_t nameLength = static_cast<int32_t>(std::strlen(name));
    qx::String<260> path;
    std::string peerPath;
    peerPath.reserve(260);
    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        timed([&](int) {
            path.assign(folderLength, folder);
            path.append(nameLength, name);
            benchmark::DoNotOptimize(path);
        }, ours, ourAllocations);
        timed([&](int) {
            peerPath.assign(folder, size_t(folderLength));
            peerPath.append(name, size_t(nameLength));
            benchmark::DoNotOptimize(peerPath);
        }, peer, peerAllocations);
    }
    report(state, ours, peer, ourAllocations, peerAllocations);
}
BENCHMARK(StringAssignAppend);

} // namespace
