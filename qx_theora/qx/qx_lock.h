#pragma once
// A lock record (a critical section: a lock its holder may take again) and
// its scoped guard.
//
//     qx::LockRecord shared;
//     {
//         qx::LockGuard guard(&shared);   // held until the scope ends
//         ...
//     }
#include <mutex>

namespace qx {

struct LockRecord {
    std::recursive_mutex section;
    LockRecord* self = this;
};

class LockGuard {
public:
    // Enters record's section.
    explicit LockGuard(LockRecord* record) : _record(record) { _record->self->section.lock(); }
    // Leaves it.
    ~LockGuard() { _record->self->section.unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    LockRecord* _record;
};

} // namespace qx
