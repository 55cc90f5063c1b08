#pragma once
// Memory of its own for objects of a kind that loops walk in their
// thousands, made and gone all through a run: kept together in large
// blocks, mostly on large pages, they are reached with far fewer cache and
// address-translation misses than scattered among the rest of the heap,
// and objects made one after another lie one after another. Freed rooms
// are reused by objects of the same size class; the blocks are kept while
// the pool lives. Rooms are 16 bytes apart, aligned to 16; an object
// larger than 8 KB is the heap's. Under the address sanitizer every room
// is the heap's, so that an object used after its delete is still seen.
// Safe to use from several threads.
//
//     void* Unit::operator new(std::size_t size) { return Rooms().Take(size); }
//     void Unit::operator delete(void* room, std::size_t size) noexcept { Rooms().Give(room, size); }
#include <cstddef>
#include <memory>

#include "base/base_api.h"

class BASE_API eRoomPool {
public:
    eRoomPool();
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
