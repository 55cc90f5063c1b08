#pragma once
// The adapters of the machine, the device types each can run and the
// display modes each device can show, enumerated once when the screen
// makes its factory, with the starting and the windowed mode.
//
//     xRender::screen_info.Create({32, 32});
//     const xRender::eD3DModeInfo* mode = xRender::screen_info.ModeInfo(-1);   // the current mode
//     int i = xRender::screen_info.FindMode({800, 600}, 32, 0);               // highest refresh rate
#include <cstdint>
#include <vector>

#include "base/point2.h"
#include "platform/render_factory.h"
#include "render/render_api.h"

namespace xRender {

struct eD3DModeInfo {
    // Its position in the device's modes.
    int32_t index = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    // 32 for X8R8G8B8, 8 for P8, else 16.
    uint32_t bpp = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    // The device-creation flags of its vertex processing.
    uint32_t vertexProcessing = 0;
    uint32_t reserved = 0;
    // Hz; 0 for the adapter's default.
    uint32_t refresh = 0;
};

struct eD3DDeviceInfo {
    D3DDEVTYPE type = D3DDEVTYPE_NULLREF;
    D3DCAPS9 caps;
    // "HAL" or "REF".
    const char* typeName = "";
    // 1 when the desktop's format can be used in a window.
    uint32_t windowed = 0;
    std::vector<eD3DModeInfo> modes;
    // The full-screen starting mode; -1 while enumerating.
    int32_t currentMode = -1;
    // The mode that matches the desktop.
    int32_t windowedMode = -1;
    // The same as windowed; picks the current device.
    uint32_t usable = 0;
    uint32_t reserved0 = 0;
    // Set by the application for small machines: the resolution list
    // stops at 1024 wide and shadows stay off.
    uint8_t lowEnd = 0;
    uint32_t reserved1 = 0;
    // What texture quality presets' memory needs are compared with; nothing
    // fills it, so it stays 0.
    uint32_t memory = 0;
};

struct eD3DAdapterInfo {
    static constexpr uint32_t kDevices = 5;

    D3DADAPTER_IDENTIFIER9 identifier;
    D3DDISPLAYMODE desktop;
    uint32_t deviceCount = 0;
    eD3DDeviceInfo devices[kDevices];
    uint32_t currentDevice = 0;
};

class RENDER_API eScreenInfo {
public:
    static constexpr uint32_t kAdapters = 10;
    static constexpr uint32_t kModes = 1000;

    // Enumerates through the factory the modes at least the minimum size;
    // "No Compatible devices found" when no adapter is kept.
    void Create(IDirect3D9* factory, ePoint2Generic<int> minimum);

    // A mode index of the current device for the size, bits per pixel (24
    // and 32 mean X8R8G8B8, else R5G6B5) and refresh (0: the highest);
    // else the warning "Can't find video mode : ..." and the current mode.
    int FindMode(ePoint2Generic<int> size, int bits, int refresh) const;
    // The depth-stencil format for the adapter format, D3DFMT_UNKNOWN when
    // none fits.
    D3DFORMAT FindDepthStencilFormat(D3DFORMAT format) const;
    // Whether the current device can multisample the format; the quality
    // levels are written to levels.
    bool MultiSampleSupported(D3DFORMAT format, bool fullScreen, D3DMULTISAMPLE_TYPE type, uint32_t* levels) const;

    uint32_t Adapter() const { return currentAdapter_; }
    uint32_t AdapterCount() const { return adapterCount_; }
    // Null before an enumeration kept an adapter.
    eD3DAdapterInfo* AdapterInfo();
    const eD3DAdapterInfo* AdapterInfo() const;
    eD3DDeviceInfo* DeviceInfo();
    const eD3DDeviceInfo* DeviceInfo() const;
    // A mode of the current device; a negative index gives the current
    // mode, null for one past the list.
    const eD3DModeInfo* ModeInfo(int index) const;

private:
    void EnumerateDevices(eD3DAdapterInfo& adapter, uint32_t ordinal, const std::vector<D3DDISPLAYMODE>& modes,
                          const std::vector<D3DFORMAT>& formats, ePoint2Generic<int> minimum);

    IDirect3D9* factory_ = nullptr;
    eD3DAdapterInfo adapters_[kAdapters];
    uint32_t adapterCount_ = 0;
    uint32_t currentAdapter_ = 0;
};

// The one screen information of the process.
RENDER_API extern eScreenInfo screen_info;

}  // namespace xRender
