// The frame effects.
#include <cstring>

#include "base/debug.h"
#include "flowfx/channel.h"
#include "flowfx/effect_kinds.h"
#include "io/sdl_reader.h"

namespace xParticleFlow {

namespace {
constexpr xDebug::eWhere kBadFrameOption{"effect_ani_frame", 25};
}  // namespace

void eEffect_Frame::Option(const char* word)
{
    // The match is exact and case-sensitive; an unknown word is reported and leaves the direction
    // as it was.
    if (std::strcmp(word, "forward") == 0)
        reverse = false;
    else if (std::strcmp(word, "reverse") == 0)
        reverse = true;
    else
        xDebug::Error(kBadFrameOption, xIo::xSdl::eReader::defaultError);
}

void eEffect_Frame::Apply() { WriteChannel(ChannelId(chFrame), 0); }

void eEffect_Frame::Interpolate(const eEffectCustom*)
{
    // At phase 0.25 this writes 0.25 forward, 0.75 in reverse.
    WriteChannel(ChannelId(chFrame), reverse ? 1 - effectContext.tau : effectContext.tau);
}

void eEffect_AutoFrame::Apply() { WriteChannel(ChannelId(chFrame), -1e38f); }

void eEffect_AutoFrame::Interpolate(const eEffectCustom*)
{
    // Reverse counts the time left: duration 2 and t 0.5 write -1.5. The lower bound keeps the
    // result below zero even at the very start or end, because the negative sign marks a time
    // rather than a phase.
    float u = reverse ? effectContext.duration - effectContext.t : effectContext.t;
    if (u < 1e-5f)
        u = 1e-5f;
    WriteChannel(ChannelId(chFrame), -u);
}

}  // namespace xParticleFlow
