/*
 * Converts a centre and spread to and from the text "min max", and draws values inside that range.
 */
#include "loombase/random_parameter.h"

#include "base/convert.h"
#include "base/text.h"

void eRandomParameter::SetMinMax(float min, float max)
{
    centre = (min + max) / 2;
    spread = max - centre;
}

float eRandomParameter::Value(xRnd::eRandomizer& generator) const
{
    if (spread == 0)
        return centre;
    // The 24 bits as a value in (-1, 1), exact in a float.
    const float unit = (float(generator.Next()) - 8388608.0f + 0.5f) / 8388608.0f;
    // With centre 3 and spread 1, a draw of 0 gives about 2 and the largest draw, 16777215, about
    // 4.
    return centre + spread * unit;
}

string ToString(const eRandomParameter& parameter)
{
    // A fixed value gives a single number, which _FromString reads back with spread 0.
    string text = ::ToString(parameter.MinValue());
    if (parameter.spread != 0)
        text += " " + string(::ToString(parameter.MaxValue()));
    return text;
}

void _FromString(eRandomParameter* parameter, const char* text)
{
    string min, max;
    if (SplitBy(string(text), min, max, ' '))
        parameter->SetMinMax(FromString<float>(min), FromString<float>(max));
    else
        parameter->Set(FromString<float>(min), 0);
}
