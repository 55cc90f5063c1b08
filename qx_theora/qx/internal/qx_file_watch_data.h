#pragma once
// One watched folder's thread and what it shares with the manager.
#include <cstdint>
#include <semaphore>
#include <thread>

#include "qx_theora/qx/qx_memory.h"
#include "qx_theora/qx/qx_path.h"

namespace qx {

class FileManagerImpPosix;

struct FileWatchData : Allocated {
    Path folder;
    std::thread thread;
    int cancel = -1;       // an event descriptor: readable once the thread must end
    int32_t counter = 1;   // file and folder watches using the thread
    FileManagerImpPosix* manager = nullptr;
    std::binary_semaphore started{0}; // released once the folder is watched (or cannot be)
};

// Tells data's thread to end, waits for it and frees data (null does nothing).
// Called without the manager lock, which the thread may be waiting for.
void stopWatchThread(FileWatchData* data);

} // namespace qx
