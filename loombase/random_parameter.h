#pragma once
// A value varied at random: a centre and a spread, standing for the values
// from centre - spread to centre + spread. Data files write it as one number
// or two, or as the text "min max".
//
//     eRandomParameter delay;
//     _FromString(&delay, "2 4");                   // centre 3, spread 1
//     float seconds = delay.Value(*xRnd::randomizer);
#include "base/string.h"
#include "loombase/loombase_api.h"
#include "loombase/randomizer.h"
#include "io/sdl_fwd.h"

class LOOMBASE_API eRandomParameter {
public:
    eRandomParameter() = default;
    eRandomParameter(float centre, float spread) : centre(centre), spread(spread) {}

    void Set(float c, float s)
    {
        centre = c;
        spread = s;
    }
    // Centre halfway, spread from the centre to max.
    void SetMinMax(float min, float max);
    float MinValue() const { return centre - spread; }
    float MaxValue() const { return centre + spread; }
    bool Empty() const { return centre == 0 && spread == 0; }

    bool operator==(const eRandomParameter& other) const
    {
        return centre == other.centre && spread == other.spread;
    }
    bool operator!=(const eRandomParameter& other) const { return !(*this == other); }

    // The centre when the spread is 0, without a draw; otherwise one draw of
    // the generator placed evenly inside the range.
    float Value(xRnd::eRandomizer& generator) const;

    float centre = 0;
    float spread = 0;
};

// The minimum, and when the spread is not 0 a blank and the maximum, each as
// the float text of base/convert.h.
LOOMBASE_API string ToString(const eRandomParameter& parameter);
// Two numbers separated by the first blank are the minimum and the maximum;
// one number is a fixed value.
LOOMBASE_API void _FromString(eRandomParameter* parameter, const char* text);
// The centre, then the spread when it is not 0, always written as a number
// with a fraction so that it reads back as the spread.
LOOMBASE_API void Store(xIo::xSdl::eWriter& writer, const eRandomParameter& parameter);
// A string is the text form. Otherwise a number is the centre and a
// following number, an integer too, the spread (0 when none follows).
LOOMBASE_API void Load(xIo::xSdl::eReader& reader, eRandomParameter* parameter);
