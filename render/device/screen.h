#pragma once
// The screen: the device factory and the device of the process, the window
// they present into and the presentation parameters in force. It makes the
// device when the main window exists (event 21), switches modes, presents,
// and brings a lost device back, announcing each step that invalidates
// device resources (events 11016 and 11017 around a reset; the library's
// start-up and shut-down send 11019 and 11020).
//
//     xRender::screen.Create();                    // the back end of "v_device"
//     eEvent(21, &windowData).Send();               // makes the device
//     xRender::screen.SetMode(*xRender::screen_info.ModeInfo(-1), false);
//     if (xRender::screen.GetReady()) { ...draw...; xRender::screen.Present(); }
#include <cstdint>

#include "base/event.h"
#include "base/point2.h"
#include "platform/render_factory.h"
#include "render/render_api.h"

namespace xPlatform {
class eWindow;
}

namespace xRender {

struct eD3DModeInfo;
struct eGammaRamp;

// The data of event 21: the main window made.
struct eWindowCreated : eEventData {
    explicit eWindowCreated(xPlatform::eWindow* window) : window(window) {}
    xPlatform::eWindow* window;
};

// The data of events 11018 (the window size the screen asks for) and
// 11024 (each receiver raises the size to the least it needs).
struct eScreenSize : eEventData {
    ePoint2Generic<int> size;
};

// What the screen asks of the desktop while a lost device waits; tests
// give their own.
class RENDER_API eScreenHost {
public:
    virtual ~eScreenHost();
    // Whether the window is the one in front (has the focus).
    virtual bool InFront(const xPlatform::eWindow* window);
    // Waits the milliseconds.
    virtual void Wait(uint32_t milliseconds);
    // Handles at most one pending window event.
    virtual void PumpOne(xPlatform::eWindow* window);
    // Sets the gamma ramp of the window's display; nothing without a
    // window.
    virtual void SetGammaRamp(xPlatform::eWindow* window, const eGammaRamp& ramp);
};

class RENDER_API eScreen : public eEventable {
public:
    enum eFlags : uint8_t {
        FullScreenFlag = 0x1,
        SoftwareVPFlag = 0x2,
        ResetRequested = 0x4,
        DeviceLostFlag = 0x8,
    };

    eScreen();
    ~eScreen() override;
    eScreen(const eScreen&) = delete;
    eScreen& operator=(const eScreen&) = delete;

    // 21: keeps the window, makes the factory if there is none, then the
    // device; 24: Destroy; 11024: raises the size to at least 32 x 32.
    void HandleEvent(eEvent& event) override;

    // Makes the factory of "v_device" ("Cannot create Direct3D 9.0c
    // object" when there is none), collects the minimum screen size
    // (event 11024) and enumerates adapters and modes.
    void Create();
    // The same over a factory made by the caller; the screen takes its
    // reference.
    void Create(IDirect3D9* factory);

    // Switches to the mode: window or full screen, back buffers,
    // multisampling, vertical sync from the screen options. Nothing
    // happens when nothing would change and force is false. False while
    // the device stays lost.
    bool SetMode(const eD3DModeInfo& mode, bool force);
    // Presents the back buffer while the device can draw.
    void Present();
    // Whether a frame may be drawn; brings a lost device back first.
    bool GetReady();
    // Returns once the device can be used, waiting while it is lost.
    void RenderAcquireDevice();
    // The base gamma ramp again when the options set one, the library's
    // shut-down, then the device and the factory go.
    void Destroy();
    // Sets the gamma ramp of the window's display, through the host.
    void SetGammaRamp(const eGammaRamp& ramp);

    IDirect3DDevice9* D3D() const { return device_; }
    IDirect3D9* Direct3D() const { return factory_; }
    xPlatform::eWindow* HWnd() const { return window_; }
    const ePoint2Generic<int>& Size() const { return size_; }
    // Stands in for the mode's size until the next mode is set (windowless
    // callers and tests).
    void Size(const ePoint2Generic<int>& size) { size_ = size; }
    bool FullScreen() const { return (flags_ & FullScreenFlag) != 0; }
    bool SoftwareVP() const { return (flags_ & SoftwareVPFlag) != 0; }
    const D3DPRESENT_PARAMETERS& PresentParameters() const { return parameters_; }
    int TextureDepth() const { return 32; }
    // The next GetReady resets the device.
    void Reset() { flags_ |= ResetRequested; }
    uint8_t Flags() const { return flags_; }

    // Who answers for the desktop; null selects the default again.
    void Host(eScreenHost* host);

protected:
    // Makes the device, windowed at the current mode's size, and publishes
    // its wrapper as dev. Failing, tells the user and closes the program.
    void CreateDevice();

private:
    bool RecoverLostDevice();
    // Releases what the device holds before a reset, unless it is known
    // to be released already.
    void BeforeReset();

    uint8_t flags_ = 0;
    ePoint2Generic<int> size_;
    IDirect3D9* factory_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
    D3DPRESENT_PARAMETERS parameters_;
    xPlatform::eWindow* window_ = nullptr;
    eScreenHost* host_;
};

// The one screen of the process.
RENDER_API extern eScreen screen;

}  // namespace xRender
