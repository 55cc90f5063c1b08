#pragma once
// Memory of its own for objects of a kind that loops walk in their
// thousands, made and gone all through a run: kept together in large
// blocks, mostly on large pages, they are reached with far fewer cache and
// address-translation misses than scattered among the rest of the heap,
// and objects made one after another lie one after another. Freed rooms
// are reused by objects of the same size class; the blocks are kept while
// the pool lives. Rooms are 16 bytes apart, aligned to 16; an object
// larger than 8 KB is the heap's, and so is every room under the address
// sanitizer (below). Safe to use from several threads, unless made for
// one: a kind made and gone on one thread only takes no lock.
//
//     void* Unit::operator new(std::size_t size) { return RoomsOf<Unit>().Take(size); }
//     void Unit::operator delete(void* room, std::size_t size) noexcept { RoomsOf<Unit>().Give(room, size); }
//     void* Bottle::operator new(std::size_t size) { return OneThreadRoomsOf<Bottle>().Take(size); }
#include <cstddef>
#include <memory>

#include "base/base_api.h"

// Under the address sanitizer every room is the heap's: the sanitizer sees
// an object used after its delete, and its leak check, which does not read
// the pool's blocks, sees what the objects hold.
#if defined(__SANITIZE_ADDRESS__)
#define VARN_ROOMS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VARN_ROOMS_FROM_HEAP 1
#endif
#endif

class BASE_API eRoomPool {
public:
    // Who takes and gives rooms: any thread, or one thread only, for which
    // the pool takes no lock.
    enum class eThreads { several, one };
    // Whether every room is the heap's (under the address sanitizer), for
    // keepers of rooms of their own that follow the pools.
#if defined(VARN_ROOMS_FROM_HEAP)
    static constexpr bool kFromHeap = true;
#else
    static constexpr bool kFromHeap = false;
#endif

    explicit eRoomPool(eThreads threads = eThreads::several);
    ~eRoomPool();
    eRoomPool(const eRoomPool&) = delete;
    eRoomPool& operator=(const eRoomPool&) = delete;

    // Room for an object of size bytes.
    void* Take(std::size_t size);
    // Gives back the room Take(size) gave; null does nothing.
    void Give(void* room, std::size_t size) noexcept;

private:
    struct eRooms;
    std::unique_ptr<eRooms> rooms_;
};

// The pool of one kind of object, made at the first call and never
// destroyed: objects of the kind held by other statics may go after it.
// The kind's operator new and delete call it from one file of their
// library, so that the kind has one pool.
template <class Kind>
eRoomPool& RoomsOf()
{
    static_assert(alignof(Kind) <= 16, "rooms are aligned to 16 bytes");
    static eRoomPool* rooms = new eRoomPool;
    return *rooms;
}

// The same for a kind whose objects are made and gone on one thread only
// (the game's): its pool takes no lock.
template <class Kind>
eRoomPool& OneThreadRoomsOf()
{
    static_assert(alignof(Kind) <= 16, "rooms are aligned to 16 bytes");
    static eRoomPool* rooms = new eRoomPool(eRoomPool::eThreads::one);
    return *rooms;
}
