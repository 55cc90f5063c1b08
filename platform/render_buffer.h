#pragma once
// Vertex and index buffers of the render device: memory that callers fill
// through a lock (a back end that draws sends the written range on when
// the lock is given back). Each buffer remembers its latest locks and
// unlocks in order (at most kKeptLocks, the oldest dropped first), so that
// tests see how it was filled while a buffer locked every frame stays small.
//
//     IDirect3DVertexBuffer9* vb = device.CreateVertexBuffer(96, 0, 0, D3DPOOL_MANAGED);
//     void* bytes = nullptr;
//     vb->Lock(0, 0, &bytes, 0);    // the whole buffer
//     ...                           // write 96 bytes
//     vb->Unlock();
//     vb->Locks().size();           // 2: the lock, then the unlock
//     vb->Release();
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform_api.h"
#include "platform/render_device.h"

namespace xPlatform {

// One lock (offset, size and flags as asked) or one unlock of a buffer.
struct eBufferLock {
    bool unlock;
    uint32_t offset;
    uint32_t size;
    uint32_t flags;
};

// The memory and lock state both buffer kinds share.
class PLATFORM_API eDeviceBuffer : public IDeviceResource {
public:
    static constexpr size_t kKeptLocks = 256;
    eDeviceBuffer(uint32_t length, uint32_t usage, D3DPOOL pool);
    // Locks size bytes from offset (size 0: to the end); false when it is
    // locked already or the range lies outside the buffer.
    bool Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    // False when it was not locked.
    bool Unlock();
    bool IsLocked() const { return locked_; }
    uint32_t Length() const { return static_cast<uint32_t>(bytes_.size()); }
    uint32_t Usage() const { return usage_; }
    D3DPOOL Pool() const { return pool_; }
    // The bytes as they are now, for tests and the headless draw.
    const uint8_t* Bytes() const { return bytes_.data(); }
    const std::vector<eBufferLock>& Locks() const { return locks_; }

protected:
    // After each unlock: the range the lock covered.
    virtual void Written(uint32_t offset, uint32_t size) { (void)offset, (void)size; }

private:
    void Remember(const eBufferLock& lock);

    std::vector<uint8_t> bytes_;
    std::vector<eBufferLock> locks_;
    uint32_t usage_;
    D3DPOOL pool_;
    bool locked_ = false;
};

}  // namespace xPlatform

class PLATFORM_API IDirect3DVertexBuffer9 : public xPlatform::eDeviceBuffer {
public:
    using eDeviceBuffer::eDeviceBuffer;
};

// Indices of D3DFMT_INDEX16, two bytes each.
class PLATFORM_API IDirect3DIndexBuffer9 : public xPlatform::eDeviceBuffer {
public:
    using eDeviceBuffer::eDeviceBuffer;
};
