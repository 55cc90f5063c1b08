// The screen's life: the factory, the device, the events it answers.
#include "render/device/screen.h"

#include "base/debug.h"
#include "base/set.h"
#include "render/internal/render_settings.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "render/device/device_startup.h"
#include "render/device/internal/gamma_instance.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/device/screen_info.h"

namespace xRender {

namespace {

// Ties the Direct3D factory and device to the life of the main window. The window-created event
// stores the window, builds the factory and the mode list if there is no factory yet, and then
// makes the device, which is published as dev. The window-destroyed event undoes this in reverse.
// Present and GetReady ask the device for its state on each call, and GetReady hands a lost device
// to the recovery step.
constexpr xDebug::eWhere kNoFactory{"screen", 133};

constexpr uint32_t kEventWindowCreated = 21;
constexpr uint32_t kEventWindowDestroyed = 24;
constexpr uint32_t kEventMinimumSize = 11024;
constexpr int kLeastSide = 32;

using xInternal::deviceKind;
using xInternal::textureMemory;

// Shared fallback, so host_ is never null and its users need no check.
eScreenHost defaultHost;

}  // namespace

eScreenHost::~eScreenHost() = default;

void eScreenHost::Wait(uint32_t milliseconds) { xPlatform::Sleep(milliseconds); }

eScreen::eScreen() : host_(&defaultHost)
{
    SetHandler(kEventWindowCreated);
    SetHandler(kEventWindowDestroyed);
    SetHandler(kEventMinimumSize);
}

eScreen::~eScreen() { RemoveHandlers(); }

void eScreen::Host(eScreenHost* host) { host_ = host != nullptr ? host : &defaultHost; }

void eScreen::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventWindowCreated:
        window_ = event.Data() != nullptr ? static_cast<const eWindowCreated*>(event.Data())->window : nullptr;
        // A factory made earlier through Create is kept, together with the modes enumerated from
        // it.
        if (factory_ == nullptr)
            Create();
        CreateDevice();
        break;
    case kEventWindowDestroyed:
        Destroy();
        break;
    case kEventMinimumSize: {
        // The sender's record: its size is for the receivers to raise.
        auto* minimum = const_cast<eScreenSize*>(static_cast<const eScreenSize*>(event.Data()));
        // Each side is only ever raised: 20 x 600 becomes 32 x 600, and a larger request from
        // another receiver stands.
        minimum->size.x = std::max(minimum->size.x, kLeastSide);
        minimum->size.y = std::max(minimum->size.y, kLeastSide);
        break;
    }
    default:
        break;
    }
}

void eScreen::Create()
{
    // The setting is taken as megabytes: 256 becomes 268435456 bytes, and a negative value becomes
    // 0. Widening to 64 bits before the shift keeps 4096 and above from overflowing.
    const uint64_t memory = static_cast<uint64_t>(std::max(textureMemory.Value(), 0)) << 20;
    IDirect3D9* factory = xPlatform::CreateRenderFactory(deviceKind.Value(), memory);
    if (factory == nullptr)
        xDebug::Error(kNoFactory, "Cannot create Direct3D 9.0c object");
    Create(factory);
}

void eScreen::Create(IDirect3D9* factory)
{
    if (factory_ != nullptr)
        factory_->Release();
    // The caller's reference is taken over without an AddRef; Destroy releases it.
    factory_ = factory;
    eScreenSize minimum;
    // Sent before the enumeration, which leaves out modes smaller than the size collected here.
    // This screen is itself one of the receivers.
    eEvent(kEventMinimumSize, &minimum).Send();
    screen_info.Create(factory_, minimum.size);
}

void eScreen::CreateDevice()
{
    // Index -1 selects the current mode of the chosen adapter and device.
    const eD3DModeInfo* mode = screen_info.ModeInfo(-1);
    // The old bit is cleared first, so a device with hardware processing does not inherit it from
    // an earlier one.
    flags_ = static_cast<uint8_t>((flags_ & ~SoftwareVPFlag) |
                                  ((mode->vertexProcessing & D3DCREATE_SOFTWARE_VERTEXPROCESSING) ? SoftwareVPFlag : 0));
    parameters_ = D3DPRESENT_PARAMETERS();
    parameters_.BackBufferWidth = mode->width;
    parameters_.BackBufferHeight = mode->height;
    parameters_.BackBufferFormat = mode->format;
    parameters_.BackBufferCount = 1;
    parameters_.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters_.hDeviceWindow = window_;
    parameters_.Windowed = 1;
    const eD3DDeviceInfo* info = screen_info.DeviceInfo();
    if (FAILED(factory_->CreateDevice(screen_info.Adapter(), info->type, window_,
                                      mode->vertexProcessing | D3DCREATE_FPU_PRESERVE, &parameters_, &device_))) {
        device_ = nullptr;
        xPlatform::eMessageBoxParams box;
        box.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
        box.caption = "Error";
        box.text = "Error initializing Direct3D! Device is not available.";
        xPlatform::ShowMessageBox(box);
        xDebug::CloseApp();
    }
    dev = new eRenderDevice(device_);
}

void eScreen::Destroy()
{
    // Runs while the window and device still exist.
    xInternal::gammaControl.Restore();
    if (device_ != nullptr) {
        // The library shuts down while dev still works; the wrapper then goes before the device it
        // was built on.
        DeviceShutdown(true);
        delete dev;
        dev = nullptr;
        device_->Release();
        device_ = nullptr;
    }
    if (factory_ != nullptr)
        factory_->Release();
    factory_ = nullptr;
    // Also forgets a pending reset request, so it does not carry over to the next device.
    flags_ = 0;
}

void eScreen::SetGammaRamp(const eGammaRamp& ramp) { host_->SetGammaRamp(window_, ramp); }

void eScreen::Present()
{
    // A device that is lost or waiting for a reset fails this test, and the frame is dropped
    // without an error.
    if (device_ != nullptr && !FAILED(device_->TestCooperativeLevel()))
        device_->Present();
}

bool eScreen::GetReady()
{
    if (device_ == nullptr)
        return false;
    // A reset asked for through Reset takes the same path as a real loss, even when the device is
    // healthy.
    if (FAILED(device_->TestCooperativeLevel()) || (flags_ & ResetRequested) != 0)
        return RecoverLostDevice();
    return true;
}

}  // namespace xRender
