// Enumerating adapters, device types and display modes.
#include "render/device/screen_info.h"

#include <algorithm>
#include <tuple>

#include "base/debug.h"

namespace xRender {

namespace {

// Builds the table of adapters, device types and display modes from which the screen picks its
// device. Create gathers and sorts the modes of each adapter, then EnumerateDevices turns them
// into one record per device type with a current and a windowed mode. Adapters without a device
// type that can show a format are left out. The accessors at the end follow the chosen adapter,
// device and mode, and answer null when there is none, so Create has to run before them.
constexpr xDebug::eWhere kNoDevices{"screen_info", 226};

constexpr D3DFORMAT kModeFormats[] = {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8};
constexpr D3DDEVTYPE kDeviceTypes[] = {D3DDEVTYPE_HAL, D3DDEVTYPE_REF};
constexpr const char* kDeviceTypeNames[] = {"HAL", "REF"};
// A desktop rate below this is stored as 0 in the fallback mode.
constexpr uint32_t kLowestRefresh = 25;

uint32_t BitsOf(D3DFORMAT format)
{
    if (format == D3DFMT_X8R8G8B8)
        return 32;
    return format == D3DFMT_P8 ? 8 : 16;
}

// Picks the creation flags from the capabilities: software without hardware transform and
// lighting, mixed with it but without vertex shaders, hardware with both, plus the pure-device
// flag where offered.
uint32_t VertexProcessing(const D3DCAPS9& caps)
{
    if ((caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) == 0)
        return D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    // The major version sits in the second-lowest byte: 0xFFFE0300 shifted by 8 and masked gives
    // 3, while 0xFFFE0000 gives 0, meaning no vertex shaders.
    const bool shaders = ((caps.VertexShaderVersion >> 8) & 0xFF) > 0;
    if (shaders && (caps.DevCaps & D3DDEVCAPS_PUREDEVICE) != 0)
        return D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;
    return shaders ? D3DCREATE_HARDWARE_VERTEXPROCESSING : D3DCREATE_MIXED_VERTEXPROCESSING;
}

bool SameMode(const eD3DModeInfo& mode, const D3DDISPLAYMODE& desktop, bool withRefresh)
{
    return mode.width == desktop.Width && mode.height == desktop.Height && mode.format == desktop.Format &&
           (!withRefresh || mode.refresh == desktop.RefreshRate);
}

// Returns the first match, or -1. Without the refresh rate, several modes may fit and the earliest
// in sorted order wins.
int32_t FindDesktop(const std::vector<eD3DModeInfo>& modes, const D3DDISPLAYMODE& desktop, bool withRefresh)
{
    for (size_t i = 0; i < modes.size(); ++i)
        if (SameMode(modes[i], desktop, withRefresh))
            return static_cast<int32_t>(i);
    return -1;
}

// Hands back an index and not a pointer, because a later push_back may move the records.
int32_t Append(std::vector<eD3DModeInfo>& modes, const eD3DModeInfo& mode)
{
    modes.push_back(mode);
    return static_cast<int32_t>(modes.size() - 1);
}

}  // namespace

void eScreenInfo::Create(IDirect3D9* factory, ePoint2Generic<int> minimum)
{
    // Kept for EnumerateDevices, which queries it; no reference is added here.
    factory_ = factory;
    adapterCount_ = 0;
    currentAdapter_ = 0;
    const uint32_t reported = factory->GetAdapterCount();
    for (uint32_t ordinal = 0; ordinal < reported && adapterCount_ < kAdapters; ++ordinal) {
        // The slot advances only when the adapter proves to have a device. If ordinal 0 has none,
        // ordinal 1 overwrites it in slot 0, so slots and ordinals can differ.
        eD3DAdapterInfo& adapter = adapters_[adapterCount_];
        adapter = eD3DAdapterInfo();
        factory->GetAdapterIdentifier(ordinal, 0, &adapter.identifier);
        factory->GetAdapterDisplayMode(ordinal, &adapter.desktop);

        std::vector<D3DDISPLAYMODE> modes;
        // The desktop's format must stay first: EnumerateDevices compares against the front to
        // decide whether a device is usable.
        std::vector<D3DFORMAT> formats{adapter.desktop.Format};
        for (D3DFORMAT format : kModeFormats) {
            const uint32_t count = factory->GetAdapterModeCount(ordinal, format);
            // The limit covers both formats together, so modes of the first can use up room for
            // the second.
            for (uint32_t i = 0; i < count && modes.size() < kModes; ++i) {
                D3DDISPLAYMODE mode;
                if (FAILED(factory->EnumAdapterModes(ordinal, format, i, &mode)))
                    continue;
                if (mode.Width < static_cast<uint32_t>(minimum.x) || mode.Height < static_cast<uint32_t>(minimum.y))
                    continue;
                modes.push_back(mode);
                if (std::find(formats.begin(), formats.end(), mode.Format) == formats.end())
                    formats.push_back(mode.Format);
            }
        }
        // Orders by format value, highest first, then by width, height and refresh rate, lowest
        // first. Within one format, 800 x 600 at 60 comes before 800 x 600 at 75, and both before
        // 1024 x 768. The widening cast lets the format be negated.
        std::sort(modes.begin(), modes.end(), [](const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
            return std::make_tuple(-static_cast<int64_t>(a.Format), a.Width, a.Height, a.RefreshRate) <
                   std::make_tuple(-static_cast<int64_t>(b.Format), b.Width, b.Height, b.RefreshRate);
        });
        EnumerateDevices(adapter, ordinal, modes, formats, minimum);
        if (adapter.deviceCount > 0)
            ++adapterCount_;
    }
    if (adapterCount_ == 0)
        xDebug::Error(kNoDevices, "No Compatible devices found");
    for (uint32_t a = 0; a < adapterCount_; ++a) {
        eD3DAdapterInfo& adapter = adapters_[a];
        adapter.currentDevice = 0;
        // A usable HAL device is preferred; otherwise the first record stays chosen.
        for (uint32_t d = 0; d < adapter.deviceCount; ++d)
            if (adapter.devices[d].type == D3DDEVTYPE_HAL && adapter.devices[d].usable != 0)
                adapter.currentDevice = d;
    }
}

// Fills one record per device type. It relies on the sorted modes, and on formats holding no
// duplicates, so that a mode is recorded at most once.
void eScreenInfo::EnumerateDevices(eD3DAdapterInfo& adapter, uint32_t ordinal,
                                   const std::vector<D3DDISPLAYMODE>& modes, const std::vector<D3DFORMAT>& formats,
                                   ePoint2Generic<int> minimum)
{
    const D3DDISPLAYMODE& desktop = adapter.desktop;
    for (size_t t = 0; t < std::size(kDeviceTypes); ++t) {
        // Written in place; when the type is skipped below, the count stays and the next type
        // reuses the slot.
        eD3DDeviceInfo& device = adapter.devices[adapter.deviceCount];
        device = eD3DDeviceInfo();
        device.type = kDeviceTypes[t];
        device.typeName = kDeviceTypeNames[t];
        factory_->GetDeviceCaps(ordinal, device.type, &device.caps);

        std::vector<std::pair<D3DFORMAT, uint32_t>> usable;
        // Each format is tested as both display and back buffer format, in full-screen mode. The
        // order of formats carries over into usable.
        for (D3DFORMAT format : formats)
            if (!FAILED(factory_->CheckDeviceType(ordinal, device.type, format, format, false)))
                usable.emplace_back(format, VertexProcessing(device.caps));
        // A device type that can show none of the formats keeps no record.
        if (usable.empty())
            continue;
        for (const D3DDISPLAYMODE& mode : modes) {
            for (const auto& [format, processing] : usable) {
                if (format != mode.Format)
                    continue;
                // Taken before the push, so it equals the record's position in the list.
                const auto index = static_cast<int32_t>(device.modes.size());
                device.modes.push_back(
                    {index, mode.Width, mode.Height, BitsOf(format), format, processing, 0, mode.RefreshRate});
            }
        }

        // An exact match, refresh rate included, is preferred. For a desktop at 60 with only 75
        // listed, this gives -1 and the search is repeated without the rate.
        device.currentMode = FindDesktop(device.modes, desktop, true);
        if (device.currentMode < 0) {
            // The desktop's refresh rate is not listed: a copy of its mode
            // with the rate the display runs at, keeping the copied index.
            if (const int32_t same = FindDesktop(device.modes, desktop, false); same >= 0) {
                eD3DModeInfo copy = device.modes[static_cast<size_t>(same)];
                copy.refresh = factory_->GetDisplayRefreshRate(ordinal);
                device.currentMode = Append(device.modes, copy);
            }
        }
        if (device.currentMode >= 0) {
            device.windowedMode = device.currentMode;
        } else {
            // No listed mode has the desktop's size and format. Two are added: one at the exact
            // desktop size for windowed use, and a fallback that becomes the current mode.
            device.windowedMode =
                Append(device.modes, {0, desktop.Width, desktop.Height, BitsOf(desktop.Format), desktop.Format,
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, 0, factory_->GetDisplayRefreshRate(ordinal)});
            eD3DModeInfo fallback;
            // Palettized or unknown desktop formats are replaced by a 16-bit one; others are kept.
            fallback.format = desktop.Format == D3DFMT_P8 || desktop.Format == D3DFMT_UNKNOWN ? D3DFMT_R5G6B5
                                                                                            : desktop.Format;
            fallback.bpp = fallback.format == D3DFMT_X8R8G8B8 ? 32 : 16;
            // Each side is raised on its own: a 1024 x 600 desktop with a minimum of 800 x 768
            // gives 1024 x 768.
            fallback.width = std::max(desktop.Width, static_cast<uint32_t>(minimum.x));
            fallback.height = std::max(desktop.Height, static_cast<uint32_t>(minimum.y));
            fallback.vertexProcessing = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
            fallback.refresh = desktop.RefreshRate < kLowestRefresh ? 0 : desktop.RefreshRate;
            device.currentMode = Append(device.modes, fallback);
        }
        // Since usable keeps the order of formats, its front equals the desktop's format exactly
        // when that format passed the check. A device that passed only with another format is kept
        // but not marked usable.
        if (usable.front().first == formats.front())
            device.windowed = device.usable = 1;
        if (!device.modes.empty())
            ++adapter.deviceCount;
    }
}

// Null when Create kept no adapter. The result points into this object's own table, which the next
// Create overwrites.
eD3DAdapterInfo* eScreenInfo::AdapterInfo() { return adapterCount_ == 0 ? nullptr : &adapters_[currentAdapter_]; }

const eD3DAdapterInfo* eScreenInfo::AdapterInfo() const
{
    return adapterCount_ == 0 ? nullptr : &adapters_[currentAdapter_];
}

eD3DDeviceInfo* eScreenInfo::DeviceInfo()
{
    eD3DAdapterInfo* adapter = AdapterInfo();
    return adapter == nullptr ? nullptr : &adapter->devices[adapter->currentDevice];
}

const eD3DDeviceInfo* eScreenInfo::DeviceInfo() const
{
    const eD3DAdapterInfo* adapter = AdapterInfo();
    return adapter == nullptr ? nullptr : &adapter->devices[adapter->currentDevice];
}

// A negative index means the current mode. With 12 modes and current mode 3, -1 gives record 3, 11
// gives the last, and 12 gives null. The pointer refers into the mode list, so it must not be held
// across another Create.
const eD3DModeInfo* eScreenInfo::ModeInfo(int index) const
{
    const eD3DDeviceInfo* device = DeviceInfo();
    if (device == nullptr)
        return nullptr;
    if (index < 0)
        index = device->currentMode;
    if (index < 0 || static_cast<size_t>(index) >= device->modes.size())
        return nullptr;
    return &device->modes[static_cast<size_t>(index)];
}

}  // namespace xRender
