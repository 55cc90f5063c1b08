/*
 * Applies single effects, curves and channel groups and reads back what they leave in the particle
 * or in the global channel table. Effects take their particle, phase and time from the global
 * effectContext and their step from dt, so the fixture resets these before each of its tests. The
 * channel tests need no effect: they write channels directly and pass a colour or a matrix through
 * the apply functions. A channel that was not written leaves its part of the input as it was, so
 * stale channels must be cleared first.
 */
#include "flowfx/effect.h"

#include <gtest/gtest.h>

#include <memory>

#include "flowfx/channel.h"
#include "flowfx/effect_channels.h"
#include "flowfx/effect_kinds.h"
#include "flowfx/functional.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace xParticleFlow {
namespace {

// Creates an effect by its registered name and hands it over as the concrete type, so that tests
// can set its value directly. The dynamic_cast reports a name registered for another type, or for
// none.
template <class T>
std::unique_ptr<T> Made(const char* name)
{
    std::unique_ptr<eEffectCustom> effect(eEffectCustom::IR_Create(name));
    EXPECT_NE(dynamic_cast<T*>(effect.get()), nullptr) << name;
    return std::unique_ptr<T>(static_cast<T*>(effect.release()));
}

float Value(eChannelRowIndex row) { return ChannelValue(ChannelId(row)); }

struct EffectFixture : ::testing::Test {
    void SetUp() override
    {
        ClearAppliedChannels();
        // The context is replaced before the particle is set, since the reset would drop the
        // pointer. It also removes the phase and duration that an earlier test left behind.
        effectContext = eEffectContext();
        effectContext.particle = &particle;
        dt = 0.5f;
    }
    eParticle particle;
};

TEST_F(EffectFixture, SpeedFromRestPointsStraightUpAndKeepsADirectionOtherwise)
{
    auto speed = Made<eEffect_Speed>("effect.speed");
    speed->value.centre = 3;
    speed->Apply();
    EXPECT_EQ(particle.velocity.z, 3);
    particle.velocity = Vec3(0, 4, 0);
    speed->Apply();
    // Only the length changes: (0, 4, 0) at speed 3 becomes (0, 3, 0). The upward default is for a
    // zero velocity, which has no direction to keep.
    EXPECT_FLOAT_EQ(particle.velocity.y, 3);
    EXPECT_EQ(particle.velocity.z, 0);
}

TEST_F(EffectFixture, BrightnessScalesTheSetChannelsAndWhiteForTheOthers)
{
    WriteChannel(ChannelId(chRed), 255);
    auto brightness = Made<eEffect_Brightness>("effect.brightness");
    brightness->value.centre = 0.5f;
    brightness->Apply();
    EXPECT_FLOAT_EQ(Value(chRed), 127.5f);
    // Green and blue were never written, so they count as 255 and get written as 255 * 0.5. Alpha
    // is no part of brightness and stays unset.
    EXPECT_FLOAT_EQ(Value(chGreen), 127.5f);
    EXPECT_FLOAT_EQ(Value(chBlue), 127.5f);
    EXPECT_FALSE(ChannelSet(chAlpha));
}

TEST_F(EffectFixture, FramesByPhaseAndByTime)
{
    auto frame = Made<eEffect_AutoFrame>("effect.anm_frame[auto]");
    frame->Option("reverse");
    // Reversed, the end of the duration is where the frame arrives back at the start; the expected
    // value lies just below zero, not on it.
    effectContext.duration = effectContext.t = 2;
    frame->Interpolate(nullptr);
    EXPECT_FLOAT_EQ(Value(chFrame), -1e-5f);
    frame->Apply();
    EXPECT_EQ(Value(chFrame), -1e38f);
    auto byPhase = Made<eEffect_Frame>("effect.anm_frame");
    effectContext.tau = 0.25f;
    byPhase->Interpolate(nullptr);
    EXPECT_EQ(Value(chFrame), 0.25f);
    xTest::eThrowingHandlerGuard guard;
    EXPECT_THROW(byPhase->Option("sideways"), xTest::eErrorThrown);
}

TEST_F(EffectFixture, MovesAddTheirVectorByDt)
{
    auto move = Made<eEffect_Move>("effect.move");
    xTest::eTextReader r("global_cs {z 2} {x 4}");
    move->Load(r.reader);
    move->Apply();
    // With dt at 0.5 the vector (4, 0, 2) moves the particle by (2, 0, 1), and the acceleration of
    // -10 changes the velocity by -5.
    EXPECT_EQ(particle.position.x, 2);
    EXPECT_EQ(particle.position.z, 1);
    auto acc = Made<eEffect_AccelerationZ>("effect.acc_z");
    acc->value.centre = -10;
    acc->Apply();
    EXPECT_EQ(particle.velocity.z, -5);
}

TEST(EffectCurves, PeakSqrAndPowerMeetTheirEnds)
{
    eRandomSource source;
    eInterpolation peak;
    peak.mode = eCurvePeak;
    EXPECT_EQ(Interpolation(peak, 0, 1, 0, source), 0);
    EXPECT_EQ(Interpolation(peak, 0, 1, 0.5f, source), 1);
    EXPECT_EQ(Interpolation(peak, 0, 1, 1, source), 0);
    eInterpolation sqr;
    sqr.mode = eCurveSqr;
    // Power 2 is held against the built-in square curve instead of a written number. Power 0 is 1
    // at any phase, so even at 0.01 the result is already the target, 3.
    const struct {
        const char* text;
        float t;
        float expected;
    } cases[] = {{"power 2", 0.3f, Interpolation(sqr, 1, 3, 0.3f, source)}, {"power 0", 0.01f, 3}, {"PEAK", 0.5f, 3}};
    for (const auto& c : cases) {
        xTest::eTextReader r(c.text);
        const eInterpolation curve = ReadInterpolation(r.reader);
        EXPECT_FLOAT_EQ(Interpolation(curve, 1, 3, c.t, source), c.expected) << c.text;
    }
    // The source counts its draws: none of these curves may use up a random number.
    EXPECT_EQ(source.count, 0u);
    xTest::eThrowingHandlerGuard guard;
    const string text = xTest::ErrorTextOf([] {
        xTest::eTextReader r("Power 2");
        ReadInterpolation(r.reader);
    });
    // The line end is part of the comparison: if the message had none, find would give npos, npos
    // + 1 wraps to 0 and the text compared would be empty.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Power: Unknown functional (functional, 28)\n");
}

TEST(EffectChannels, ColourBytesSaturate)
{
    const struct {
        eChannelRowIndex row;
        float value;
        eRGBAColor expected;
    } cases[] = {
        {chAlpha, 300, {10, 20, 30, 255}}, {chAlpha, 44.9f, {10, 20, 30, 44}}, {chRed, -3, {0, 20, 30, 40}},
        {chGreen, 255.5f, {10, 255, 30, 40}}, {chBlue, 0, {10, 20, 0, 40}},
    };
    // The fraction is cut off, not rounded (44.9 gives 44), and values outside 0..255 are clamped.
    // Blue written as 0 replaces the 30, because being set is what counts, not being nonzero.
    for (const auto& c : cases) {
        ClearAppliedChannels();
        WriteChannel(ChannelId(c.row), c.value);
        EXPECT_EQ(ApplyColorChannels({10, 20, 30, 40}), c.expected) << c.row << " " << c.value;
    }
    ClearAppliedChannels();
    EXPECT_EQ(ApplyColorChannels(xColors::WHITE), xColors::WHITE);
}

TEST(EffectChannels, TransformsApplyThePreGroupFirst)
{
    ClearAppliedChannels();
    WriteChannel(ChannelId(chShiftZ), 2);
    Matrix34 m = ApplyTransformChannels(Matrix34::ID);
    EXPECT_EQ(m.Position().z, 2);
    EXPECT_EQ(m.AxisX().x, 1);
    // Shifted first, then scaled: the pre group's shift is scaled too.
    ClearAppliedChannels();
    WriteChannel(ChannelId(chPreshiftX), 1);
    WriteChannel(ChannelId(chScaleX), 3);
    WriteChannel(ChannelId(chPrescaleZ), 2);
    WriteChannel(ChannelId(chRotateZ), 1.5707964f);
    m = ApplyTransformChannels(Matrix34::ID);
    // The shift of 1 along X is scaled to 3 and then turned a quarter about Z onto Y. Scaling
    // after the turn would leave it at 1. The order of the WriteChannel calls above plays no part.
    EXPECT_NEAR(m.Position().y, 3, 1e-5f);
    EXPECT_NEAR(m.Position().x, 0, 1e-5f);
    EXPECT_EQ(m.AxisZ().z, 2);
    EXPECT_NEAR(m.AxisX().y, 3, 1e-5f);
}

}  // namespace
}  // namespace xParticleFlow
