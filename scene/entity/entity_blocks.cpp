// The entities' own memory.
#include "scene/entity/internal/entity_blocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>

#include "scene/entity/entity.h"

namespace xEntity {
namespace xInternal {
namespace {

// Rooms go in 16-byte steps up to 8 KB; a larger entity is left to the
// heap. A block is one large page.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 512;
constexpr std::size_t kBlock = std::size_t(2) << 20;

struct Free {
    Free* next;
};

struct Rooms {
    std::mutex lock;  // entities are made and deleted by loaders too
    Free* free[kClasses] = {};
    char* next = nullptr;
    char* end = nullptr;

    void* Carve(std::size_t bytes)
    {
        if (std::size_t(end - next) < bytes) {
            // Mapped twice the size, so that a whole large page lies inside.
            void* mapped = mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            char* start = static_cast<char*>(mapped);
            char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kBlock - 1) & ~(kBlock - 1));
            if (aligned > start)
                munmap(start, std::size_t(aligned - start));
            if (char* tail = aligned + kBlock; tail < start + 2 * kBlock)
                munmap(tail, std::size_t(start + 2 * kBlock - tail));
            // Only advice; refused, the block is on small pages.
            madvise(aligned, kBlock, MADV_HUGEPAGE);
            next = aligned;
            end = aligned + kBlock;
        }
        void* room = next;
        next += bytes;
        return room;
    }
};

Rooms& TheRooms()
{
    // Never destroyed: entities of other statics may still go after it.
    static Rooms* rooms = new Rooms;
    return *rooms;
}

// The class of a room of size bytes; kClasses when the heap takes it.
// Under the address sanitizer every entity is the heap's, so that it
// still sees an entity used after its delete.
std::size_t ClassOf(std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)size;
    return kClasses;
#else
    const std::size_t steps = (size + kStep - 1) / kStep;
    return steps > 0 && steps <= kClasses ? steps - 1 : kClasses;
#endif
}

}  // namespace

void* TakeEntityRoom(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == kClasses)
        return ::operator new(size);
    Rooms& rooms = TheRooms();
    const std::lock_guard<std::mutex> hold(rooms.lock);
    if (Free* room = rooms.free[sizeClass]) {
        rooms.free[sizeClass] = room->next;
        return room;
    }
    return rooms.Carve((sizeClass + 1) * kStep);
}

void GiveEntityRoom(void* room, std::size_t size) noexcept
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == kClasses) {
        ::operator delete(room);
        return;
    }
    Rooms& rooms = TheRooms();
    const std::lock_guard<std::mutex> hold(rooms.lock);
    auto* free = static_cast<Free*>(room);
    free->next = rooms.free[sizeClass];
    rooms.free[sizeClass] = free;
}

}  // namespace xInternal

static_assert(alignof(eEntity) <= 16, "entity rooms are aligned to 16 bytes");

void* eEntity::operator new(std::size_t size)
{
    return xInternal::TakeEntityRoom(size);
}

void eEntity::operator delete(void* room, std::size_t size) noexcept
{
    if (room)
        xInternal::GiveEntityRoom(room, size);
}

}  // namespace xEntity
