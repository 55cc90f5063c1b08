// Bringing the module's own render device back after a loss or a resize.
#include "platform/clock.h"
#include "platform/render_device.h"
#include "platform/window.h"
#include "qx_theora/av/av_video_manager.h"

namespace av {

namespace {

constexpr int resetAttempts = 3;
constexpr uint32_t resetPause = 200;  // milliseconds between attempts

} // namespace

bool VideoManagerDevice::restoreOwnDevice()
{
    // A host's device is answered as usable without being touched; with no device at all the
    // answer is false.
    if (_device == nullptr || _hostDevice)
        return _device != nullptr;
    int32_t width = int32_t(_parameters.BackBufferWidth), height = int32_t(_parameters.BackBufferHeight);
    if (_parameters.hDeviceWindow != nullptr)
        _parameters.hDeviceWindow->GetSize(&width, &height);
    // A window that answers zero for either side does not count as resized, so the back buffer
    // keeps its last size.
    const bool resized = width > 0 && height > 0 &&
                         (uint32_t(width) != _parameters.BackBufferWidth || uint32_t(height) != _parameters.BackBufferHeight);
    const D3DRESULT level = _device->TestCooperativeLevel();
    if (level == D3D_OK && !resized)
        return true;
    if (level != D3D_OK && level != D3DERR_DEVICENOTRESET)
        return false;  // still lost: try again at the next present
    // Direct3D 9 refuses a Reset while default-pool resources exist, so the textures go first and
    // are made again only after it succeeds.
    onDeviceLost();
    if (resized) {
        _parameters.BackBufferWidth = uint32_t(width);
        _parameters.BackBufferHeight = uint32_t(height);
    }
    // Pauses fall only between attempts, so a device that keeps failing holds up the caller for 2
    // x 200 = 400 ms plus the resets themselves.
    for (int attempt = 0; attempt < resetAttempts; ++attempt) {
        if (attempt > 0)
            xPlatform::Sleep(resetPause);
        if (_device->Reset(&_parameters) == D3D_OK) {
            _device->EvictManagedResources();
            onDeviceReset();
            return true;
        }
    }
    return false;
}

} // namespace av
