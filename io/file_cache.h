#pragma once
// The file cache thread: loads cacheable storages (small definition files
// first, then large files and the media inside archives) into memory in the
// background, at low priority, while the game starts.
//
//     xIo::xRepository::Mount("data/", "/", 0);   // queues cacheable files
//     xIo::RunCacheThread();
//     ...
//     int done, total; bool running;
//     xIo::CacheGetStatus(done, total, running);
//     ...
//     xIo::StopCacheThread();                      // at shut-down
//
// Its log lines go through the io library's logger (io/io_profiler.h).
#include "io/io_api.h"

namespace xIo {

// Starts the cache thread; nothing while it runs.
IO_API void RunCacheThread();
// Stops the thread and empties the queues; nothing when no thread runs. The
// thread is asked to stop and waited for; it is never killed.
IO_API void StopCacheThread();
// With high set the thread loads without pauses and, while it runs, at a
// priority above normal; otherwise below normal with pauses between files.
IO_API void SetCacheThreadPriority(bool high);
// The entries the thread has taken, the entries queued, and whether the
// thread runs.
IO_API void CacheGetStatus(int& done, int& total, bool& running);

}  // namespace xIo
