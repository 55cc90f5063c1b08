// The FX animator: channel names, the functionals' curves, the transform
// and the colour of a phase.
#include "render/sprite/sprite_animator.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "loombase/randomizer.h"

namespace xRender::xSprite {

namespace {

// Evaluates an FX animator at a moment. A timer turns the tick into a phase tau, GetChannelValues
// runs the functionals at that phase into an array indexed by channel and returns a mask of the
// slots it wrote, and Update and GetMatrix read a slot only when its bit is set. AddFunctional
// keeps one functional per channel and maintains the flags that summarise them. Curve parameters
// are drawn through the shared randomizer at each evaluation, so nothing drawn is stored in the
// animator.
constexpr xDebug::eWhere kPresent{"sprite_animator", 203};

// Indexed by eFXChannelId, so the order must follow the enum: both name lookups depend on it.
constexpr const char* kChannelNames[FX_CHANNEL_COUNT] = {
    "light",  "redlight", "greenlight", "bluelight", "visibility", "prescalex", "prescaley", "scale",     "scalex",
    "scaley", "preturn",  "turn",       "preshiftx", "preshifty",  "preshiftz", "shiftx",    "shifty",    "shiftz"};

constexpr uint32_t Bit(int channel) { return 1u << channel; }
// Channels that move the vertices.
constexpr uint32_t kMoving = ((1u << FX_CHANNEL_COUNT) - 1) & ~((1u << FX_PRESCALEX) - 1);

float Draw(const eRandomParameter& parameter) { return parameter.Value(*xRnd::randomizer); }

// The column (0 x, 1 y) of every row, translation included, times s.
void ScaleColumn(Matrix34& m, int column, float s)
{
    // Row 3 is the translation, so an earlier shift is scaled too: a preshiftx of 10 under a
    // scalex of 2 ends at 20.
    for (int row = 0; row < 4; ++row)
        m.e[3 * row + column] *= s;
}

// Radians, about the origin, after whatever m already does: at a quarter turn (1, 0) becomes (0,
// 1).
void TurnColumns(Matrix34& m, float a)
{
    const float c = std::cos(a);
    const float s = std::sin(a);
    for (int row = 0; row < 4; ++row) {
        // Both old values are needed for both results, so they are read before either is
        // overwritten.
        const float x = m.e[3 * row];
        const float y = m.e[3 * row + 1];
        m.e[3 * row] = x * c - y * s;
        m.e[3 * row + 1] = x * s + y * c;
    }
}

void Shift(Matrix34& m, uint32_t mask, const float* values, int first)
{
    // Relies on the x, y and z channels having consecutive numbers: 12, 13 and 14 go to e[9],
    // e[10] and e[11].
    for (int axis = 0; axis < 3; ++axis)
        if (mask & Bit(first + axis))
            m.e[9 + axis] += values[first + axis];
}

// A colour value as a byte, cut to the range a byte holds.
uint8_t Byte(float value)
{
    // Written as a negation so that NaN also gives 0; converting it to a byte would be undefined.
    if (!(value > 0))
        return 0;
    return value >= 255 ? uint8_t(255) : static_cast<uint8_t>(value);
}

}  // namespace

const char* ChannelName(int channel)
{
    return channel >= 0 && channel < FX_CHANNEL_COUNT ? kChannelNames[channel] : nullptr;
}

int ChannelByName(const char* name)
{
    for (int i = 0; i < FX_CHANNEL_COUNT; ++i)
        if (std::strcmp(kChannelNames[i], name) == 0)
            return i;
    return -1;
}

eFXAnimator::eFXAnimator(const eFXAnimator& other)
    : eReferenced(other), timer_(other.timer_), flags_(other.flags_), functionals_(other.functionals_),
      highlight_(other.highlight_)
{
}

eFXAnimator& eFXAnimator::operator=(const eFXAnimator& other)
{
    // The eReferenced base is left alone: only the animation is assigned, not what the base keeps
    // for this object.
    timer_ = other.timer_;
    flags_ = other.flags_;
    functionals_ = other.functionals_;
    highlight_ = other.highlight_;
    return *this;
}

eFXAnimator::~eFXAnimator() = default;

eFXAnimator* eFXAnimator::GetInstance() const
{
    auto* copy = new eFXAnimator(*this);
    copy->highlight_ = xColors::WHITE;
    return copy;
}

// The first functional of a channel wins, and a duplicate changes neither it nor the flags. The
// reference points into the vector, so a later addition may invalidate it.
const eFunctional& eFXAnimator::AddFunctional(const eFunctional& functional, bool warnIfPresent)
{
    // The curves write values[channel]: descriptions never give another.
    assert(functional.channel >= 0 && functional.channel < FX_CHANNEL_COUNT);
    for (const eFunctional& present : functionals_)
        if (present.channel == functional.channel) {
            if (warnIfPresent)
                xDebug::Warning(0, kPresent, "FX_channel already exist");
            return present;
        }
    if (functional.kind != eFunctional::CONST)
        flags_ = uint8_t(flags_ & ~F_CONSTANT);
    // Visibility is left out: it sets alpha only.
    if (functional.channel >= FX_LIGHT && functional.channel <= FX_BLUELIGHT)
        flags_ |= F_COLOR;
    if (functional.channel >= FX_PRESCALEX && functional.channel <= FX_SCALEY)
        flags_ |= F_SCALE;
    functionals_.push_back(functional);
    return functionals_.back();
}

const eFunctional* eFXAnimator::GetFunctional(int channel) const
{
    for (const eFunctional& present : functionals_)
        if (present.channel == channel)
            return &present;
    return nullptr;
}

// Slots of absent channels are not written, so the caller must go by the mask.
uint32_t eFXAnimator::GetChannelValues(float tau, float* values) const
{
    uint32_t mask = 0;
    for (const eFunctional& f : functionals_) {
        float value;
        if (f.kind == eFunctional::CONST) {
            value = Draw(f.min);
        } else {
            // max is drawn before min, and pow last; another order would hand the random numbers
            // to other parameters and change the picture of a given seed.
            const float max = Draw(f.max);
            const float min = Draw(f.min);
            const float d = max - min;
            switch (f.kind) {
            case eFunctional::LINEAR:
                value = min + d * tau;
                break;
            case eFunctional::POWER: {
                // The power applies to the interpolated value: min 0, max 4, pow 2 at tau 0.5
                // gives 2, then 4. The sign is taken out first because a negative base with a
                // fractional exponent gives NaN.
                const float x = min + d * tau;
                const float p = Draw(f.pow);
                value = x >= 0 ? std::pow(x, p) : -std::pow(-x, p);
                break;
            }
            case eFunctional::NPOWER:
                // Here the power bends the phase instead, so the ends stay min and max for a
                // positive power: the same numbers give 0.25 * 4 = 1.
                value = std::pow(tau, Draw(f.pow)) * d + min;
                break;
            default:  // PEAK: min at 0 and 1, max halfway
                // With min 0 and max 4, tau 0.25 gives 4 - |2 - 4| = 2, and tau 1 gives 4 - |8 -
                // 4| = 0.
                value = max - std::fabs(min + 2 * d * tau - max);
                break;
            }
        }
        values[f.channel] = value;
        mask |= Bit(f.channel);
    }
    return mask;
}

void eFXAnimator::GetMatrix(Matrix34& m, uint32_t mask, const float* values)
{
    // The order is the meaning of the channels: each step acts on the result of those before it. A
    // preshiftx of 10, scale 2 and shiftx 5 end at 25, as only the first shift is scaled.
    m = Matrix34::ID;
    if (mask & Bit(FX_PRESCALEX))
        ScaleColumn(m, 0, values[FX_PRESCALEX]);
    if (mask & Bit(FX_PRESCALEY))
        ScaleColumn(m, 1, values[FX_PRESCALEY]);
    if (mask & Bit(FX_PRETURN))
        TurnColumns(m, values[FX_PRETURN]);
    Shift(m, mask, values, FX_PRESHIFTX);
    // The uniform scale replaces scalex and scaley; they are not multiplied together.
    if (mask & Bit(FX_SCALE)) {
        ScaleColumn(m, 0, values[FX_SCALE]);
        ScaleColumn(m, 1, values[FX_SCALE]);
    } else {
        if (mask & Bit(FX_SCALEX))
            ScaleColumn(m, 0, values[FX_SCALEX]);
        if (mask & Bit(FX_SCALEY))
            ScaleColumn(m, 1, values[FX_SCALEY]);
    }
    if (mask & Bit(FX_TURN))
        TurnColumns(m, values[FX_TURN]);
    Shift(m, mask, values, FX_SHIFTX);
}

void eFXAnimator::GetMatrix(Matrix34& matrix, eTick tick, const eTimer* timer) const
{
    const eTimer& t = timer ? *timer : timer_;
    float tau = 1;
    t.Tau(tick, tau);
    float values[FX_CHANNEL_COUNT] = {};
    GetMatrix(matrix, GetChannelValues(tau, values), values);
}

bool eFXAnimator::Update(Matrix34*& matrix, eRGBAColor& color, eTick tick, const eTimer* timer) const
{
    const eTimer& t = timer ? *timer : timer_;
    float tau = 1;
    const bool running = t.Tau(tick, tau);
    float values[FX_CHANNEL_COUNT] = {};
    const uint32_t mask = GetChannelValues(tau, values);
    color = highlight_;
    // A colour channel replaces the highlight's component rather than tinting it.
    const auto channel = [&](int c, uint8_t own) { return (mask & Bit(c)) ? values[c] : float(own); };
    if (mask & Bit(FX_LIGHT)) {
        const float light = values[FX_LIGHT];
        // Light multiplies before the cut to a byte: 200 at light 0.5 gives 100, and 255 at light
        // 2 stays 255.
        color.r = Byte(channel(FX_REDLIGHT, highlight_.r) * light);
        color.g = Byte(channel(FX_GREENLIGHT, highlight_.g) * light);
        color.b = Byte(channel(FX_BLUELIGHT, highlight_.b) * light);
    } else {
        color.r = Byte(channel(FX_REDLIGHT, highlight_.r));
        color.g = Byte(channel(FX_GREENLIGHT, highlight_.g));
        color.b = Byte(channel(FX_BLUELIGHT, highlight_.b));
    }
    if (mask & Bit(FX_VISIBILITY))
        color.a = Byte(values[FX_VISIBILITY]);
    // On entry matrix points to the caller's storage, or is null when only the colour is wanted.
    if ((mask & kMoving) && matrix)
        GetMatrix(*matrix, mask, values);
    else
        matrix = nullptr;
    return running;
}

void eFXAnimator::Highlight(const eRGBAColor& color)
{
    highlight_ = color;
    // After the store, because the hook forces the alpha of the stored colour to 255.
    OnHighlight();
}

void eFXAnimator::OnHighlight()
{
    flags_ |= F_COLOR;
    highlight_.a = 255;
}

}  // namespace xRender::xSprite
