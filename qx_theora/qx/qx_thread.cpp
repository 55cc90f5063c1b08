#include "qx_theora/qx/qx_thread.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>

#include "platform/clock.h"
#include "platform/semaphore.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_queue.h"

namespace qx {

namespace {

constexpr int32_t defaultCapacity = 64;
constexpr int32_t functionSize = sizeof(TaskFunction);

uint64_t nowMilliseconds()
{
    return xPlatform::TimeStampCounter() / 1000000u;
}

} // namespace

// What the worker shares with the object: it may outlive the object when
// the worker does not stop in time.
struct Thread::Shared {
    Shared(int32_t bufferSize, int32_t capacity) : queue(bufferSize), tasks(0, capacity + 1), stopped(0, 1) {}
    Queue queue;
    xPlatform::eSemaphore tasks;
    xPlatform::eSemaphore stopped;
};

Thread::Thread(int32_t capacity, uint32_t stopWait)
    : _capacity(capacity <= 0 ? defaultCapacity : capacity), _stopWait(stopWait)
{
    // A task record holds our 8-byte function pointer, then the data.
    int32_t bufferSize = _capacity * (functionSize + 4) + 8;
    // Not make_shared: its type tag is a process-unique symbol, which would
    // keep the module from ever being unloaded.
    _shared = std::shared_ptr<Shared>(new Shared(bufferSize, _capacity));
    try {
        _thread = std::make_unique<std::thread>([shared = _shared] { threadMain(*shared); });
    } catch (const std::exception&) {
        _thread.reset();
    }
}

Thread::~Thread()
{
    if (_thread == nullptr)
        return;
    // The queued tasks run first; the whole wait is bounded, so that a
    // worker stuck in a task cannot hold its owner for good.
    uint64_t start = nowMilliseconds();
    bool stopQueued = false;
    bool stopped = false;
    if (!isBusy(_stopWait)) {
        stopQueued = queueTask(nullptr, nullptr, 0);
        uint64_t spent = nowMilliseconds() - start;
        stopped = stopQueued &&
                  _shared->stopped.AcquireFor(spent >= _stopWait ? 0 : static_cast<uint32_t>(_stopWait - spent));
    }
    if (stopped) {
        _thread->join();
        return;
    }
    logText(logError, __FILE_NAME__, __LINE__, "qx::Thread::~Thread", "Qx", "Can't terminate thread");
    // Left on its own, the worker still ends once it reaches the stop task;
    // what it shares with this object lives until then.
    if (!stopQueued)
        queueTask(nullptr, nullptr, 0);
    _thread->detach();
}

int32_t Thread::queueBufferSize() const
{
    return _shared->queue.bufferSize();
}

bool Thread::queueTask(TaskFunction function, const void* data, int32_t dataSize)
{
    if (_thread == nullptr)
        return false;
    if (dataSize < 0 || dataSize > maxTaskData || (dataSize > 0 && data == nullptr)) {
        QX_REPORT("qx::Thread::queueTask", "FALSE", "Wrong arguments");
        return false;
    }
    alignas(16) unsigned char record[functionSize + maxTaskData];
    std::memcpy(record, &function, functionSize);
    if (dataSize > 0)
        std::memcpy(record + functionSize, data, static_cast<size_t>(dataSize));
    Queue& queue = _shared->queue;
    int32_t before = queue.count();
    if (!queue.push(record, dataSize + functionSize))
        return false;
    _shared->tasks.Release();
    if (before == 0)
        _shared->tasks.Release();
    return true;
}

void Thread::threadMain(Shared& shared)
{
    alignas(16) unsigned char received[functionSize + maxTaskData];
    for (;;) {
        shared.tasks.Acquire();
        int32_t size = sizeof received;
        if (!shared.queue.pop(received, size))
            continue;
        TaskFunction function;
        std::memcpy(&function, received, functionSize);
        if (function == nullptr) {
            shared.stopped.Release();
            return;
        }
        function(size > functionSize ? received + functionSize : nullptr);
    }
}

bool Thread::isBusy(uint32_t timeout)
{
    uint64_t start = nowMilliseconds();
    for (;;) {
        if (!_shared->tasks.TryAcquire())
            return false;
        _shared->tasks.Release();
        if (nowMilliseconds() - start >= timeout)
            return true;
        xPlatform::Sleep(1);
    }
}

bool Thread::_setThreadProcessor(Thread* thread, int32_t processorIndex)
{
    int error = EINVAL;
    if (thread != nullptr && thread->_thread != nullptr) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(static_cast<unsigned>(processorIndex) % 32, &set);
        error = pthread_setaffinity_np(thread->_thread->native_handle(), sizeof set, &set);
    }
    if (error == 0)
        return true;
    String<256> text("Can't set thread to processor, error code: ");
    text.appendInt(error);
    logText(logInformation, __FILE_NAME__, __LINE__, "qx::Thread::_setThreadProcessor", "Qx", text.getStr());
    QX_REPORT("qx::Thread::_setThreadProcessor", "false", text.getStr());
    return false;
}

} // namespace qx
