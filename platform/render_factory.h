#pragma once
// The factory of render devices: lists the adapters of the machine, the
// display modes and formats each can show and what each device type can
// do, and makes the device. One per back end: the recorder's
// (platform/render_recorder.h), whose machine a test describes, and GL's.
//
//     IDirect3D9* factory = xPlatform::CreateRenderFactory("gl", 512u << 20);   // null: no GL here
//     D3DDISPLAYMODE desktop;
//     factory->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &desktop);
//     IDirect3DDevice9* device = nullptr;
//     factory->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING,
//                           &parameters, &device);
#include <cstdint>
#include <string_view>

#include "platform/platform_api.h"
#include "platform/render_device.h"

class PLATFORM_API IDirect3D9 : public IDeviceResource {
public:
    virtual uint32_t GetAdapterCount() = 0;
    virtual D3DRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t flags, D3DADAPTER_IDENTIFIER9* identifier) = 0;
    // The desktop's mode now.
    virtual D3DRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) = 0;
    // The refresh rate of the display's current settings (0: the default).
    virtual uint32_t GetDisplayRefreshRate(uint32_t adapter) = 0;
    // The modes of one format, listed by index.
    virtual uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) = 0;
    virtual D3DRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index, D3DDISPLAYMODE* mode) = 0;
    // D3D_OK when the device type can show that display format with that
    // back-buffer format.
    virtual D3DRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                      D3DFORMAT backBufferFormat, bool windowed) = 0;
    virtual D3DRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) = 0;
    // D3D_OK when a resource of the kind and usage can have the format.
    virtual D3DRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, uint32_t usage,
                                        D3DRESOURCETYPE resource, D3DFORMAT format) = 0;
    virtual D3DRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                             D3DFORMAT targetFormat, D3DFORMAT depthFormat) = 0;
    // D3D_OK when the multisampling is possible; levels (if not null) gets
    // the number of quality levels.
    virtual D3DRESULT CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT format, bool windowed,
                                                 D3DMULTISAMPLE_TYPE multiSample, uint32_t* levels) = 0;
    // A device presenting into the window (null: one of its own, hidden),
    // with one reference for the caller.
    virtual D3DRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, xPlatform::eWindow* window,
                                   uint32_t behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                                   IDirect3DDevice9** device) = 0;
};

namespace xPlatform {

// The factory of a back end by its name, "gl" or "headless" (the
// recorder, with the machine eRecordingFactory describes by default), with
// one reference for the caller; null for another name, or for "gl" when no
// GL 3.3 context can be had. textureMemory is the bytes a device answers
// as available texture memory.
PLATFORM_API IDirect3D9* CreateRenderFactory(std::string_view backEnd, uint64_t textureMemory);
// A back end a program adds under a name of its own (a benchmark's tee
// over the GL back end), asked before the built-in ones. A later addition
// of the name replaces the earlier one; a null maker takes the name away.
using eRenderFactoryMaker = IDirect3D9* (*)(uint64_t textureMemory);
PLATFORM_API void AddRenderFactory(std::string_view backEnd, eRenderFactoryMaker maker);

// Brings about a loss, as a test does: the device answers
// TestCooperativeLevel with level (D3D_OK ends it) until a Reset succeeds.
PLATFORM_API void ForceCooperativeLevel(IDirect3DDevice9& device, D3DRESULT level);
// The GL calls a GL device made for draws, clears and their states so far
// (0 for the recorder), for benchmarks.
PLATFORM_API uint64_t DeviceCalls(IDirect3DDevice9& device);

}  // namespace xPlatform
