#pragma once
// Makes a range of memory inaccessible while the guard is active: a stray
// read or write there stops the program at once.
//
//     Debug::MemoryGuard guard(block, blockSize);
//     ...                     // any touch of block faults
//     guard.Restore();
//
// The pages that hold any byte of the range are protected, and Restore
// makes them readable and writable again.
#include <cstddef>

#include "game/game_api.h"

namespace Debug {

class GAME_API MemoryGuard {
public:
    MemoryGuard(void* address, size_t size);
    MemoryGuard(const MemoryGuard&) = delete;
    MemoryGuard& operator=(const MemoryGuard&) = delete;

    void Activate(void* address, size_t size);
    void Restore();
    bool IsActive() const { return active_; }

private:
    bool Protect();

    void* address_ = nullptr;
    size_t size_ = 0;
    bool active_ = false;
    int savedProtection_ = 0;
};

} // namespace Debug
