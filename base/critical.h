#pragma once
// Locks: a value guarded by a critical section, and a reader/writer guard.
#include <mutex>

#include "base/base_api.h"
#include "platform/semaphore.h"

// Something that is locked and unlocked.
class BASE_API eCriticalSectionBase {
public:
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

protected:
    ~eCriticalSectionBase() = default;
};

// A value reached only between Lock and Unlock: Get() is its address while
// locked and null otherwise. The critical section is recursive.
template <class T>
class BASE_API eCriticalResource : public eCriticalSectionBase {
public:
    eCriticalResource() = default;
    explicit eCriticalResource(const T& value) : value_(value) {}
    eCriticalResource(const eCriticalResource&) = delete;
    eCriticalResource& operator=(const eCriticalResource&) = delete;
    virtual ~eCriticalResource() = default;

    void Lock() override
    {
        section_.lock();
        access_ = &value_;
    }
    void Unlock() override
    {
        access_ = nullptr;
        section_.unlock();
    }
    T* Get() const { return access_; }

private:
    T value_{};
    T* access_ = nullptr;
    std::recursive_mutex section_;
};

// A reader/writer lock with writer preference: any number of readers share
// it, a waiting writer keeps new readers out, and a released lock goes to a
// waiting writer before waiting readers. It is not reentrant.
class BASE_API eCriticalGuard : public eCriticalResource<bool> {
public:
    eCriticalGuard();
    ~eCriticalGuard() override;

    void WaitForRead();
    void WaitForWrite();
    // Releases the caller's hold, reader or writer; without a hold it does
    // nothing.
    void Done();

private:
    static constexpr int maxCount = 0x7FFFFFFF;

    int state_ = 0; // 0 free, n > 0 readers, -1 a writer
    int waitingReaders_ = 0;
    int waitingWriters_ = 0;
    xPlatform::eSemaphore writers_{0, maxCount};
    xPlatform::eSemaphore readers_{0, maxCount};
};
