// Colour and transform from the channels.
#include "flowfx/effect_channels.h"

#include <cmath>

#include "flowfx/channel.h"

namespace xParticleFlow {

namespace {

// A value truncated toward zero and held to a byte; a value that is no
// number reads as 0.
uint8_t Byte(float value)
{
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255 : uint8_t(value);
}

// Scale, rotate and shift rows of one group, in that order.
struct eGroup {
    eChannelRowIndex scale[3];
    eChannelRowIndex rotate[3];
    eChannelRowIndex shift[3];
};
constexpr eGroup kPre{{chPrescaleX, chPrescaleY, chPrescaleZ},
                      {chPrerotateX, chPrerotateY, chPrerotateZ},
                      {chPreshiftX, chPreshiftY, chPreshiftZ}};
constexpr eGroup kMain{{chScaleX, chScaleY, chScaleZ},
                       {chRotateX, chRotateY, chRotateZ},
                       {chShiftX, chShiftY, chShiftZ}};

float Value(eChannelRowIndex row) { return ChannelValue(ChannelId(row)); }

// Turns (a, b) of every row by the angle.
void Turn(Matrix34& m, int a, int b, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    for (int row = 0; row < 4; ++row) {
        float* e = &m.e[row * 3];
        const float u = e[a], v = e[b];
        e[a] = u * c - v * s;
        e[b] = u * s + v * c;
    }
}

void ApplyGroup(Matrix34& m, const eGroup& group)
{
    for (int axis = 0; axis < 2; ++axis)
        if (ChannelSet(group.scale[axis]))
            for (int row = 0; row < 4; ++row)
                m.e[row * 3 + axis] *= Value(group.scale[axis]);
    // The z scale takes the Z row whole, and the translation's z.
    if (ChannelSet(group.scale[2])) {
        const float k = Value(group.scale[2]);
        m.AxisZ() *= k;
        m.e[11] *= k;
    }
    if (ChannelSet(group.rotate[0]))
        Turn(m, 1, 2, Value(group.rotate[0]));
    if (ChannelSet(group.rotate[1]))
        Turn(m, 2, 0, Value(group.rotate[1]));
    if (ChannelSet(group.rotate[2]))
        Turn(m, 0, 1, Value(group.rotate[2]));
    for (int axis = 0; axis < 3; ++axis)
        if (ChannelSet(group.shift[axis]))
            m.e[9 + axis] += Value(group.shift[axis]);
}

}  // namespace

eRGBAColor ApplyColorChannels(eRGBAColor colour)
{
    if (ChannelSet(chAlpha))
        colour.a = Byte(Value(chAlpha));
    if (ChannelSet(chRed))
        colour.r = Byte(Value(chRed));
    if (ChannelSet(chGreen))
        colour.g = Byte(Value(chGreen));
    if (ChannelSet(chBlue))
        colour.b = Byte(Value(chBlue));
    return colour;
}

Matrix34 ApplyTransformChannels(Matrix34 matrix)
{
    const uint32_t applied = AppliedChannels();
    if (applied & ChannelGroups().preTransform)
        ApplyGroup(matrix, kPre);
    if (applied & ChannelGroups().transform)
        ApplyGroup(matrix, kMain);
    return matrix;
}

}  // namespace xParticleFlow
