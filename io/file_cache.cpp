// The file cache thread and its queues.
#include "io/file_cache.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "base/set.h"
#include "io/internal/file_cache_names.h"
#include "io/internal/file_cache_queue.h"
#include "io/io_profiler.h"
#include "platform/clock.h"
#include "platform/thread.h"

namespace xIo::xFileCache {
namespace {

using xRepository::ICachedStorage;

// Room given to a queue when a storage is queued while it is empty.
constexpr size_t queueRoom = 6000;
// Definition files up to this size go to the first queue.
constexpr int smallFile = 8192;
constexpr int waitForStop = 2000;
constexpr int afterStop = 20;

// A queue of storages; an entry is empty once its storage is destroyed.
using eQueue = std::vector<ICachedStorage*>;

struct eSlot {
    int queue;
    size_t index;
};

// Shared by the cache thread and the main thread. The queues, the slots and
// the storage being loaded are reached only under lock; the counters and
// flags are atomic so that the status can be read at any time.
struct eCache {
    std::mutex lock;
    // Signalled when a load ends, the thread ends or a stop is asked for.
    std::condition_variable changed;
    eQueue queues[2];
    std::unordered_map<const ICachedStorage*, eSlot> slots;
    // The storage the thread is loading.
    const ICachedStorage* loading = nullptr;
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> high{false};
    std::atomic<bool> running{false};
    // The bytes the cached storages hold.
    std::atomic<int64_t> held{0};
    bool stopAtExit = false;
    xPlatform::eThread thread;
    // Loading of file-cache storages.
    std::recursive_mutex cacheLock;

    // A thread still running here is asked to stop and joined; StopAtExit
    // normally did that earlier.
    ~eCache()
    {
        stop = true;
        changed.notify_all();
        thread.Join();
    }
};

eCache cache;

// The most bytes the cached storages hold together.
xSet::eSet<int> maxCachedBytes("g_fileCacheMaxBytes", 0x20000000);

uint64_t Milliseconds()
{
    return xPlatform::TimeStampCounter() / 1000000u;
}

void Empty(int queue)
{
    for (ICachedStorage* entry : cache.queues[queue])
        if (entry)
            cache.slots.erase(entry);
    cache.queues[queue].clear();
}

// Waits the pause out unless a stop is asked for meanwhile.
void Pause(int milliseconds)
{
    if (milliseconds <= 0 || cache.high)
        return;
    std::unique_lock<std::mutex> guard(cache.lock);
    cache.changed.wait_for(guard, std::chrono::milliseconds(milliseconds), [] { return cache.stop.load(); });
}

void WorkThrough(int queue, int diskPause, int archivePause)
{
    const uint64_t start = Milliseconds();
    int64_t bytes = 0;
    size_t entries = 0;
    for (size_t i = 0;; ++i) {
        ICachedStorage* entry = nullptr;
        {
            std::lock_guard<std::mutex> guard(cache.lock);
            eQueue& list = cache.queues[queue];
            if (cache.stop || i >= list.size()) {
                entries = list.size();
                Empty(queue);
                break;
            }
            ++cache.done;
            entry = list[i];
            if (!entry)
                continue;
            // Its destructor waits until this load is over.
            cache.loading = entry;
        }
        const bool archived = entry->InArchive();
        if (!entry->IsLoaded()) {
            entry->Load();
            bytes += entry->Size();
        }
        {
            std::lock_guard<std::mutex> guard(cache.lock);
            cache.loading = nullptr;
        }
        cache.changed.notify_all();
        if (!cache.stop)
            Pause(archived ? archivePause : diskPause);
    }
    const double seconds = double(Milliseconds() - start) / 1000.0;
    xIoProfiler::Log("CACHED %d files (%.3f Kb) in %.4f sec", int(entries), double(bytes) / 1024.0, seconds);
}

void CacheThread()
{
    WorkThrough(0, 5, 0);
    if (!cache.stop)
        WorkThrough(1, 20, 5);
    {
        std::lock_guard<std::mutex> guard(cache.lock);
        cache.running = false;
    }
    cache.changed.notify_all();
}

// A thread still running when the process ends is stopped before the
// repository and the logger it uses are destroyed.
void StopAtExit()
{
    StopCacheThread();
}

}  // namespace

void Queue(ICachedStorage* storage)
{
    const bool media = IsMedia(storage->Name());
    if (media && !storage->InArchive())
        return;
    const int queue = !media && storage->Size() <= smallFile ? 0 : 1;
    std::lock_guard<std::mutex> guard(cache.lock);
    eQueue& entries = cache.queues[queue];
    if (entries.empty())
        entries.reserve(queueRoom);
    cache.slots[storage] = eSlot{queue, entries.size()};
    entries.push_back(storage);
    ++cache.total;
}

void Forget(const ICachedStorage* storage)
{
    std::unique_lock<std::mutex> guard(cache.lock);
    auto slot = cache.slots.find(storage);
    if (slot != cache.slots.end()) {
        cache.queues[slot->second.queue][slot->second.index] = nullptr;
        cache.slots.erase(slot);
    }
    cache.changed.wait(guard, [storage] { return cache.loading != storage; });
}

bool Reserve(int64_t bytes)
{
    const int64_t limit = maxCachedBytes.Value();
    int64_t now = cache.held.load();
    do {
        if (bytes > limit - now)
            return false;
    } while (!cache.held.compare_exchange_weak(now, now + bytes));
    return true;
}

void Release(int64_t bytes)
{
    cache.held -= bytes;
}

std::recursive_mutex& CacheLock()
{
    return cache.cacheLock;
}

}  // namespace xIo::xFileCache

namespace xIo {

using namespace xFileCache;

void RunCacheThread()
{
    if (cache.running)
        return;
    // A thread that ended by itself is joined before the next one starts.
    cache.thread.Join();
    {
        std::lock_guard<std::mutex> guard(cache.lock);
        cache.stop = false;
        cache.running = true;
        if (!cache.stopAtExit)
            cache.stopAtExit = std::atexit(StopAtExit) == 0;
    }
    cache.thread.Start(CacheThread, xPlatform::eThreadPriority::belowNormal, 1);
}

void StopCacheThread()
{
    if (!cache.running) {
        cache.thread.Join();
        return;
    }
    xIoProfiler::Log("StopCacheThread: Stopping thread...");
    {
        std::unique_lock<std::mutex> guard(cache.lock);
        cache.stop = true;
        cache.changed.notify_all();
        cache.changed.wait_for(guard, std::chrono::milliseconds(waitForStop), [] { return !cache.running; });
    }
    xPlatform::Sleep(afterStop);
    if (cache.running) {
        // A thread is never killed: it may hold the cache lock, the archive
        // lock or the heap's. It stays asked to stop, and the queues are
        // emptied only once it has ended.
        xIoProfiler::Log("StopCacheThread: Terminating thread!");
        cache.thread.Join();
        xIoProfiler::Log("StopCacheThread: Terminating thread OK...");
    } else {
        cache.thread.Join();
        xIoProfiler::Log("StopCacheThread: Stopping thread OK");
    }
    std::lock_guard<std::mutex> guard(cache.lock);
    Empty(0);
    Empty(1);
}

void SetCacheThreadPriority(bool high)
{
    cache.high = high;
    if (cache.running)
        cache.thread.SetPriority(high ? xPlatform::eThreadPriority::aboveNormal
                                      : xPlatform::eThreadPriority::belowNormal);
}

void CacheGetStatus(int& done, int& total, bool& running)
{
    done = cache.done;
    total = cache.total;
    running = cache.running;
}

}  // namespace xIo
