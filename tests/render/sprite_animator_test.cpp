// The FX animator: functionals read from descriptions, their curves, the
// colour and the transform they give, and the entries it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "io/sdl_iterator.h"
#include "base/set.h"
#include "render/sprite/sprite_animator.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender::xSprite;

// An animator read from the entries of a block.
struct eRead {
    // Wraps the entries in one block keyed fx, so the reader meets a single description. The
    // animator is already built when the body runs; Load then fills it from the reader, standing
    // at that key.
    explicit eRead(const string& entries) : text("{fx " + entries + "}")
    {
        for (auto it = text.reader.begin(); it != text.reader.end(); ++it)
            if (it.IsKey("fx"))
                animator.Load(text.reader);
    }
    xTest::eTextReader text;
    eFXAnimator animator;
};

// The colour at a phase of a one-second timer.
eRGBAColor ColorAt(const eFXAnimator& animator, float tau)
{
    eTimer timer;
    timer.Setup(0, 1, 0);
    // The clock is static and counts whole milliseconds: a tau of 0.25 becomes tick 250 of the
    // 1000. It keeps this value after the call, so each call sets it anew.
    eTimer::currentTime = eTick{int32_t(tau * 1000)};
    Matrix34 m;
    Matrix34* moved = &m;
    eRGBAColor color;
    // Update takes the matrix pointer by reference and may null it, hence the separate variable
    // instead of the address of m.
    animator.Update(moved, color, eTick{0}, &timer);
    return color;
}

TEST(FXAnimator, ConstantLightScalesTheHighlightAndColourChannelsReplaceIt)
{
    xTest::eThrowingHandlerGuard guard;
    // Half of 255 is 127.5 and the fraction is dropped, giving 127. Alpha stays at 255 because
    // light does not touch it.
    const eRead light("{light 0.5}");
    EXPECT_TRUE(light.animator.Constant());
    EXPECT_TRUE(light.animator.HasColorFunctional());
    EXPECT_EQ(ColorAt(light.animator, 0), eRGBAColor(127, 127, 127, 255));
    const eRead red("{redlight 1} {visibility 0.5}");
    EXPECT_EQ(ColorAt(red.animator, 0), eRGBAColor(255, 255, 255, 127));
    // Light multiplies what the colour channels give: red is 0.5 * 0.5 * 255 = 63.75, kept as 63.
    // Green and blue have no entry, count as 1 and end at 127.
    const eRead both("{redlight 0.5} {light 0.5}");
    EXPECT_EQ(ColorAt(both.animator, 0), eRGBAColor(63, 127, 127, 255));
    // Visibility alone is not a colour functional.
    EXPECT_FALSE(eRead("{visibility 0.5}").animator.HasColorFunctional());
}

// Each case holds one entry, the phase and the value expected there. Linear gives 1 + 0.25 * (3 -
// 1) = 1.5, and npower raises the phase before mixing: 1 + 0.5 * 0.5 = 1.25. Power mixes first and
// raises the result with its sign kept: -1 + 0.25 * 2 = -0.5, which becomes -0.25. Peak is at min
// at both ends and at max halfway.
TEST(FXAnimator, CurvesOfEachKindAcrossThePhase)
{
    xTest::eThrowingHandlerGuard guard;
    const struct {
        const char* entry;
        float tau;
        float value;
    } cases[] = {
        {"{scale {linear {min 1} {max 3}}}", 0.25f, 1.5f},
        {"{scale {peak {min 0} {max 1}}}", 0.5f, 1},
        {"{scale {peak {min 0} {max 1}}}", 0, 0},
        {"{scale {peak {min 0} {max 1}}}", 1, 0},
        {"{scale {npower {min 1} {max 2} {pow 2}}}", 0.5f, 1.25f},
        {"{scale {power {min -1} {max 1} {pow 2}}}", 0.25f, -0.25f},
        {"{scale {const {value 4}}}", 0.7f, 4},
        {"{shiftx 2}", 0.3f, 2},
    };
    for (const auto& c : cases) {
        const eRead read(c.entry);
        float values[FX_CHANNEL_COUNT] = {};
        // Values are stored by channel number, and the mask has one bit set for each channel that
        // was given.
        const uint32_t mask = read.animator.GetChannelValues(c.tau, values);
        // Asserted, not just expected, because the next line indexes the first functional.
        ASSERT_EQ(read.animator.Functionals().size(), 1u) << c.entry;
        const int channel = read.animator.Functionals()[0].channel;
        EXPECT_EQ(mask, 1u << channel) << c.entry;
        EXPECT_NEAR(values[channel], c.value, 1e-5f) << c.entry;
    }
    EXPECT_FALSE(eRead("{scale {linear {min 1} {max 3}}}").animator.Constant());
    EXPECT_TRUE(eRead("{scale {linear {min 1} {max 3}}}").animator.HasScaleFunctional());
}

TEST(FXAnimator, TurnsAreDegreesAndScaleWinsOverScaleX)
{
    xTest::eThrowingHandlerGuard guard;
    const eRead turn("{turn 90}");
    Matrix34 m;
    // The entries here are constants, so no timer is needed to give a phase.
    turn.animator.GetMatrix(m, eTick{0}, nullptr);
    EXPECT_NEAR(m.AxisX().x, 0, 1e-6f);
    EXPECT_NEAR(m.AxisX().y, 1, 1e-6f);
    EXPECT_NEAR(m.AxisY().x, -1, 1e-6f);
    // The scalex entry comes later and still loses: the x axis has length 2, not 3 or 6.
    const eRead scales("{scale 2} {scalex 3} {shifty 5}");
    scales.animator.GetMatrix(m, eTick{0}, nullptr);
    EXPECT_FLOAT_EQ(m.AxisX().x, 2);
    EXPECT_FLOAT_EQ(m.AxisY().y, 2);
    EXPECT_FLOAT_EQ(m.Position().y, 5);
    // A preshift is scaled and turned by what follows, a shift is not.
    const eRead order("{preshiftx 1} {scale 2} {turn 90} {shiftx 1}");
    // The preshift (1, 0) is scaled to (2, 0) and turned to (0, 2); the shift then adds 1 to x,
    // giving (1, 2). The matrix is reused, and the earlier shift of 5 does not carry over.
    order.animator.GetMatrix(m, eTick{0}, nullptr);
    EXPECT_NEAR(m.Position().x, 1, 1e-5f);
    EXPECT_NEAR(m.Position().y, 2, 1e-5f);
    // Colour alone moves nothing: the transform is dropped.
    const eRead light("{light 0.5}");
    Matrix34* moved = &m;
    eRGBAColor color;
    light.animator.Update(moved, color, eTick{0}, nullptr);
    EXPECT_EQ(moved, nullptr);
}

TEST(FXAnimator, ASecondEntryOfAChannelKeepsTheFirstAndWarns)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    const eRead read("{scale 2} {scale 3}");
    ASSERT_EQ(read.animator.Functionals().size(), 1u);
    // A constant keeps its value as the centre of min, so 2 shows that the first entry survived.
    EXPECT_FLOAT_EQ(read.animator.Functionals()[0].min.centre, 2);
    EXPECT_NE(capture.Text().find("FX_channel already exist"), string::npos) << capture.Text();
}

TEST(FXAnimator, HighlightAfterColourChannelsIsIgnoredWithAWarning)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    // The order matters: a highlight is refused once a colour channel has been read, and the
    // animator stays white.
    const eRead read("{greenlight 0.5} {highlight 0x00FF0000}");
    EXPECT_EQ(read.animator.Highlight(), xColors::WHITE);
    EXPECT_NE(capture.Text().find("Color FX_channels already exists"), string::npos) << capture.Text();
    const eRead plain("{highlight 0x00FF0000}");
    EXPECT_EQ(plain.animator.Highlight(), eRGBAColor(255, 0, 0, 255));  // alpha made full
    EXPECT_TRUE(plain.animator.HasColorFunctional());
    // An instance starts white again.
    eFXAnimator* copy = plain.animator.GetInstance();
    EXPECT_EQ(copy->Highlight(), xColors::WHITE);
    // The instance arrives with a count of zero, and the test disposes of it through
    // ReleaseReference.
    EXPECT_EQ(copy->ReferenceCount(), 0);
    ReleaseReference(copy);
}

TEST(FXAnimator, BadEntriesAreRefusedOrReported)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eConsoleCapture capture;
    // An unknown channel is left out with its value or block, whatever
    // follows it is read.
    const eRead unknown("{wobble 1} {wobble {linear {min 1} {max 2}}} {scale 2}");
    ASSERT_EQ(unknown.animator.Functionals().size(), 1u);
    EXPECT_EQ(unknown.animator.Functionals()[0].channel, FX_SCALE);
    EXPECT_NE(capture.Text().find(" (1): Invalid channel"), string::npos) << capture.Text();
    const eRead read("{scale {wavy {min 1} {max 2}}}");
    EXPECT_NE(capture.Text().find("Unknown functional - wavy"), string::npos) << capture.Text();
    // Unlike an unknown channel, an unknown curve does not drop the entry: the scale channel
    // stays, as a constant.
    ASSERT_EQ(read.animator.Functionals().size(), 1u);
    EXPECT_EQ(read.animator.Functionals()[0].kind, eFunctional::CONST);
}

TEST(FXAnimator, TheDebugSettingChecksFunctionals)
{
    xTest::eThrowingHandlerGuard guard;
    // Search returns an untyped setting; asking for bool by type id is what makes the cast valid.
    auto* check = static_cast<xSet::eSet<bool>*>(xSet::Search("dbg_sprite", &typeid(bool)));
    ASSERT_NE(check, nullptr);
    *check = true;
    xTest::eConsoleCapture capture;
    // The checks run while the entries load, so the setting is on only around this line and is
    // cleared before the expectations. Four entries give five warnings: the power of 1 draws two,
    // turn 0 and light 1 equal their defaults, and scalex runs from 2 to 2.
    eRead("{scale {power {min 0} {max 1} {pow 1}}} {turn 0} {light 1} {scalex {linear {min 2} {max 2}}}");
    *check = false;
    const string text = capture.Text();
    for (const char* warning :
         {"Invalid functional power (use npower instead)",
          "Sprite : invalid functional (scale) with power 1, use linear instead",
          "Sprite : invalid constant functional (turn) with default value 0",
          "Sprite : invalid constant functional (light) with default value 1",
          "Sprite : same ranges for min & max values (scalex), use constant instead"})
        EXPECT_NE(text.find(warning), string::npos) << warning << "\n" << text;
}

}  // namespace
