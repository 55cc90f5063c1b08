// The screen options: their exchange with the options and what a change
// makes the screen do.
#include "render/device/screen_options.h"

#include <algorithm>

#include "base/convert.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "loombase/options_choice.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "rix/serve_param.h"

namespace xRender {

namespace {

constexpr uint32_t kEventWindowSize = 11018;
constexpr int kResolutionBits = 32;
constexpr uint32_t kLowEndWidest = 1024;

string SizeText(const eD3DModeInfo& mode) { return format("%1%x%2%") % mode.width % mode.height; }

// Every distinct size of the device's modes in mode order; none wider
// than 1024 on a low-end machine.
void Sizes(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const eD3DDeviceInfo* device = screen_info.DeviceInfo();
    if (device == nullptr)
        return;
    for (const eD3DModeInfo& mode : device->modes) {
        if (device->lowEnd != 0 && mode.width > kLowEndWidest)
            continue;
        string text = SizeText(mode);
        if (std::find(items.items.begin(), items.items.end(), text) == items.items.end())
            items.items.push_back(std::move(text));
    }
}

D3DFORMAT CurrentFormat()
{
    const eD3DModeInfo* mode = screen_info.ModeInfo(-1);
    return mode != nullptr ? mode->format : D3DFMT_UNKNOWN;
}

// The multisample types the device can show in full screen.
void Multisamples(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const D3DFORMAT format = CurrentFormat();
    for (const auto* item = xEnumWithNames::eDef<D3DMULTISAMPLE_TYPE>::Get(); item->name != nullptr; ++item)
        if (screen_info.MultiSampleSupported(format, true, static_cast<D3DMULTISAMPLE_TYPE>(item->value), nullptr))
            items.items.push_back(item->name);
}

// The quality levels of the non-maskable type; none when it has none.
uint32_t QualityLevels()
{
    uint32_t levels = 0;
    if (!screen_info.MultiSampleSupported(CurrentFormat(), true, D3DMULTISAMPLE_NONMASKABLE, &levels))
        return 0;
    return levels;
}

void Qualities(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    const uint32_t levels = QualityLevels();
    for (uint32_t level = 0; level < levels; ++level)
        items.items.push_back(ToString(level));
}

// A flag option; true when it changed.
bool ServeFlag(const char* key, bool& value)
{
    const bool before = value;
    xRix::Param(key, value);
    return value != before;
}

void SendWindowSize(const eD3DModeInfo& mode)
{
    eScreenSize size;
    size.size = {static_cast<int>(mode.width), static_cast<int>(mode.height)};
    eEvent(kEventWindowSize, &size).Send();
}

}  // namespace

void eScreenOptions::RIX_Handle()
{
    if (!xRix::SublevelBegin("screen"))
        return;
    if (ServeFlag("full_screen", fullScreen))
        changeFlags |= ModeChanged;
    if (g_disableFullScreen)
        fullScreen = false;
    Resolution();
    if (ServeFlag("vertical_sync", verticalSync))
        changeFlags |= ResetNeeded;
    Antialiasing();
    xRix::SublevelEnd();
}

void eScreenOptions::Resolution()
{
    const eD3DModeInfo* mode = screen_info.ModeInfo(modeIndex);
    const string before = mode != nullptr ? SizeText(*mode) : string();
    string text = before;
    const xRix::eValueInfo offered = xRix::MakeSelectInfo(&Sizes, nullptr);
    if (!(xRix::Param("resolution", text, &offered) & xRix::eServeChanged) && text == before)
        return;
    // Width and height either side of the first "x"; what is no number
    // reads as 0, a size no mode has, and the current mode is kept.
    const size_t x = text.find('x');
    const string width = text.substr(0, x);
    const string height = x == string::npos ? string() : text.substr(x + 1);
    modeIndex = screen_info.FindMode({FromString<int>(width.c_str()), FromString<int>(height.c_str())},
                                     kResolutionBits, 0);
    changeFlags |= ModeChanged;
}

void eScreenOptions::Antialiasing()
{
    if (!xRix::SublevelBegin("antialiasing"))
        return;
    int mode = static_cast<int>(antialiasingMode);
    if (xOptions::ServeChoice("mode", xEnumWithNames::eDef<D3DMULTISAMPLE_TYPE>::Get(), mode,
                              xRix::MakeSelectInfo(&Multisamples, nullptr))) {
        antialiasingMode = static_cast<uint32_t>(mode);
        changeFlags |= ResetNeeded;
    }
    if (antialiasingMode == D3DMULTISAMPLE_NONMASKABLE) {
        int quality = static_cast<int>(antialiasingQuality);
        const xRix::eValueInfo offered = xRix::MakeSelectInfo(&Qualities, nullptr);
        xRix::Param("quality", quality, &offered);
        // A level the device does not have is its highest; before a device
        // is known only a negative level is refused.
        const int levels = static_cast<int>(QualityLevels());
        if (levels > 0)
            quality = std::min(quality, levels - 1);
        quality = std::max(quality, 0);
        if (static_cast<uint32_t>(quality) != antialiasingQuality) {
            antialiasingQuality = static_cast<uint32_t>(quality);
            changeFlags |= ResetNeeded;
        }
    }
    xRix::SublevelEnd();
}

void eScreenOptions::ApplyChanges(bool cancel)
{
    if (!cancel && changeFlags != 0) {
        const eD3DModeInfo* mode = screen_info.ModeInfo(modeIndex);
        // Without modes, or in full screen without a device to reset, the
        // changes wait for the next apply.
        if (mode == nullptr || (fullScreen && screen.D3D() == nullptr))
            return;
        if ((changeFlags & ModeChanged) != 0) {
            if (fullScreen)
                screen.SetMode(*mode, true);
            else
                SendWindowSize(*mode);
        } else if (fullScreen) {
            screen.Reset();
        } else {
            SendWindowSize(*mode);
        }
    }
    changeFlags = 0;
}

}  // namespace xRender
