// Buffers of the render device: memory and the record of their locks.
#include "platform/render_buffer.h"

namespace xPlatform {

eDeviceBuffer::eDeviceBuffer(uint32_t length, uint32_t usage, D3DPOOL pool)
    : bytes_(length), usage_(usage), pool_(pool)
{
}

bool eDeviceBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    const uint64_t end = uint64_t{offset} + (size == 0 ? Length() - uint64_t{offset} : size);
    if (locked_ || offset > Length() || end > Length()) {
        *data = nullptr;
        return false;
    }
    locked_ = true;
    Remember({false, offset, size, flags});
    *data = bytes_.data() + offset;
    return true;
}

bool eDeviceBuffer::Unlock()
{
    if (!locked_)
        return false;
    locked_ = false;
    const eBufferLock taken = locks_.back();
    Remember({true, 0, 0, 0});
    Written(taken.offset, taken.size == 0 ? Length() - taken.offset : taken.size);
    return true;
}

void eDeviceBuffer::Remember(const eBufferLock& lock)
{
    // Dropping the older half at once keeps the record's cost per lock flat.
    if (locks_.size() >= kKeptLocks)
        locks_.erase(locks_.begin(), locks_.begin() + kKeptLocks / 2);
    locks_.push_back(lock);
}

}  // namespace xPlatform
