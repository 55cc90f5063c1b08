#pragma once
// A clock that only sleeping moves, safe to read and sleep on from several
// threads: the manager's worker moves it by its pauses while a test reads
// it. Every clock of the process reads it while it lives.
#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace avTest {

class WorkerClock {
public:
    WorkerClock() { xPlatform::SetClockSource(&source); }
    ~WorkerClock() { xPlatform::SetClockSource(nullptr); }
    WorkerClock(const WorkerClock&) = delete;
    WorkerClock& operator=(const WorkerClock&) = delete;

private:
    static inline std::atomic<uint64_t> now{1000000000000ull};
    static uint64_t read() { return now.load(); }
    static void sleep(uint32_t milliseconds) { now.fetch_add(uint64_t(milliseconds) * 1000000); }
    static constexpr xPlatform::eClockSource source{read, sleep};
};

} // namespace avTest
