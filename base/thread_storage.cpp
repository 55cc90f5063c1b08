/*
 * A pthread key holds each thread's own pointer, and a locked list keeps the adopted objects for
 * the destructor to free.
 */
#include "base/thread_storage.h"

#include "base/debug.h"
#include "base/format.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "thread_storage";
constexpr xDebug::eWhere kOverflow{kFile, 20};

}  // namespace

eThreadStorageBase::eThreadStorageBase(eDeleter deleter) : deleter_(deleter)
{
    // The null destructor means a thread's exit frees nothing: its object stays listed until the
    // storage goes.
    if (int failure = pthread_key_create(&slot_, nullptr))
        xDebug::Error(kOverflow, format("Thread Storage Overflow : %1%") % failure);
}

eThreadStorageBase::~eThreadStorageBase()
{
    objects_.Lock();
    for (void* object : *objects_.Get())
        deleter_(object);
    objects_.Get()->clear();
    objects_.Unlock();
    pthread_key_delete(slot_);
}

void* eThreadStorageBase::Find() const
{
    return pthread_getspecific(slot_);
}

void eThreadStorageBase::Adopt(void* object)
{
    pthread_setspecific(slot_, object);
    // Threads share the list but not the slot's value, so only the push needs the lock.
    objects_.Lock();
    objects_.Get()->push_back(object);
    objects_.Unlock();
}
