// Render objects, their list and the device-found flag.
#include "render/device/render_object.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "base/console.h"
#include "render/device/internal/render_objects.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

using xInternal::renderObjects;

// Keeps vertex and index buffers working across the loss of the Direct3D device. Objects enter a
// shared list on construction, and the two free functions at the end flip a shared found flag and
// walk that list. Outside the default pool, a buffer made without a device holds its bytes in
// system memory until DeviceFound moves them into a device buffer. Constructors of the concrete
// kinds end with Make, which reaches their own MakeBuffer through DeviceFound.
void Log(const char* line) { xConsole::eWriter(0) << line << xConsole::endl; }

// A device buffer can be made now.
bool DeviceAvailable() { return xInternal::renderObjectsDeviceFound && dev != nullptr; }

}  // namespace

RenderObject::RenderObject() { renderObjects.push_back(this); }

RenderObject::RenderObject(const RenderObject& other) : eReferenced(other) { renderObjects.push_back(this); }

RenderObject::~RenderObject()
{
    const auto it = std::find(renderObjects.begin(), renderObjects.end(), this);
    if (it != renderObjects.end())
        renderObjects.erase(it);
}

bool RenderObject::IsDeviceFound() { return xInternal::renderObjectsDeviceFound; }

RenderObject_Buffer::RenderObject_Buffer(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag)
    : length_(length), usage_(usage), pool_(pool), flag_(flag)
{
    // A default-pool buffer gets no copy, so without a device it has no storage and Lock returns
    // null.
    if (pool_ != D3DPOOL_DEFAULT && !DeviceAvailable())
        copy_ = std::make_unique<uint8_t[]>(length_);
}

// Delegating lists the new object and gives it a zeroed copy if one is needed; the other's bytes
// are not taken over. MakeBuffer is still pure virtual at this stage, so Make is left to the
// derived constructor.
RenderObject_Buffer::RenderObject_Buffer(const RenderObject_Buffer& other)
    : RenderObject_Buffer(other.length_, other.usage_, other.pool_, other.flag_)
{
}

RenderObject_Buffer& RenderObject_Buffer::operator=(const RenderObject_Buffer& other)
{
    // Going on would drop the object's own buffer and bytes with nothing to restore them from.
    if (this == &other)
        return *this;
    DropBuffer();
    copy_.reset();
    locked_ = false;
    length_ = other.length_;
    usage_ = other.usage_;
    pool_ = other.pool_;
    flag_ = other.flag_;
    if (pool_ != D3DPOOL_DEFAULT && !DeviceAvailable())
        copy_ = std::make_unique<uint8_t[]>(length_);
    Make();
    return *this;
}

RenderObject_Buffer::~RenderObject_Buffer() { DropBuffer(); }

uint8_t* RenderObject_Buffer::Lock(int offset, int size, uint32_t flags)
{
    // The copy is addressed directly, so size and flags play no part: offset 32 yields the address
    // of its byte 32.
    if (copy_ != nullptr) {
        assert(offset >= 0 && static_cast<uint32_t>(offset) <= length_);
        locked_ = true;
        return copy_.get() + offset;
    }
    void* bytes = nullptr;
    if (buffer_ != nullptr)
        buffer_->Lock(static_cast<uint32_t>(offset), static_cast<uint32_t>(size), &bytes, flags);
    return static_cast<uint8_t*>(bytes);
}

void RenderObject_Buffer::Unlock()
{
    if (copy_ != nullptr) {
        locked_ = false;
        return;
    }
    if (buffer_ != nullptr)
        buffer_->Unlock();
}

void RenderObject_Buffer::DeviceLost()
{
    // Other pools keep their device buffer, so a later DeviceFound sees it and makes no second
    // one.
    if (pool_ == D3DPOOL_DEFAULT)
        DropBuffer();
}

void RenderObject_Buffer::DeviceFound()
{
    if (buffer_ == nullptr && dev != nullptr)
        MakeBuffer(&buffer_);
    xPlatform::eDeviceBuffer* buffer = buffer_;
    // A remade default-pool buffer ends here, without its former contents; its owner has to fill
    // it again.
    if (copy_ == nullptr || buffer == nullptr)
        return;
    void* bytes = nullptr;
    if (buffer->Lock(0, 0, &bytes, 0)) {
        // The smaller length bounds the move: with 96 bytes kept and a device buffer of 64, 64 are
        // copied.
        std::memcpy(bytes, copy_.get(), std::min(length_, buffer->Length()));
        buffer->Unlock();
    }
    // Lock prefers the copy for as long as one exists, so it has to go before callers can reach
    // the device buffer.
    copy_.reset();
    locked_ = false;
}

void RenderObject_Buffer::DropBuffer()
{
    if (buffer_ != nullptr) {
        buffer_->Release();
        buffer_ = nullptr;
    }
}

void RenderObject_Buffer::Make()
{
    // Without a device the object just stays listed, and RenderObject_DeviceFound makes its buffer
    // later.
    if (DeviceAvailable())
        DeviceFound();
}

RenderObject_VB::RenderObject_VB(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag, uint32_t fvf)
    : RenderObject_Buffer(length, usage, pool, flag), fvf_(fvf)
{
    Make();
}

RenderObject_VB::RenderObject_VB(const RenderObject_VB& other) : RenderObject_Buffer(other), fvf_(other.fvf_)
{
    Make();
}

RenderObject_VB& RenderObject_VB::operator=(const RenderObject_VB& other)
{
    // Set before the base assignment, which may call MakeBuffer and so create the new buffer with
    // this value.
    fvf_ = other.fvf_;
    RenderObject_Buffer::operator=(other);
    return *this;
}

void RenderObject_VB::MakeBuffer(xPlatform::eDeviceBuffer** buffer)
{
    IDirect3DVertexBuffer9* made = nullptr;
    dev->CreateVertexBuffer(GetLength(), Usage(), fvf_, Pool(), &made);
    *buffer = made;
}

RenderObject_IB::RenderObject_IB(uint32_t length, uint32_t usage, D3DPOOL pool, bool flag, D3DFORMAT format)
    : RenderObject_Buffer(length, usage, pool, flag), format_(format)
{
    Make();
}

RenderObject_IB::RenderObject_IB(const RenderObject_IB& other) : RenderObject_Buffer(other), format_(other.format_)
{
    Make();
}

RenderObject_IB& RenderObject_IB::operator=(const RenderObject_IB& other)
{
    // As with fvf_, the base assignment may already create the buffer with this format.
    format_ = other.format_;
    RenderObject_Buffer::operator=(other);
    return *this;
}

void RenderObject_IB::MakeBuffer(xPlatform::eDeviceBuffer** buffer)
{
    IDirect3DIndexBuffer9* made = nullptr;
    dev->CreateIndexBuffer(GetLength(), Usage(), format_, Pool(), &made);
    *buffer = made;
}

void RenderObject_DeviceLost()
{
    if (!xInternal::renderObjectsDeviceFound)
        return;
    // Cleared before the walk, so that DeviceAvailable already answers false while the objects are
    // being told.
    xInternal::renderObjectsDeviceFound = false;
    Log("[Render] RenderObject_DeviceLost()");
    for (RenderObject* object : renderObjects)
        object->DeviceLost();
}

void RenderObject_DeviceFound()
{
    if (xInternal::renderObjectsDeviceFound)
        return;
    xInternal::renderObjectsDeviceFound = true;
    Log("[Render] RenderObject_DeviceFound()");
    for (RenderObject* object : renderObjects)
        object->DeviceFound();
}

}  // namespace xRender
