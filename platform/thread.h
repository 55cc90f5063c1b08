#pragma once
// A thread of our own: a std::thread that starts with a priority and, when
// the processor exists, bound to one processor.
//
//     xPlatform::eThread worker;
//     worker.Start([] { Work(); }, xPlatform::eThreadPriority::belowNormal, 1);
//     ...
//     worker.Join();
//     xPlatform::BindCurrentThread(0);   // the calling thread on processor 0
//
// Priorities are nice values of the thread relative to the one it started
// with, set best effort: raising a priority needs a privilege the process may
// not have, and then the thread comes as close to it as it may.
#include <functional>
#include <mutex>
#include <thread>

#include "platform/platform_api.h"

namespace xPlatform {

enum class eThreadPriority { belowNormal, normal, aboveNormal };

class PLATFORM_API eThread {
public:
    // No processor: the thread may run on any.
    static constexpr int anyProcessor = -1;

    eThread() = default;
    // Joins a thread that was started and not joined yet.
    ~eThread();
    eThread(const eThread&) = delete;
    eThread& operator=(const eThread&) = delete;

    // Runs body on a new thread. Before body runs the thread takes the
    // priority and, when that processor exists and the process may use it,
    // binds itself to the processor. Nothing happens while an earlier thread
    // has not been joined.
    bool Start(std::function<void()> body, eThreadPriority priority, int processor);
    // Whether a thread was started and has not been joined.
    bool Joinable() const;
    // Waits for the thread to end; nothing when there is none.
    void Join();
    // Changes the priority of the running thread, or the one a thread being
    // started takes.
    void SetPriority(eThreadPriority priority);

private:
    void Run(const std::function<void()>& body, int processor);

    std::thread thread_;
    // Guards what follows.
    std::mutex lock_;
    // The thread's kernel id while it runs, 0 before and after.
    int tid_ = 0;
    // The nice value the thread started with: its normal priority.
    int normal_ = 0;
    eThreadPriority priority_ = eThreadPriority::normal;
};

// Binds the calling thread to the processor; false, and nothing changed,
// when that processor does not exist or the process may not use it.
PLATFORM_API bool BindCurrentThread(int processor);

} // namespace xPlatform
