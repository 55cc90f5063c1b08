#pragma once
// What the device has bound keeps a reference of its own, so that a
// resource released by its caller while bound stays whole until something
// else takes its place; and a new resource can never pass for the old one
// by being made at its address.
#include "platform/render_device.h"

namespace xPlatform::xGL {

template <class T>
class eBound {
public:
    eBound() = default;
    eBound(const eBound&) = delete;
    eBound& operator=(const eBound&) = delete;
    ~eBound() { Set(nullptr); }

    const T* Get() const { return resource_; }
    bool Is(const T* resource) const { return resource_ == resource; }
    void Set(const T* resource)
    {
        auto* next = const_cast<T*>(resource);
        if (next != nullptr)
            next->AddRef();
        if (resource_ != nullptr)
            resource_->Release();
        resource_ = next;
    }

private:
    T* resource_ = nullptr;
};

}  // namespace xPlatform::xGL
