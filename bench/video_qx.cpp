// The video module's platform library beside the standard containers, in
// one run: the task queue's push and pop of 28-byte records beside a
// std::deque of the same records under a std::mutex, and the fixed string's
// assign and append beside a std::string with its capacity reserved. Each
// benchmark times both sides in alternating batches and reports the ratio
// (ours / peer) and the allocations per operation of each side. The file
// benchmarks read one 64 MiB file from the page cache: the stream's
// readBuffer in 4096-byte pieces beside a bare read loop, and a drive's
// loadFileMem beside one read into a block mapped for it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "heap_counting.h"
#include "qx_theora/qx/qx_drive_local.h"
#include "qx_theora/qx/qx_queue.h"
#include "qx_theora/qx/qx_stream_posix.h"
#include "qx_theora/qx/qx_string.h"

namespace {

using Clock = std::chrono::steady_clock;
// Calls of a body in one timed batch. report divides by the same number, so the two must stay in
// step.
constexpr int batch = 1000;

struct Record {
    unsigned char bytes[28];
};

// Times one batch of body, adding its time and allocations.
template <class Body>
void timed(Body&& body, Clock::duration& spent, uint64_t& allocations)
{
    // The count is read before the clock starts and again after it stops, so reading the counter
    // is not part of the time.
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
    // Ten iterations make 10 * 1000 = 10000 operations, so 2 ms spent in all is reported as 200 ns
    // each.
    const double operations = double(state.iterations()) * batch;
    state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(ours).count() / operations;
    state.counters["peer_ns"] = std::chrono::duration<double, std::nano>(peer).count() / operations;
    // Taken from the total times; a value below 1 means ours took less time than the peer.
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    state.counters["ours_allocs"] = double(ourAllocations) / operations;
    state.counters["peer_allocs"] = double(peerAllocations) / operations;
}

void QueuePushPop(benchmark::State& state)
{
    // The argument comes to 768 + 8 + 1024 = 1800. Each push is followed at once by its pop, so
    // the benchmark never builds up a backlog of records.
    qx::Queue queue(64 * 12 + 8 + 1024);
    std::deque<Record> deque;
    std::mutex lock;
    Record record{};
    Record received{};
    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        timed([&](int i) {
            // The first byte changes from call to call and wraps: call 255 stores 255, call 256
            // stores 0.
            record.bytes[0] = static_cast<unsigned char>(i);
            queue.push(&record, sizeof record);
            int32_t size = sizeof received;
            queue.pop(&received, size);
            benchmark::DoNotOptimize(received);
        }, ours, ourAllocations);
        // The peer locks twice per operation, once to push and once to pop, as two separate calls
        // on a shared queue would.
        timed([&](int i) {
            record.bytes[0] = static_cast<unsigned char>(i);
            {
                // The inner block ends this guard before the next one locks; std::mutex is not
                // recursive, so one thread must not hold it twice.
                std::lock_guard<std::mutex> guard(lock);
                deque.push_back(record);
            }
            std::lock_guard<std::mutex> guard(lock);
            // The record is copied out first, because pop_front destroys the element that front
            // refers to. The push just above ensures that the deque is not empty.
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
    // Both lengths are measured once here, so neither side pays for strlen while timed. They are
    // 75 and 18, and the joined path of 93 characters fits the 260 of both strings.
    const int32_t folderLength = static_cast<int32_t>(std::strlen(folder));
    const int32_t nameLength = static_cast<int32_t>(std::strlen(name));
    qx::String<260> path;
    std::string peerPath;
    // Reserved before the timing starts, so the peer's assign and append find enough room and need
    // not allocate in the loop.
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
            // assign replaces the previous path and keeps the capacity, so the string ends at 93
            // characters in every call instead of growing.
            peerPath.assign(folder, size_t(folderLength));
            peerPath.append(name, size_t(nameLength));
            benchmark::DoNotOptimize(peerPath);
        }, peer, peerAllocations);
    }
    report(state, ours, peer, ourAllocations, peerAllocations);
}
BENCHMARK(StringAssignAppend);

// A 64 MiB file of this run, written once and removed at exit.
class VideoFile {
public:
    static constexpr size_t size = 64u << 20;
    // The process id in the name keeps runs going on at the same time from sharing a file.
    VideoFile()
        : path_((std::filesystem::temp_directory_path() / ("varn_video_bench_" + std::to_string(getpid()))).string())
    {
        std::vector<char> bytes(size);
        // The pattern starts with 7, then 138, and repeats every 256 bytes.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = char(i * 131 + 7);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a benchmark can open the path.
        std::ofstream(path_, std::ios::binary).write(bytes.data(), std::streamsize(size));
    }
    ~VideoFile() { std::filesystem::remove(path_); }
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

const VideoFile& videoFile()
{
    // Made on the first call, so a run that selects neither file benchmark writes nothing; both of
    // them share the one file.
    static const VideoFile file;
    return file;
}

// Times one run of body, adding its time and allocations.
template <class Body>
void timedOnce(Body&& body, Clock::duration& spent, uint64_t& allocations)
{
    // Unlike timed, this runs the body once per iteration, so reportFile divides by the iterations
    // alone.
    uint64_t before = xBench::Allocations();
    Clock::time_point start = Clock::now();
    body();
    spent += Clock::now() - start;
    allocations += xBench::Allocations() - before;
}

// As report, per whole file.
void reportFile(benchmark::State& state, Clock::duration ours, Clock::duration peer, uint64_t ourAllocations,
                uint64_t peerAllocations)
{
    const double runs = double(state.iterations());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / runs;
    state.counters["peer_ms"] = std::chrono::duration<double, std::milli>(peer).count() / runs;
    state.counters["ratio"] = std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(peer).count();
    state.counters["ours_allocs"] = double(ourAllocations) / runs;
    state.counters["peer_allocs"] = double(peerAllocations) / runs;
}

void StreamReadPieces(benchmark::State& state)
{
    const char* path = videoFile().path();
    alignas(64) static char piece[4096];
    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        timedOnce([&] {
            // Constructed inside the body, so that opening the file counts for ours as it does for
            // the peer.
            qx::StreamReadPosix stream(path, 1, qx::FILE_OPEN_EXISTING);
            while (stream.readBuffer(piece, 1, sizeof piece))
                benchmark::DoNotOptimize(piece);
        }, ours, ourAllocations);
        timedOnce([&] {
            const int handle = ::open(path, O_RDONLY | O_CLOEXEC);
            // The file is 16384 whole pieces long, so the loop ends at the read after the last
            // piece, which returns 0.
            while (::read(handle, piece, sizeof piece) == ssize_t(sizeof piece))
                benchmark::DoNotOptimize(piece);
            ::close(handle);
        }, peer, peerAllocations);
    }
    reportFile(state, ours, peer, ourAllocations, peerAllocations);
}
BENCHMARK(StreamReadPieces)->Unit(benchmark::kMillisecond);

void LoadWholeFile(benchmark::State& state)
{
    const qx::Path path(videoFile().path());
    qx::DriveLocal root(qx::DriveLocal::rootLetter);
    // The path and the drive are prepared once, outside the timing; only loading and freeing are
    // measured.
    root.mountDrive();
    Clock::duration ours{}, peer{};
    uint64_t ourAllocations = 0, peerAllocations = 0;
    for (auto _ : state) {
        timedOnce([&] {
            int32_t size = 0;
            void* block = root.loadFileMem(path, size);
            benchmark::DoNotOptimize(block);
            // Freed while the clock runs, to match the peer's munmap.
            qx::virtualFree(block);
        }, ours, ourAllocations);
        timedOnce([&] {
            const int handle = ::open(path.getStr(), O_RDONLY | O_CLOEXEC);
            struct stat status;
            ::fstat(handle, &status);
            // An anonymous mapping, not one of the file: the read below copies the data into it,
            // and the cost of touching its fresh pages falls within the timed part.
            void* block = ::mmap(nullptr, size_t(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                                 -1, 0);
            benchmark::DoNotOptimize(::read(handle, block, size_t(status.st_size)));
            ::munmap(block, size_t(status.st_size));
            ::close(handle);
        }, peer, peerAllocations);
    }
    reportFile(state, ours, peer, ourAllocations, peerAllocations);
}
// The unit applies to the library's own time column, which covers both sides together; the
// separate times are in the counters.
BENCHMARK(LoadWholeFile)->Unit(benchmark::kMillisecond);

} // namespace
