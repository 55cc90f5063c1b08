/*
 * Drives the scene's thunder on a quant clock moved by hand and checks when it strikes, how long
 * it flashes and that the light comes back. Apply hands over a parameter whose interval is a mean
 * and a spread in seconds. Run then moves the clock in 20 ms steps, calls Quant and gathers the
 * strikes. Apply must come first, as the first strike is counted from the clock at that moment.
 */
#include "scene/env/env_thunder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "env_support.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/light/light.h"
#include "scene/env/env_parameter_sky.h"
#include "scene/env/internal/env_random.h"

namespace {

using namespace xScene::xEnvironment;

// The quant clock and the current generator, seeded, for the test; both
// given back afterwards.
class ThunderTest : public xTest::eEnvironmentFixture {
protected:
    // The initialiser list saves clock and generator before the body replaces them. Clock and
    // light are set after Start, so nothing done while the scene is made can shift the values the
    // tests count from.
    ThunderTest() : savedTime(eQuantImpl::current), savedGenerator(xRnd::randomizer)
    {
        generator.state = 0x2468ACE1;
        xRnd::randomizer = &generator;
        Start();
        eQuantImpl::current = 1000;
        xRender::xLight::Ambient(ambient);
        xRender::xLight::Diffuse(diffuse);
    }
    ~ThunderTest() override
    {
        // The global must stop pointing at generator before that member is destroyed.
        xRnd::randomizer = savedGenerator;
        eQuantImpl::current = savedTime;
    }

    static void Apply(const Vec2& interval, const char* sound, bool enable = true)
    {
        eParameterThunder parameter;
        parameter.enable = enable;
        parameter.interval = interval;
        parameter.color = flash;
        parameter.sound = sound;
        parameter.Apply();
    }

    struct eStrike {
        uint32_t at;
        uint32_t flashEnd;
    };

    // Quants of 20 ms up to the time; every strike with the end of its
    // flash, and the light checked on the way.
    std::vector<eStrike> Run(uint32_t until)
    {
        std::vector<eStrike> strikes;
        eThunder& thunder = *eThunder::SE_Find();
        while (eQuantImpl::current < until) {
            eQuantImpl::current += 20;
            // A strike shows itself by a new NextStrike time, so the value before Quant is kept
            // for comparison.
            const uint32_t next = thunder.NextStrike();
            thunder.Quant();
            if (thunder.NextStrike() != next)
                strikes.push_back({eQuantImpl::current, thunder.FlashEnd()});
            const bool lit = xRender::xLight::Ambient() == flash;
            // This holds in one direction only: a flash may have moments without the flash colour,
            // but the colour must not appear outside a flash.
            EXPECT_EQ(thunder.Flashing() || !lit, true) << eQuantImpl::current;
            EXPECT_EQ(IsLightning(), thunder.Flashing());
            if (!lit) {
                EXPECT_EQ(xRender::xLight::Ambient(), ambient);
                EXPECT_EQ(xRender::xLight::Diffuse(), diffuse);
            } else {
                EXPECT_EQ(xRender::xLight::Diffuse(), xColors::WHITE);
            }
        }
        return strikes;
    }

    static constexpr eRGBAColor ambient{40, 50, 60, 255};
    static constexpr eRGBAColor diffuse{90, 100, 110, 255};
    static constexpr eRGBAColor flash{104, 108, 115, 255};

    uint32_t savedTime;
    xRnd::eRandomizer* savedGenerator;
    xRnd::eRandomizer generator;
};

TEST_F(ThunderTest, WithoutSpreadItStrikesExactlyEveryIntervalOfQuantTime)
{
    Apply(Vec2(10, 0), "sfx/thunder");
    EXPECT_EQ(eThunder::SE_Find()->NextStrike(), 11000u);
    const std::vector<eStrike> strikes = Run(52000);
    // From 1000 ms the strikes fall at 11000, 21000, 31000, 41000 and 51000; the next, at 61000,
    // is past the end of the run.
    ASSERT_EQ(strikes.size(), 5u);
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_EQ(strikes[i].at, 11000u + 10000u * i);
}

TEST_F(ThunderTest, WithSpreadTheGapsLieWithinTheSpreadAndFollowTheSeed)
{
    // The draw is made from a copy, so the generator that Apply uses still stands at the seed. A
    // draw of 8388608 gives a u just above 0, and a u of 0.5 would put the first strike at 1000 +
    // 12500 ms.
    xRnd::eRandomizer first = generator;
    const float u = (float(first.Next()) - 8388608.0f + 0.5f) * 0x1p-23f;
    Apply(Vec2(10, 5), "sfx/thunder");
    EXPECT_EQ(eThunder::SE_Find()->NextStrike(), 1000u + uint32_t((10 + 5 * u) * 1000.0f));
    const std::vector<eStrike> strikes = Run(200000);
    ASSERT_GE(strikes.size(), 12u);
    uint32_t previous = 1000;
    for (const eStrike& strike : strikes) {
        EXPECT_GE(strike.at - previous, 5000u);
        // A strike is noticed at a 20 ms step, so the longest gap of 15000 ms may read up to 20
        // more.
        EXPECT_LE(strike.at - previous, 15020u);
        previous = strike.at;
    }

    // The same seed gives the same strikes.
    generator.state = 0x2468ACE1;
    eQuantImpl::current = 1000;
    Apply(Vec2(10, 5), "sfx/thunder");
    const std::vector<eStrike> again = Run(200000);
    ASSERT_EQ(again.size(), strikes.size());
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_EQ(again[i].at, strikes[i].at);
}

TEST_F(ThunderTest, AFlashLastsFromNineTenthsToOneAndFourTenthsSecondsAndGivesTheLightBack)
{
    Apply(Vec2(3, 1), "sfx/thunder");
    const std::vector<eStrike> strikes = Run(120000);
    ASSERT_GE(strikes.size(), 20u);
    for (const eStrike& strike : strikes) {
        EXPECT_GE(strike.flashEnd - strike.at, 900u);
        EXPECT_LT(strike.flashEnd - strike.at, 1400u);
    }
    // Two seconds outlast the longest flash, but this Quant may itself start a strike, and Reset
    // then ends it.
    eQuantImpl::current += 2000;
    eThunder::SE_Find()->Quant();
    if (eThunder::SE_Find()->Flashing())
        eThunder::SE_Find()->Reset();
    EXPECT_EQ(xRender::xLight::Ambient(), ambient);
    EXPECT_EQ(xRender::xLight::Diffuse(), diffuse);
}

TEST_F(ThunderTest, ResettingDuringAFlashGivesTheLightBack)
{
    Apply(Vec2(1, 0), "sfx/thunder");
    // One second after 1000 ms is 2000, so a single Quant at that time has to strike.
    eQuantImpl::current = 2000;
    eThunder::SE_Find()->Quant();
    ASSERT_TRUE(IsLightning());
    EXPECT_EQ(xRender::xLight::Ambient(), flash);
    Apply(Vec2(1, 0), "sfx/thunder", false);
    EXPECT_FALSE(IsLightning());
    EXPECT_EQ(eThunder::SE_Find()->NextStrike(), 0u);
    EXPECT_EQ(xRender::xLight::Ambient(), ambient);
    EXPECT_EQ(xRender::xLight::Diffuse(), diffuse);
    // Disabled, there is nothing to strike with.
    EXPECT_TRUE(Run(30000).empty());
}

TEST_F(ThunderTest, WithoutASoundThereAreNoStrikes)
{
    Apply(Vec2(2, 0), "");
    EXPECT_TRUE(Run(30000).empty());
    EXPECT_FALSE(IsLightning());
}

TEST(ThunderTime, DelaysBecomeQuantTimesWithoutGoingBackOrWrapping)
{
    // The delay is cut to whole milliseconds: 1.5 ms after 1000 is 1001. Negative and NaN delays
    // leave the time alone, and 4294960000 + 10000 would pass 4294967295, so the result stays at
    // that maximum.
    const struct {
        uint32_t now;
        float seconds;
        uint32_t later;
    } cases[] = {
        {1000, 10, 11000},
        {1000, 1.5f, 2500},
        {1000, 0.0015f, 1001},
        {1000, 0, 1000},
        {1000, -5, 1000},
        {1000, std::numeric_limits<float>::quiet_NaN(), 1000},
        {1000, 1e30f, std::numeric_limits<uint32_t>::max()},
        {4294960000u, 10, std::numeric_limits<uint32_t>::max()},
    };
    for (const auto& test : cases)
        EXPECT_EQ(xInternal::Later(test.now, test.seconds), test.later) << test.now << " " << test.seconds;
}

TEST(Thunder, OutsideASceneNothingIsLightning) { EXPECT_FALSE(IsLightning()); }

}  // namespace
