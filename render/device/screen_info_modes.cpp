// Looking up modes and formats of the current device.
#include "base/debug.h"
#include "base/format.h"
#include "render/device/screen_info.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kNoSuchMode{"screen_info_modes", 61};

// Depth and stencil bits a depth-stencil format must have at least.
constexpr uint32_t kDepthBits = 16;
// Zero rules out no candidate, so the depth minimum alone filters the table: of the six entries
// only D3DFMT_D15S1 falls, with 15 bits against 16.
constexpr uint32_t kStencilBits = 0;

struct eDepthCandidate {
    D3DFORMAT format;
    uint32_t maxDepth;
    uint32_t maxStencil;
};

// In the order tried; a candidate counts when the required bits fit it.
constexpr eDepthCandidate kDepthCandidates[] = {
    {D3DFMT_D24X8, 24, 0}, {D3DFMT_D24S8, 24, 8}, {D3DFMT_D24X4S4, 24, 4},
    {D3DFMT_D32, 32, 0},   {D3DFMT_D16, 16, 0},   {D3DFMT_D15S1, 15, 1},
};

}  // namespace

// The result is the mode's own index, ready for ModeInfo. Without a device it is -1, which
// ModeInfo takes as the current mode.
int eScreenInfo::FindMode(ePoint2Generic<int> size, int bits, int refresh) const
{
    const eD3DDeviceInfo* device = DeviceInfo();
    if (device == nullptr)
        return -1;
    const D3DFORMAT wanted = bits == 24 || bits == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;
    const eD3DModeInfo* best = nullptr;
    for (const eD3DModeInfo& mode : device->modes) {
        if (static_cast<int>(mode.width) != size.x || static_cast<int>(mode.height) != size.y || mode.format != wanted)
            continue;
        if (refresh != 0) {
            // The first match in list order wins, and a mode at the adapter's default rate matches
            // every request: asked for 75 with rates 0 and 75 listed in that order, the mode with
            // 0 is returned.
            if (mode.refresh == 0 || static_cast<int>(mode.refresh) == refresh)
                return mode.index;
        } else if (best == nullptr || mode.refresh > best->refresh) {
            // The comparison is strict, so equal rates keep the earlier mode: of 60, 75 and 75 the
            // second is chosen.
            best = &mode;
        }
    }
    if (best != nullptr)
        return best->index;
    xDebug::Warning(0, kNoSuchMode,
                    format("Can't find video mode : %1%x%2%,%3%hz,%4%bpp") % size.x % size.y % refresh % bits);
    return device->currentMode;
}

D3DFORMAT eScreenInfo::FindDepthStencilFormat(D3DFORMAT format) const
{
    const eD3DDeviceInfo* device = DeviceInfo();
    if (device == nullptr || factory_ == nullptr)
        return D3DFMT_UNKNOWN;
    for (const eDepthCandidate& candidate : kDepthCandidates) {
        if (kDepthBits > candidate.maxDepth || kStencilBits > candidate.maxStencil)
            continue;
        // A candidate must pass two tests: the device can use it for depth-stencil surfaces under
        // this adapter format, and it can be paired with a render target. The same format serves
        // as adapter and target format in the second.
        if (FAILED(factory_->CheckDeviceFormat(currentAdapter_, device->type, format, D3DUSAGE_DEPTHSTENCIL,
                                               D3DRTYPE_SURFACE, candidate.format)))
            continue;
        if (FAILED(factory_->CheckDepthStencilMatch(currentAdapter_, device->type, format, format, candidate.format)))
            continue;
        return candidate.format;
    }
    return D3DFMT_UNKNOWN;
}

bool eScreenInfo::MultiSampleSupported(D3DFORMAT format, bool fullScreen, D3DMULTISAMPLE_TYPE type,
                                       uint32_t* levels) const
{
    const eD3DDeviceInfo* device = DeviceInfo();
    if (device == nullptr || factory_ == nullptr)
        return false;
    // Direct3D asks for the windowed state, hence the negation. A null levels is allowed when only
    // the answer matters.
    return !FAILED(
        factory_->CheckDeviceMultiSampleType(currentAdapter_, device->type, format, !fullScreen, type, levels));
}

}  // namespace xRender
