#pragma once
// Each commodity kind takes its objects from a pool of its own, in blocks
// of N, so that long price lists neither fragment the heap nor allocate per
// offer; a freed slot is taken again first. A class of another size derived
// from a kind (a test's stand-in) takes the heap.
#include <cstddef>
#include <new>

#include "game/utility/utility_object_pool.h"

// In the kind's class: its new and delete go through the kind's pool.
#define GAME_COMMODITY_POOLED                                  \
    static void* operator new(std::size_t size);               \
    static void operator delete(void* room, std::size_t size)

// In the kind's source file, once: the pool, built before the game starts
// and gone at exit.
#define GAME_COMMODITY_POOL(Class, N)                                                  \
    namespace {                                                                        \
    Utility::ObjectPool<Class, N> pool_##Class;                                        \
    }                                                                                  \
    void* Class::operator new(std::size_t size)                                        \
    {                                                                                  \
        return size == sizeof(Class) ? pool_##Class.Allocate() : ::operator new(size); \
    }                                                                                  \
    void Class::operator delete(void* room, std::size_t size)                          \
    {                                                                                  \
        if (size == sizeof(Class))                                                     \
            pool_##Class.Deallocate(room);                                             \
        else                                                                           \
            ::operator delete(room);                                                   \
    }
