// "animate" on a particle: channels interpolated by the phase of the stage
// clock, looping and random phases, the records kept by pass, the end list
// once the duration is over, and the refused durations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "flowfx/channel.h"
#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "flowfx/operator_animate.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_move_operator.h"

namespace xParticleFlow {
namespace {

struct Animate : ::testing::Test {
    Animate() { particle.stageTime = 1000; }
    // The flow's common block; its paint (or quant) list's only operator.
    eFLOWFX_Animate& Loaded(const string& item, bool paint = true)
    {
        if (flow)
            kept.push_back(std::move(flow));
        flow = std::make_unique<eFlow>();
        particle.flow = flow.get();
        loading.flow = flow.get();
        xTest::eTextReader r("{common " + item + "}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
        eOperators& list = paint ? flow->Common().paint : flow->Common().quant;
        EXPECT_EQ(list.Items().size(), 1u) << item;
        return static_cast<eFLOWFX_Animate&>(*list.Items().back());
    }
    // The channel after a run at the stage age in milliseconds, with the
    // particle's seeds in its sources.
    float Alpha(eFLOWFX_Animate& op, uint32_t age)
    {
        now = particle.stageTime + age;
        for (const int number : {1, 2, 3})
            Source(eSourceNumber(number)).Seed(particle.quantSeed + uint32_t(number));
        ClearAppliedChannels();
        op.Process(particle);
        return ChannelValue(ChannelId(chAlpha));
    }

    // The flow of the last load, and those before (their operators stay).
    std::unique_ptr<eFlow> flow;
    std::vector<std::unique_ptr<eFlow>> kept;
    eParticle particle;
};

TEST_F(Animate, AChannelMovesFromItsStartAndLoopsOverTheDuration)
{
    // No "from": the channel's start, 255, to 0.
    eFLOWFX_Animate& fade = Loaded("{\"animate\" 2 {\"effect.alpha\" {to 0}}}");
    EXPECT_FLOAT_EQ(Alpha(fade, 1000), 127.5f);
    EXPECT_TRUE(AppliedChannels() & (1u << ChannelId(chAlpha)));
    EXPECT_FLOAT_EQ(Alpha(fade, 9000), 0);
    // Looping over 2 s, at 5 s of age the phase is 0.5; "from" given.
    eFLOWFX_Animate& loop = Loaded("{\"animate\" 2 {loop 1} {\"effect.alpha\" {from 0.2} {to 0.6}}}");
    EXPECT_FLOAT_EQ(Alpha(loop, 5000), 0.4f * 255);
    // A mode other than linear: "peak" is at its target halfway.
    eFLOWFX_Animate& peak = Loaded("{\"animate\" 2 {\"effect.alpha\" {from 0} {to 1} {peak}}}");
    EXPECT_FLOAT_EQ(Alpha(peak, 1000), 255);
}

TEST_F(Animate, RandomPhasesDifferBetweenParticlesAndHoldForEach)
{
    eFLOWFX_Animate& op = Loaded("{\"animate\" 10 {async 1} {\"effect.alpha\" {from 0} {to 1}}}");
    particle.quantSeed = 1;
    const float first = Alpha(op, 0);
    EXPECT_FLOAT_EQ(Alpha(op, 0), first);
    // A tenth of a second later: 2.55 more of 255 over ten seconds.
    EXPECT_NEAR(Alpha(op, 100), first + 2.55f, 1e-3f);
    particle.quantSeed = 5000;
    EXPECT_GT(std::fabs(Alpha(op, 0) - first), 1.0f);
}

TEST_F(Animate, EachPassKeepsTheRecordsThatActInIt)
{
    const string item = "{\"animate\" 1 {\"effect.color\" {to 0xFF8000}} {\"effect.move\" {to {z 3}}}}";
    eFLOWFX_Animate& paint = Loaded(item, true);
    ASSERT_EQ(paint.records.size(), 1u);
    EXPECT_STREQ(paint.records[0]->to.effect->IR_Id(), "effect.color");
    eFLOWFX_Animate& quant = *static_cast<eFLOWFX_Animate*>(flow->Common().quant.Items().back().get());
    ASSERT_EQ(quant.records.size(), 1u);
    EXPECT_STREQ(quant.records[0]->to.effect->IR_Id(), "effect.move");
    // Nothing of a pass: not in its list.
    Loaded("{\"animate\" 1 {\"effect.alpha\" {to 0}}}");
    EXPECT_TRUE(flow->Common().quant.Items().empty());
}

TEST_F(Animate, TheEndListRunsInEveryFrameOnceTheDurationIsOver)
{
    eFLOWFX_Animate& op = Loaded("{\"animate\" 1.5 {on_end {\"test_flow.move\"}}}", false);
    particle.velocity = Vec3(0, 0, 0);
    Alpha(op, 1499);
    EXPECT_EQ(particle.velocity.x, 0);
    Alpha(op, 1500);
    Alpha(op, 4000);
    EXPECT_EQ(particle.velocity.x, 2);
    // Looping, it never ends.
    eFLOWFX_Animate& loop = Loaded("{\"animate\" 1.5 {loop 1} {on_end {\"test_flow.move\"}}}", false);
    Alpha(loop, 1500);
    Alpha(loop, 4000);
    EXPECT_EQ(particle.velocity.x, 2);
}

TEST_F(Animate, ADurationThatCanComeNearZeroIsRefused)
{
    xTest::eThrowingHandlerGuard guard;
    for (const char* duration : {"0", "1 1", "\"0 2\""}) {
        const string text = xTest::ErrorTextOf([&] {
            Loaded(string("{\"animate\" ") + duration + " {\"effect.alpha\" {to 0}}}");
        });
        EXPECT_EQ(text.substr(0, text.find('\n')), "animate: Invalid duration (operator_animate, 77)") << duration;
    }
}

}  // namespace
}  // namespace xParticleFlow
