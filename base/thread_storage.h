#pragma once
// Per-thread storage: every thread gets its own object of a type, made on
// the thread's first Get; all of them are freed together when the storage
// goes (a storage is a static object of the library that uses it, so that
// is when the library unloads).
//
//     eStack& eStack::Get() { static eThreadStorage<eStack> stacks; return *stacks.Get(); }
#include <pthread.h>

#include <vector>

#include "base/base_api.h"
#include "base/critical.h"

// The slot and the list of objects, for any type.
class BASE_API eThreadStorageBase {
public:
    eThreadStorageBase(const eThreadStorageBase&) = delete;
    eThreadStorageBase& operator=(const eThreadStorageBase&) = delete;

protected:
    using eDeleter = void (*)(void*);
    // Takes a thread-local slot; reports an error when none can be had.
    explicit eThreadStorageBase(eDeleter deleter);
    // Deletes the objects of every thread and frees the slot.
    ~eThreadStorageBase();

    // This thread's object, or null before it has one.
    void* Find() const;
    // Makes the object this thread's and enters it in the list.
    void Adopt(void* object);

private:
    pthread_key_t slot_;
    eDeleter deleter_;
    eCriticalResource<std::vector<void*>> objects_;
};

template <class T>
class eThreadStorage : public eThreadStorageBase {
public:
    eThreadStorage() : eThreadStorageBase([](void* object) { delete static_cast<T*>(object); }) {}

    T* Get()
    {
        if (void* object = Find())
            return static_cast<T*>(object);
        T* object = new T();
        Adopt(object);
        return object;
    }
};
