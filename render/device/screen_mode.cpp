// Switching modes and bringing a lost device back.
#include <algorithm>
#include <cstring>

#include "base/console.h"
#include "base/debug.h"
#include "base/fpu.h"
#include "render/device/device_startup.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/device/render_object.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kUnexpectedStatus{"screen_mode", 172};

constexpr uint32_t kEventBeforeReset = 11016;
constexpr uint32_t kEventAfterReset = 11017;
constexpr uint32_t kLostRetryMs = 1000;

void Log(const char* line) { xConsole::eWriter(0) << line << xConsole::endl; }

}  // namespace

// Does its work once per loss: while DeviceLostFlag is set, further calls return at once, so
// retries neither repeat the event nor shut down twice. A successful SetMode clears the flag.
void eScreen::BeforeReset()
{
    if ((flags_ & DeviceLostFlag) != 0)
        return;
    eEvent(kEventBeforeReset).Send();
    DeviceShutdown(false);
}

bool eScreen::SetMode(const eD3DModeInfo& mode, bool force)
{
    const bool fullScreen = screen_options.fullScreen;
    const int least = fullScreen ? 2 : 1;
    // Full screen gets at least two back buffers and a window one, never more than three: a
    // setting of 1 gives 2 in full screen and 1 in a window, 5 gives 3 in both.
    const auto backBuffers = static_cast<uint32_t>(std::clamp(xInternal::backBufferCount.Value(), least, 3));

    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = mode.width;
    parameters.BackBufferHeight = mode.height;
    parameters.BackBufferFormat = mode.format;
    parameters.BackBufferCount = backBuffers;
    parameters.MultiSampleType = static_cast<D3DMULTISAMPLE_TYPE>(screen_options.antialiasingMode);
    if (parameters.MultiSampleType == D3DMULTISAMPLE_NONMASKABLE)
        parameters.MultiSampleQuality = screen_options.antialiasingQuality;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = window_;
    parameters.Windowed = fullScreen ? 0 : 1;
    parameters.EnableAutoDepthStencil = 1;
    parameters.AutoDepthStencilFormat = screen_info.FindDepthStencilFormat(mode.format);
    parameters.PresentationInterval =
        screen_options.verticalSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

    eD3DDeviceInfo* device = screen_info.DeviceInfo();
    const eD3DModeInfo* current = screen_info.ModeInfo(-1);
    // Unchanged settings cost no reset. Recovery has to pass force, since it asks for the very
    // parameters already stored and would otherwise return here.
    if (!force && std::memcmp(&parameters, &parameters_, sizeof parameters) == 0 && current != nullptr &&
        current->refresh == mode.refresh)
        return true;

    flags_ = static_cast<uint8_t>(fullScreen ? flags_ | FullScreenFlag : flags_ & ~FullScreenFlag);
    // Mode, size and parameters are stored before the reset is tried, so after a failure
    // RecoverLostDevice retries the requested mode, not the previous one.
    device->currentMode = mode.index;
    size_ = {static_cast<int>(mode.width), static_cast<int>(mode.height)};
    parameters_ = parameters;
    // Must come before Reset, which Direct3D 9 refuses while resources in the default pool are
    // still held.
    BeforeReset();

    // The floating-point state is put back on both ways out, so nothing the reset or the startup
    // changes in it reaches the caller.
    const unsigned long fpu = xFpu::GetStatus();
    const int32_t result = device_->Reset(&parameters_);
    if (result != D3DERR_DEVICELOST && result != D3DERR_DEVICENOTRESET) {
        DeviceStartup();
        flags_ &= static_cast<uint8_t>(~DeviceLostFlag);
        eEvent(kEventAfterReset).Send();
        xFpu::SetState(fpu, ~0ul);
        return true;
    }
    flags_ |= DeviceLostFlag;
    xFpu::SetState(fpu, ~0ul);
    return false;
}

bool eScreen::RecoverLostDevice()
{
    if (!host_->InFront(window_))
        return false;
    Log("[Render] RecoverLostDevice()");
    RenderObject_DeviceLost();
    // A copy, because its size is replaced by that of the last parameters while the listed mode
    // must stay as it is. The index is kept, so SetMode leaves currentMode unchanged.
    eD3DModeInfo mode = *screen_info.ModeInfo(-1);
    mode.width = parameters_.BackBufferWidth;
    mode.height = parameters_.BackBufferHeight;
    if (!SetMode(mode, true)) {
        Log("[Render] RecoverLostDevice() - FAILED");
        // ResetRequested stays set and RenderObject_DeviceFound is not called until a later
        // attempt succeeds.
        return false;
    }
    flags_ &= static_cast<uint8_t>(~ResetRequested);
    Log("[Render] RecoverLostDevice() - OK");
    RenderObject_DeviceFound();
    return true;
}

void eScreen::RenderAcquireDevice()
{
    for (;;) {
        // A missing device is handled as a lost one: the loop waits and pumps, but skips
        // BeforeReset and the recovery below.
        const int32_t status = device_ != nullptr ? device_->TestCooperativeLevel() : D3DERR_DEVICELOST;
        switch (status) {
        case D3D_OK:
            return;
        case D3DERR_DEVICELOST:
            Log("[Render] RenderAcquireDevice() - D3DERR_DEVICELOST");
            RenderObject_DeviceLost();
            if (device_ != nullptr)
                BeforeReset();
            // Set after BeforeReset, which would do nothing if it found the flag already there.
            flags_ |= DeviceLostFlag;
            host_->Wait(kLostRetryMs);
            host_->PumpOne(window_);
            break;
        case D3DERR_DEVICENOTRESET:
            host_->Wait(kLostRetryMs);
            Log("[Render] RenderAcquireDevice() - D3DERR_DEVICENOTRESET");
            host_->PumpOne(window_);
            break;
        default:
            xConsole::eWriter(0) << "INTERNAL ERROR: RenderAcquireDevice(): unexpected status code "
                                 << static_cast<int>(status) << xConsole::endl;
            xDebug::Error(kUnexpectedStatus, "INTERNAL ERROR: RenderAcquireDevice(): unexpected status code - see log!");
        }
        // The result can be ignored: the next pass tests the device again and returns once it
        // reports D3D_OK.
        if (device_ != nullptr)
            RecoverLostDevice();
    }
}

}  // namespace xRender
