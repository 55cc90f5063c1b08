#pragma once
// Render objects: vertex and index buffers that survive the loss of the
// device by themselves. Every one is listed from construction to
// destruction; when the device is lost, buffers of the default pool drop
// their device buffer, and when it is found again they make a new one.
// A buffer made while no device exists keeps its bytes in a system-memory
// copy, which goes into the device buffer once there is one.
//
//     xRender::RenderObject_VB vertices(96, D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED, false, format);
//     uint8_t* bytes = vertices.Lock(0, 96, 0);
//     ...                                   // write 96 bytes
//     vertices.Unlock();
//     xRender::dev->SetVertices(vertices.VertexBuffer(), stride);
#include <cstdint>
#include <memory>

#include "loombase/resource.h"
#include "platform/render_buffer.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API RenderObject : public eReferenced {
public:
    // Enters the render-object list.
    RenderObject();
    // A copy is listed too; assignment copies nothing.
    RenderObject(const RenderObject& other);
    RenderObject& operator=(const RenderObject&) { return *this; }
    // Leaves the list (the others keep their order).
    ~RenderObject() override;

    // The device is gone, or back.
    virtual void DeviceLost() {}
    virtual void DeviceFound() {}

    // False between RenderObject_DeviceLost and RenderObject_DeviceFound.
    static bool IsDeviceFound();
};

// The description and the system-memory copy both buffer kinds share.
class RENDER_API RenderObject_Buffer : public RenderObject {
public:
    // Without a device, a buffer outside the default pool gets its copy.
    RenderObject_Buffer(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag);
    // The description, not the device buffer: the copy makes its own.
    RenderObject_Buffer(const RenderObject_Buffer& other);
    RenderObject_Buffer& operator=(const RenderObject_Buffer& other);
    // Releases the device buffer.
    ~RenderObject_Buffer() override;

    // size bytes from offset: in the copy while there is one, else in the
    // device buffer (null when there is none).
    uint8_t* Lock(int offset, int size, uint32_t flags);
    void Unlock();
    uint32_t GetLength() const { return length_; }
    uint32_t Usage() const { return usage_; }
    D3DPOOL Pool() const { return pool_; }
    // Stored for the owner.
    bool Flag() const { return flag_; }
    bool HasCopy() const { return copy_ != nullptr; }

    // Default pool only: the device buffer goes.
    void DeviceLost() override;
    // Makes the device buffer when there is none and moves the copy in.
    void DeviceFound() override;

protected:
    // The kind's device buffer, or null.
    xPlatform::eDeviceBuffer* Buffer() const { return buffer_; }
    // Makes the kind's buffer through the device into buffer.
    virtual void MakeBuffer(xPlatform::eDeviceBuffer** buffer) = 0;
    // As construction ends: the buffer when a device is there to make it.
    void Make();

private:
    void DropBuffer();

    uint32_t length_;
    uint32_t usage_;
    D3DPOOL pool_;
    bool flag_;
    std::unique_ptr<uint8_t[]> copy_;
    bool locked_ = false;
    xPlatform::eDeviceBuffer* buffer_ = nullptr;
};

class RENDER_API RenderObject_VB : public RenderObject_Buffer {
public:
    // Made at once while the device is found.
    RenderObject_VB(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag, uint32_t fvf);
    RenderObject_VB(const RenderObject_VB& other);
    RenderObject_VB& operator=(const RenderObject_VB& other);

    IDirect3DVertexBuffer9* VertexBuffer() const { return static_cast<IDirect3DVertexBuffer9*>(Buffer()); }
    uint32_t Format() const { return fvf_; }

private:
    void MakeBuffer(xPlatform::eDeviceBuffer** buffer) override;

    uint32_t fvf_;
};

class RENDER_API RenderObject_IB : public RenderObject_Buffer {
public:
    RenderObject_IB(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag, D3DFORMAT format);
    RenderObject_IB(const RenderObject_IB& other);
    RenderObject_IB& operator=(const RenderObject_IB& other);

    IDirect3DIndexBuffer9* IndexBuffer() const { return static_cast<IDirect3DIndexBuffer9*>(Buffer()); }
    D3DFORMAT Format() const { return format_; }

private:
    void MakeBuffer(xPlatform::eDeviceBuffer** buffer) override;

    D3DFORMAT format_;
};

// Before a reset: every listed object hears DeviceLost, in list order, once
// ("[Render] RenderObject_DeviceLost()"); again before the device is found
// it does nothing.
RENDER_API void RenderObject_DeviceLost();
// After a recovery: every listed object hears DeviceFound, once
// ("[Render] RenderObject_DeviceFound()").
RENDER_API void RenderObject_DeviceFound();

}  // namespace xRender
