// The FX animator's entries in sprite descriptions, with the checks that
// "dbg_sprite" turns on.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "render/internal/render_settings.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/sprite/sprite_animator.h"

namespace xRender::xSprite {

namespace {

// Reads an FX animator from a description. Load passes each entry of a block to LoadLocal, which
// reads a timer, a highlight or a channel's functional. A functional is gathered in a local
// eFunctional, checked when the setting asks for it, converted to the units the evaluation works
// in and only then added. Unknown channels and kinds give a warning and their blocks are skipped,
// so reading goes on.
constexpr xDebug::eWhere kInvalidChannel{"sprite_animator", 287};
constexpr xDebug::eWhere kUnknownFunctional{"sprite_animator", 262};
constexpr xDebug::eWhere kColorPresent{"sprite_animator", 296};
constexpr xDebug::eWhere kCheck{"sprite_animator", 231};

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kNear = 0.00001f;

// Checks every functional read.
using xInternal::checkSprites;

// In the order of eKind: the index found here is cast to the kind.
constexpr const char* kKinds[] = {"const", "linear", "power", "npower", "peak"};

// Where a description's entry stands, ahead of its warning.
string Place(xIo::xSdl::eReader& reader)
{
    return format("%1% (%2%): ") % reader.Parser().DbgName() % reader.Parser().Line();
}

bool Near(float a, float b) { return std::fabs(a - b) <= kNear; }

// Centre and spread change together, so a random range keeps its proportions: 90 with spread 9
// becomes about 1.571 with spread 0.157.
void Scale(eRandomParameter& p, float factor)
{
    p.centre *= factor;
    p.spread *= factor;
}

// The warnings of a functional that a simpler one would do.
void Check(const eFunctional& f)
{
    const char* name = ChannelName(f.channel);
    const auto warn = [](const string& text) { xDebug::Warning(0, kCheck, text); };
    if (f.kind == eFunctional::POWER)
        warn("Invalid functional power (use npower instead)");
    if ((f.kind == eFunctional::POWER || f.kind == eFunctional::NPOWER) && f.pow.spread == 0 &&
        Near(f.pow.centre, 1))
        warn(format("Sprite : invalid functional (%1%) with power 1, use linear instead") % name);
    if (f.kind != eFunctional::CONST && f.min.spread == 0 && f.max.spread == 0 && f.min.centre == f.max.centre)
        warn(format("Sprite : same ranges for min & max values (%1%), use constant instead") % name);
    // A constant equal to its channel's neutral value has no effect worth an entry: 0 for turns
    // and shifts (channel 10 and up), 1 for light, colours, visibility and scales (up to 9).
    if (f.kind == eFunctional::CONST && f.min.spread == 0) {
        if (f.channel >= FX_PRETURN && Near(f.min.centre, 0))
            warn(format("Sprite : invalid constant functional (%1%) with default value 0") % name);
        if (f.channel <= FX_SCALEY && Near(f.min.centre, 1))
            warn(format("Sprite : invalid constant functional (%1%) with default value 1") % name);
    }
}

// The kind's block: "min", "max", "pow" and "value" (min).
void LoadCurve(xIo::xSdl::eReader& reader, eFunctional& f)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        // "value" is another name for min because a constant functional reads nothing else.
        if (it.IsKey("min") || it.IsKey("value"))
            ::Load(reader, &f.min);
        else if (it.IsKey("max"))
            ::Load(reader, &f.max);
        else if (it.IsKey("pow"))
            ::Load(reader, &f.pow);
    }
}

}  // namespace

void eFXAnimator::Load(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it)
        LoadLocal(it);
}

void eFXAnimator::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("timer")) {
        timer_.Load(reader);
        return;
    }
    if (item.IsKey("highlight")) {
        // Read before the test below, so a refused highlight is still consumed. Unsigned, so that
        // the shifts bring down no sign bits.
        const uint32_t value = static_cast<uint32_t>(reader.GetInt());
        // Only colour functionals read earlier refuse the highlight, so the order of entries
        // counts. Light does not refuse it, since it multiplies the highlight.
        if (GetFunctional(FX_REDLIGHT) || GetFunctional(FX_GREENLIGHT) || GetFunctional(FX_BLUELIGHT)) {
            xDebug::Warning(0, kColorPresent, Place(reader) + "Color FX_channels already exists");
            return;
        }
        // 0xAARRGGBB.
        const eRGBAColor color(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24));
        // Highlight sets F_COLOR whatever the colour, so giving the one already held must not
        // reach it. The alpha read here does not last: Highlight makes it 255.
        if (!(color == highlight_))
            Highlight(color);
        return;
    }
    const int channel = ChannelByName(item.Token().text.c_str());
    item.MarkHandled();
    if (channel < 0) {
        // Descriptions come from mods: the entry is left out and the rest
        // is read.
        xDebug::Warning(0, kInvalidChannel, Place(reader) + "Invalid channel");
        reader.SkipBlock(true);
        return;
    }
    eFunctional f;
    f.channel = channel;
    // A bare number, as in {turn 90}, is a constant: kind keeps its default CONST and the number
    // goes to min.
    if (reader.Test(xIo::xSdl::lexFloat)) {
        ::Load(reader, &f.min);
    } else {
        for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            const string& kind = it.Token().text;
            int found = -1;
            for (int k = 0; k < 5; ++k)
                if (kind == kKinds[k])
                    found = k;
            if (found < 0) {
                xDebug::Warning(0, kUnknownFunctional,
                                Place(reader) + string(format("Unknown functional - %1%") % kind));
                reader.SkipBlock(true);
                continue;
            }
            // Several kinds in one entry fill the same functional; the last one named decides the
            // curve.
            f.kind = static_cast<eFunctional::eKind>(found);
            LoadCurve(reader, f);
        }
    }
    // Must come before the conversion, as the check compares with values as written: a visibility
    // of 1 would be 255 by then and no longer match its default.
    if (checkSprites.Value())
        Check(f);
    // Turns are written in degrees but TurnColumns takes radians; colours and visibility are
    // written from 0 to 1 but end as bytes, so 0.5 becomes 127.5 and is cut to 127. Light stays a
    // plain factor, and pow, an exponent, has no unit to convert.
    if (channel == FX_PRETURN || channel == FX_TURN) {
        Scale(f.min, kDegreesToRadians);
        Scale(f.max, kDegreesToRadians);
    } else if (channel >= FX_REDLIGHT && channel <= FX_VISIBILITY) {
        Scale(f.min, 255);
        Scale(f.max, 255);
    }
    // A second entry for a channel is dropped with a warning, and the first stays.
    AddFunctional(f, true);
}

}  // namespace xRender::xSprite
