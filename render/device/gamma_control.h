#pragma once
// The display's gamma chosen by the player: the options "gamma",
// "brightness" and "contrast" of the group "video". A change builds the
// gamma ramp from all three and sets it on the screen's window at once;
// cancelling the options, and the screen going, put the base ramp back.
//
//     xRix::xService::Set(&options, "video/brightness", value, &typeid(float));   // the ramp is set
//     options.ApplyChanges(true);                                                 // the base ramp again
#include <array>
#include <cstdint>

#include "loombase/options.h"
#include "render/render_api.h"

namespace xRender {

// Three channels of 256 entries, red, green, blue.
struct eGammaRamp {
    std::array<uint16_t, 256> red, green, blue;
};

class RENDER_API eGBCControl : public eOptions::eParameter {
public:
    static constexpr float kGammaLeast = 1.0f, kGammaMost = 2.0f;
    static constexpr float kBrightnessLeast = 1.0f, kBrightnessMost = 3.0f;
    static constexpr float kContrastLeast = 0.6f, kContrastMost = 1.4f;

    // The base ramp: entry i is i * 256 in every channel.
    eGBCControl();

    // The three as floats, each kept in its range; a change sets the ramp
    // built from them.
    void RIX_Handle() override;
    // Cancelled after the ramp was set: the base ramp again.
    void ApplyChanges(bool cancel) override;
    // The base ramp again, when a ramp of the options was set.
    void Restore();

    // The ramp of the base for gamma, brightness and contrast.
    static eGammaRamp Build(const eGammaRamp& base, float gamma, float brightness, float contrast);

    float Gamma() const { return gamma_; }
    float Brightness() const { return brightness_; }
    float Contrast() const { return contrast_; }
    const eGammaRamp& Base() const { return base_; }

private:
    eGammaRamp base_;
    bool applied_ = false;
    float gamma_ = 1.0f;
    float brightness_ = 1.0f;
    float contrast_ = 1.0f;
};

}  // namespace xRender
