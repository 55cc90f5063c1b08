#pragma once
// A worker thread with its own task queue: tasks (a function and a small
// block of data copied into the queue) run one by one in queue order.
//
//     qx::Thread worker(16);
//     Request request{...};
//     worker.queueTask(&readBlock, &request, sizeof request);
//     while (worker.isBusy(0)) { ... }
//
// Destruction runs the queued tasks, then stops the worker. A worker that
// does not stop within the stop wait is left running on its own (logged
// "Can't terminate thread"); what it shares with the object lives until it
// ends.
#include <cstdint>
#include <memory>
#include <thread>

#include "qx_theora/qx/qx_memory.h"

namespace qx {

// A task: called with its data, or with null when it has none.
using TaskFunction = void (*)(void* data);

class Thread : public Allocated {
public:
    // How long destruction waits for the worker, in milliseconds.
    static constexpr uint32_t defaultStopWait = 5000;
    // Task data at most, in bytes.
    static constexpr int32_t maxTaskData = 256;

    // Starts the worker with a queue for capacity tasks (0 or less: 64).
    explicit Thread(int32_t capacity, uint32_t stopWait = defaultStopWait);
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Queues function with dataSize bytes of data; false when it does not fit.
    bool queueTask(TaskFunction function, const void* data, int32_t dataSize);
    // Whether queued tasks wait for the worker after up to timeout ms.
    bool isBusy(uint32_t timeout);
    // Binds thread's worker to processor n mod 32; false, logged and reported, on failure.
    static bool _setThreadProcessor(Thread* thread, int32_t processorIndex);

    int32_t capacity() const { return _capacity; }
    // The task queue's size in bytes.
    int32_t queueBufferSize() const;

private:
    struct Shared;
    static void threadMain(Shared& shared);

    int32_t _capacity;
    uint32_t _stopWait;
    std::shared_ptr<Shared> _shared;
    std::unique_ptr<std::thread> _thread;
};

} // namespace qx
