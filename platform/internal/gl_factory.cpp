// The GL back end's factory: one adapter, the display's modes as SDL gives
// them, and devices on GL 3.3 core contexts.
#include "platform/internal/gl_factory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/gl_device.h"
#include "platform/internal/sdl_video.h"
#include "platform/render_memory.h"
#include "platform/render_recorder.h"

namespace xPlatform::xGL {

namespace {

// The display formats offered: each mode SDL reports is stored once for each entry here, so a
// 1920x1080 mode at 60 Hz becomes two entries in modes_, one X8R8G8B8 and one R5G6B5.
constexpr D3DFORMAT kFormats[] = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};
constexpr D3DFORMAT kDepthFormats[] = {D3DFMT_D24S8, D3DFMT_D24X8, D3DFMT_D16, D3DFMT_D32};

bool Listed(const D3DFORMAT* begin, const D3DFORMAT* end, D3DFORMAT format) { return std::find(begin, end, format) != end; }

// Answers queries from what was gathered when it was made; only CreateDevice goes to GL. Adapter 0
// and the HAL type are the only ones accepted, and each method tests for those it is given before
// it writes a result.
class eFactory : public IDirect3D9 {
public:
    eFactory(uint32_t memory, const D3DADAPTER_IDENTIFIER9& identifier, const D3DCAPS9& caps)
        : memory_(memory), identifier_(identifier), caps_(caps)
    {
        // Must come before the display queries below, which need SDL's video subsystem running.
        // The destructor gives it back.
        xSdl::AcquireVideo();
        SDL_DisplayMode desktop{};
        // On failure desktop stays zeroed, and known keeps the fallback below from matching
        // against it.
        const bool known = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
        // SDL gives a negative count on error; the loop then does not run and the list stays
        // empty, which leads to the fallback.
        for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w > 0 && mode.h > 0 && mode.refresh_rate > 0)
                for (D3DFORMAT format : kFormats)
                    modes_.push_back({uint32_t(mode.w), uint32_t(mode.h), uint32_t(mode.refresh_rate), format});
        }
        if (modes_.empty()) {
            // Offscreen SDL has no modes, a virtual display no refresh rate:
            // the usual sizes at 60 Hz stand in, the desktop among them.
            for (D3DFORMAT format : kFormats)
                for (const D3DDISPLAYMODE& mode : StandardModes(format))
                    modes_.push_back(mode);
            // This holds unless the desktop's size is among the standard ones: the loop then takes
            // that size, still at 60 Hz and in X8R8G8B8.
            desktop_ = {1024, 768, 60, D3DFMT_X8R8G8B8};
            for (const D3DDISPLAYMODE& mode : modes_)
                if (known && mode.Width == uint32_t(desktop.w) && mode.Height == uint32_t(desktop.h))
                    desktop_ = {mode.Width, mode.Height, 60, D3DFMT_X8R8G8B8};
            refresh_ = 60;
        } else {
            desktop_ = {uint32_t(desktop.w), uint32_t(desktop.h), uint32_t(desktop.refresh_rate), D3DFMT_X8R8G8B8};
            refresh_ = uint32_t(desktop.refresh_rate);
        }
    }
    ~eFactory() override { xSdl::ReleaseVideo(); }

    uint32_t GetAdapterCount() override { return 1; }
    D3DRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t, D3DADAPTER_IDENTIFIER9* identifier) override
    {
        if (adapter != 0)
            return D3DERR_INVALIDCALL;
        *identifier = identifier_;
        return D3D_OK;
    }
    D3DRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) override
    {
        if (adapter != 0)
            return D3DERR_INVALIDCALL;
        *mode = desktop_;
        return D3D_OK;
    }
    uint32_t GetDisplayRefreshRate(uint32_t adapter) override { return adapter == 0 ? refresh_ : 0; }
    uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) override
    {
        // Counts one format's modes only, which gives the range of indices EnumAdapterModes
        // accepts for that format.
        return adapter != 0 ? 0 : uint32_t(std::count_if(modes_.begin(), modes_.end(), [&](const D3DDISPLAYMODE& m) {
            return m.Format == format;
        }));
    }
    D3DRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index, D3DDISPLAYMODE* mode) override
    {
        // The format is tested first, so index counts down only on matching entries. With X8, R5,
        // X8, R5 stored and index 1 asked for R5, the first R5 sees 1 and lowers it to 0, and the
        // second sees 0 and is returned. An index past the last match leaves mode untouched.
        if (adapter == 0)
            for (const D3DDISPLAYMODE& m : modes_)
                if (m.Format == format && index-- == 0) {
                    *mode = m;
                    return D3D_OK;
                }
        return D3DERR_INVALIDCALL;
    }
    D3DRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                              bool) override
    {
        const bool shown = Listed(std::begin(kFormats), std::end(kFormats), displayFormat);
        // A back buffer has the display's own format or A8R8G8B8; R5G6B5 on an X8R8G8B8 display is
        // refused.
        const bool backed = backBufferFormat == displayFormat || backBufferFormat == D3DFMT_A8R8G8B8;
        return adapter == 0 && type == D3DDEVTYPE_HAL && shown && backed ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    D3DRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override
    {
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        *caps = caps_;
        return D3D_OK;
    }
    D3DRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, uint32_t usage, D3DRESOURCETYPE,
                                D3DFORMAT format) override
    {
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        const bool depth = Listed(std::begin(kDepthFormats), std::end(kDepthFormats), format);
        // Depth formats and the rest exclude each other: D24S8 passes only with the depth-stencil
        // usage, and a colour format only without it.
        if ((usage & D3DUSAGE_DEPTHSTENCIL) != 0)
            return depth ? D3D_OK : D3DERR_NOTAVAILABLE;
        return KnownFormat(format) && !depth ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    D3DRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT,
                                     D3DFORMAT depthFormat) override
    {
        // The two colour formats are ignored: a listed depth format goes with whichever target it
        // is asked about.
        return adapter == 0 && type == D3DDEVTYPE_HAL &&
                       Listed(std::begin(kDepthFormats), std::end(kDepthFormats), depthFormat)
                   ? D3D_OK
                   : D3DERR_NOTAVAILABLE;
    }
    D3DRESULT CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, bool,
                                         D3DMULTISAMPLE_TYPE multiSample, uint32_t* levels) override
    {
        // Targets are drawn without multisampling.
        if (adapter != 0 || type != D3DDEVTYPE_HAL || multiSample != D3DMULTISAMPLE_NONE)
            return D3DERR_NOTAVAILABLE;
        // The caller may pass null when it wants only the verdict. One level means quality 0
        // alone.
        if (levels != nullptr)
            *levels = 1;
        return D3D_OK;
    }
    D3DRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, eWindow* window, uint32_t,
                           D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override
    {
        *device = nullptr;
        // The result is nulled before this test, so a refused call never leaves an old pointer
        // with the caller.
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        // Create reports its reason here, but the caller gets only the result code.
        std::string error;
        *device = eDevice::Create(window, *parameters, memory_, &error);
        return *device == nullptr ? D3DERR_NOTAVAILABLE : D3D_OK;
    }

private:
    // Handed on to each device that CreateDevice makes.
    uint32_t memory_;
    D3DADAPTER_IDENTIFIER9 identifier_;
    D3DCAPS9 caps_;
    D3DDISPLAYMODE desktop_;
    uint32_t refresh_ = 0;
    // The order differs by source: SDL's modes alternate between formats, the standard ones come
    // format by format. Lookups therefore filter by format and do not rely on position.
    std::vector<D3DDISPLAYMODE> modes_;
};

}  // namespace

IDirect3D9* CreateFactory(uint32_t textureMemory)
{
    // A device of its own tells whether GL 3.3 is there, what it is and
    // what it can do.
    std::string error;
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = parameters.BackBufferHeight = 1;
    // The deleter calls Release because the device is reference counted. It runs on return, so the
    // device outlasts the queries below.
    std::unique_ptr<eDevice, void (*)(eDevice*)> device(eDevice::Create(nullptr, parameters, textureMemory, &error),
                                                        [](eDevice* d) { d->Release(); });
    // Without a device there is no factory either, so callers must be ready for null.
    if (device == nullptr)
        return nullptr;
    D3DADAPTER_IDENTIFIER9 identifier;
    // glGetString can return null, which becomes an empty string here.
    const auto copy = [](char* to, size_t room, const GLubyte* text) {
        std::strncpy(to, text != nullptr ? reinterpret_cast<const char*>(text) : "", room - 1);
    };
    // glGetString answers for the current context, so these calls must come after the device is
    // made and before it is released.
    copy(identifier.Description, sizeof(identifier.Description), glGetString(GL_RENDERER));
    copy(identifier.Driver, sizeof(identifier.Driver), glGetString(GL_VERSION));
    copy(identifier.DeviceName, sizeof(identifier.DeviceName), glGetString(GL_VENDOR));
    D3DCAPS9 caps;
    device->GetDeviceCaps(&caps);
    // The factory keeps its own copies of identifier and caps, so nothing in it refers to the
    // device released on return.
    return new eFactory(textureMemory, identifier, caps);
}

}  // namespace xPlatform::xGL
