#include "base/critical.h"

eCriticalGuard::eCriticalGuard() = default;
eCriticalGuard::~eCriticalGuard() = default;

// Counters change inside the critical section; waiting happens outside it.
void eCriticalGuard::WaitForRead()
{
    Lock();
    if (state_ == -1 || waitingWriters_ > 0) {
        ++waitingReaders_;
        Unlock();
        readers_.Acquire();
        return;
    }
    ++state_;
    Unlock();
}

void eCriticalGuard::WaitForWrite()
{
    Lock();
    if (state_ != 0) {
        ++waitingWriters_;
        Unlock();
        writers_.Acquire();
        return;
    }
    state_ = -1;
    Unlock();
}

void eCriticalGuard::Done()
{
    Lock();
    if (state_ != 0) {
        state_ = state_ == -1 ? 0 : state_ - 1;
        if (state_ == 0) {
            if (waitingWriters_ > 0) {
                --waitingWriters_;
                state_ = -1;
                writers_.Release();
            } else if (waitingReaders_ > 0) {
                state_ = waitingReaders_;
                waitingReaders_ = 0;
                readers_.Release(state_);
            }
        }
    }
    Unlock();
}
