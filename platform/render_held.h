#pragma once
// A device resource held for a scope: released when the holder goes.
//
//     xPlatform::eHeld<IDirect3DTexture9> texture(device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED));
#include <memory>

#include "platform/render_device.h"

namespace xPlatform {

struct eReleaser {
    void operator()(IDeviceResource* resource) const
    {
        if (resource != nullptr)
            resource->Release();
    }
};

template <class T>
using eHeld = std::unique_ptr<T, eReleaser>;

}  // namespace xPlatform
