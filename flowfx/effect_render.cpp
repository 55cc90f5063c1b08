// The drawing effects: colour, brightness and scale.
#include "base/color.h"
#include "flowfx/channel.h"
#include "flowfx/effect_kinds.h"
#include "io/sdl_reader.h"

namespace xParticleFlow {

namespace {
constexpr eChannelRowIndex kColour[3] = {chRed, chGreen, chBlue};
constexpr eChannelRowIndex kScale[3] = {chScaleX, chScaleY, chScaleZ};

// The channel's value when written this paint, else the fallback.
float Current(eChannelRowIndex row, float fallback) { return ChannelSet(row) ? ChannelValue(ChannelId(row)) : fallback; }

// Scales what the paint has produced so far, so it depends on the effects that ran before it. With
// factor 0.5 a red already written as 100 becomes 50, while an unwritten one counts as 255 and
// becomes 127.5.
void Brighten(float factor)
{
    for (eChannelRowIndex row : kColour)
        WriteChannel(ChannelId(row), Current(row, 255) * factor);
}
}  // namespace

void eEffectValue::Load(xIo::xSdl::eReader& reader) { value = LoadRandomValue(reader); }

float eEffectValue::DrawFrom(const eEffectCustom* from, float fallback) const
{
    // The cast is unchecked, so the caller must pass an effect derived from eEffectValue. The
    // range is that of the starting effect, but the random source is this effect's own.
    return from ? static_cast<const eEffectValue*>(from)->value.Draw(Draws()) : fallback;
}

void eEffect_Color::Load(xIo::xSdl::eReader& reader)
{
    eRGBAColor colour;
    reader >> colour;
    rgb[0] = colour.r;
    rgb[1] = colour.g;
    rgb[2] = colour.b;
}

void eEffect_Color::Apply()
{
    for (int i = 0; i < 3; ++i)
        WriteChannel(ChannelId(kColour[i]), rgb[i]);
}

void eEffect_Color::Interpolate(const eEffectCustom* from)
{
    const auto* start = static_cast<const eEffect_Color*>(from);
    for (int i = 0; i < 3; ++i) {
        // The blend begins at the starting effect's colour, or else at what the channel holds in
        // this paint, with full 255 for a channel not yet written.
        const float base = start ? start->rgb[i] : Current(kColour[i], 255);
        WriteChannel(ChannelId(kColour[i]), Blend(base, rgb[i]));
    }
}

void eEffect_Brightness::Apply() { Brighten(value.Draw(Draws())); }

void eEffect_Brightness::Interpolate(const eEffectCustom* from)
{
    // The fallback 1 is the neutral factor: with no starting effect the blend begins at unchanged
    // brightness. Base and target are drawn in separate statements, which keeps their order fixed.
    const float base = DrawFrom(from, 1);
    const float target = value.Draw(Draws());
    Brighten(Blend(base, target));
}

void eEffect_Scale::Apply()
{
    const float s = value.Draw(Draws());
    // Axes() sets how many of X, Y and Z are written, in that order, and must not exceed the three
    // entries of kScale.
    for (int i = 0; i < Axes(); ++i)
        WriteChannel(ChannelId(kScale[i]), s);
}

void eEffect_Scale::Interpolate(const eEffectCustom* from)
{
    // With no starting effect the X scale stands in for all axes, so Y and Z are overwritten by a
    // blend from X even if they held other values. The 0 given to DrawFrom is never used, as that
    // call is made only when from is set.
    const float base = from ? DrawFrom(from, 0) : Current(chScaleX, 1);
    const float s = Blend(base, value.Draw(Draws()));
    for (int i = 0; i < Axes(); ++i)
        WriteChannel(ChannelId(kScale[i]), s);
}

}  // namespace xParticleFlow
