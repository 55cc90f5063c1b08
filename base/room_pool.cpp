// Rooms for objects kept together.
#include "base/room_pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace {

// Rooms go in 16-byte steps up to 8 KB. A block is one large page.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 512;
constexpr std::size_t kBlock = std::size_t(2) << 20;

struct eFree {
    eFree* next;
};

// The class of a room of size bytes; kClasses when the heap takes it.
std::size_t ClassOf(std::size_t size)
{
#if defined(VARN_ROOMS_FROM_HEAP)
    (void)size;
    return kClasses;
#else
    const std::size_t steps = (size + kStep - 1) / kStep;
    return steps > 0 && steps <= kClasses ? steps - 1 : kClasses;
#endif
}

}  // namespace

struct eRoomPool::eRooms {
    explicit eRooms(bool several) : shared(several) {}

    // Whether several threads use the pool, and so take the lock.
    const bool shared;
    std::mutex lock;
    eFree* free[kClasses] = {};
    char* next = nullptr;
    char* end = nullptr;
    std::vector<void*> blocks;

    ~eRooms()
    {
        for (void* block : blocks)
            munmap(block, kBlock);
    }

    void* Carve(std::size_t bytes)
    {
        if (std::size_t(end - next) < bytes) {
            // Mapped twice the size, so that a whole aligned large page lies
            // inside; the rest goes back.
            void* mapped = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            char* start = static_cast<char*>(mapped);
            char* aligned =
                reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kBlock - 1) & ~(kBlock - 1));
            if (aligned > start)
                munmap(start, std::size_t(aligned - start));
            if (char* tail = aligned + kBlock; tail < start + 2 * kBlock)
                munmap(tail, std::size_t(start + 2 * kBlock - tail));
            blocks.push_back(aligned);
            // Only advice; refused, the block is on small pages.
            madvise(aligned, kBlock, MADV_HUGEPAGE);
            next = aligned;
            end = aligned + kBlock;
        }
        void* room = next;
        next += bytes;
        return room;
    }

    void* Take(std::size_t sizeClass)
    {
        if (eFree* room = free[sizeClass]) {
            free[sizeClass] = room->next;
            return room;
        }
        return Carve((sizeClass + 1) * kStep);
    }

    void Give(void* room, std::size_t sizeClass) noexcept
    {
        auto* given = static_cast<eFree*>(room);
        given->next = free[sizeClass];
        free[sizeClass] = given;
    }
};

eRoomPool::eRoomPool(eThreads threads) : rooms_(std::make_unique<eRooms>(threads == eThreads::several)) {}

eRoomPool::~eRoomPool() = default;

void* eRoomPool::Take(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == kClasses)
        return ::operator new(size);
    if (!rooms_->shared)
        return rooms_->Take(sizeClass);
    const std::lock_guard<std::mutex> hold(rooms_->lock);
    return rooms_->Take(sizeClass);
}

void eRoomPool::Give(void* room, std::size_t size) noexcept
{
    if (!room)
        return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == kClasses) {
        ::operator delete(room);
        return;
    }
    if (!rooms_->shared) {
        rooms_->Give(room, sizeClass);
        return;
    }
    const std::lock_guard<std::mutex> hold(rooms_->lock);
    rooms_->Give(room, sizeClass);
}
