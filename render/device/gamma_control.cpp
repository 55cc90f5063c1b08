// The gamma ramp of the options and its way to the screen's window.
#include "render/device/gamma_control.h"

#include <algorithm>
#include <cmath>

#include "render/device/screen.h"
#include "rix/serve_param.h"

namespace xRender {

namespace {

// Serves the gamma, brightness and contrast options and, when one changes, builds a new ramp from
// the stored base ramp and hands it to the screen. Building from the base each time keeps
// successive changes from piling up. A flag remembers that a built ramp is in place, so Restore
// sends the base only when needed.
constexpr float kEntryToUnit = 0.003921569f;      // 1/255
constexpr float kBaseToUnit = 1.5259022e-05f;     // 1/65535
constexpr float kFullScale = 65535.0f;
constexpr float kBrightnessStep = 0.1f;

// A float option kept in its range; true when its value changed.
bool ServeRanged(const char* key, float& value, float least, float most)
{
    float served = value;
    xRix::Param(key, served);
    // NaN is no value in range: the least is taken.
    served = std::isnan(served) ? least : std::clamp(served, least, most);
    // Compared after clamping, so a request beyond a limit already held counts as no change.
    const bool changed = served != value;
    value = served;
    return changed;
}

uint16_t Entry(int i, uint16_t base, float gamma, float brightness, float contrast)
{
    const float x = static_cast<float>(i) * kEntryToUnit;
    const float p = static_cast<float>(base) * kBaseToUnit;
    // The factor bends the base entry instead of replacing it. Entry 0 takes 1, as x would be a
    // zero divisor. With gamma 2, entry 128 has x = 0.502 and f = 1.411, so at neutral brightness
    // and contrast a base of 32768 becomes about 46250.
    const float f = i != 0 ? std::pow(x, 1.0f / gamma) / x : 1.0f;
    // Contrast scales the distance from mid-scale, so 0.5 stays put.
    float v = 0.5f + (f * p - 0.5f) * contrast;
    // Brightness 1 adds nothing; each whole unit above it adds a tenth of full scale.
    v = (v + (brightness - 1.0f) * kBrightnessStep) * kFullScale;
    // Kept inside what an int holds before it is truncated toward zero.
    v = std::clamp(v, -1.0f, kFullScale + 1.0f);
    return static_cast<uint16_t>(std::clamp(static_cast<int>(v), 0, static_cast<int>(kFullScale)));
}

void Fill(std::array<uint16_t, 256>& out, const std::array<uint16_t, 256>& base, float gamma, float brightness,
          float contrast)
{
    for (int i = 0; i < 256; ++i)
        out[static_cast<size_t>(i)] = Entry(i, base[static_cast<size_t>(i)], gamma, brightness, contrast);
}

}  // namespace

eGBCControl::eGBCControl() : eParameter("video")
{
    // Linear from 0 to 65280 in steps of 256.
    for (size_t i = 0; i < 256; ++i)
        base_.red[i] = base_.green[i] = base_.blue[i] = static_cast<uint16_t>(i * 256);
}

eGammaRamp eGBCControl::Build(const eGammaRamp& base, float gamma, float brightness, float contrast)
{
    eGammaRamp ramp;
    Fill(ramp.red, base.red, gamma, brightness, contrast);
    Fill(ramp.green, base.green, gamma, brightness, contrast);
    Fill(ramp.blue, base.blue, gamma, brightness, contrast);
    return ramp;
}

void eGBCControl::RIX_Handle()
{
    bool changed = ServeRanged("gamma", gamma_, kGammaLeast, kGammaMost);
    // Joined with |= so that every option is served even after an earlier one changed.
    changed |= ServeRanged("brightness", brightness_, kBrightnessLeast, kBrightnessMost);
    changed |= ServeRanged("contrast", contrast_, kContrastLeast, kContrastMost);
    if (!changed)
        return;
    screen.SetGammaRamp(Build(base_, gamma_, brightness_, contrast_));
    applied_ = true;
}

void eGBCControl::ApplyChanges(bool cancel)
{
    // Accepting needs no work here, as RIX_Handle sets the ramp as soon as a value changes.
    if (cancel)
        Restore();
}

void eGBCControl::Restore()
{
    if (!applied_)
        return;
    screen.SetGammaRamp(base_);
    applied_ = false;
}

}  // namespace xRender
