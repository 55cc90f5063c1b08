// The explored map drawn into the renderer's fog map.
#include <cstdint>
#include <memory>

#include "game/world/world_vh_fogmap.h"
#include "platform/image_file.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/surface/surface.h"

namespace Game {

namespace {

struct eRelease {
    void operator()(IDeviceResource* resource) const { resource->Release(); }
};
using eHeldSurface = std::unique_ptr<IDirect3DSurface9, eRelease>;

constexpr uint32_t kExplored = 0xFFFFFFFFu;

// A plain surface in system memory, or null when it cannot be made.
eHeldSurface MakeSurface(uint32_t width, uint32_t height)
{
    IDirect3DDevice9* device = xRender::dev != nullptr ? xRender::dev->Device() : nullptr;
    if (device == nullptr || width == 0 || height == 0)
        return nullptr;
    return eHeldSurface(device->CreateOffscreenPlainSurface(width, height, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM));
}

bool BoxFiltered(IDirect3DSurface9* target, IDirect3DSurface9* source)
{
    return !FAILED(D3DXLoadSurfaceFromSurface(target, nullptr, nullptr, source, nullptr, nullptr, D3DX_FILTER_BOX, 0));
}

}  // namespace

bool VhFogmap::CopyToRenderFogMap() const
{
    const eHeldSurface cells = MakeSurface(kSide, kSide);
    if (!cells)
        return false;
    D3DLOCKED_RECT locked;
    if (!cells->LockRect(&locked, nullptr, 0))
        return false;
    for (int j = 0; j < kSide; ++j) {
        auto* row = static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(locked.pBits) + j * locked.Pitch));
        for (int i = 0; i < kSide; ++i)
            row[i] = Cell(i, j) != 0 ? kExplored : 0u;
    }
    cells->UnlockRect();

    xRender::eSurface* fogmap = xRender::xFog::SystemMemoryFogmap();
    if (fogmap == nullptr || fogmap->Surface() == nullptr)
        return false;
    D3DSURFACE_DESC desc;
    fogmap->Surface()->GetDesc(&desc);
    const eHeldSurface half = MakeSurface(desc.Width / 2, desc.Height / 2);
    if (!half)
        return BoxFiltered(fogmap->Surface(), cells.get());
    // A failed first step would leave the half-size image blank and the
    // fog map cleared with a success: it stops there.
    return BoxFiltered(half.get(), cells.get()) && BoxFiltered(fogmap->Surface(), half.get());
}

}  // namespace Game
