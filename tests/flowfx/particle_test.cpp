/*
 * Checks the random seeds a particle draws, the copying of its small fields, and the channel table
 * with its bits for written channels. Two cases change state that outlives them: the seed case
 * restarts the shared generator and puts the saved copy back, and the write case clears the
 * applied bits before and after its writes. The other cases use local objects or only read tables.
 */
#include "flowfx/particle.h"

#include <gtest/gtest.h>

#include "flowfx/channel.h"
#include "flowfx/random.h"

namespace xParticleFlow {
namespace {

TEST(ParticleSeeds, ANewParticleDrawsSharedThenPaintThenQuant)
{
    eRandomSource& seeds = SeedGenerator();
    const eRandomSource saved = seeds;
    // A default-constructed source starts from the first draw, so a second fresh source can replay
    // the three draws below. Their order matters: swapping two seeds in DrawSeeds would break the
    // comparison.
    seeds = eRandomSource();
    eParticle particle;
    DrawSeeds(particle);
    EXPECT_EQ(seeds.count, 3u);
    EXPECT_EQ(particle.sharedSeed, 0x2AA01Du);
    eRandomSource again;
    EXPECT_EQ(again.Draw(), particle.sharedSeed);
    EXPECT_EQ(again.Draw(), particle.paintSeed);
    EXPECT_EQ(again.Draw(), particle.quantSeed);
    EXPECT_LT(particle.quantSeed, 1u << 24);
    seeds = saved;
}

TEST(ParticleSeeds, ASpreadOfZeroDrawsNothingAndOthersStayInsideTheSpread)
{
    eRandomSource source;
    // A spread of zero returns the centre exactly and leaves count at 0, so it doesn't shift the
    // draws that follow.
    EXPECT_EQ(source.Uniform(7.5f, 0), 7.5f);
    EXPECT_EQ(source.count, 0u);
    for (int i = 0; i < 1000; ++i) {
        const float value = source.Uniform(10, 2);
        EXPECT_GT(value, 8.0f);
        EXPECT_LT(value, 12.0f);
    }
    EXPECT_EQ(source.count, 1000u);
}

TEST(ParticleSeeds, SourcesAreNumberedOneToThree)
{
    EXPECT_NE(&Source(eParticleSource), &Source(eGeneralSource));
    EXPECT_NE(&Source(eGeneralSource), &Source(eSharedSource));
    EXPECT_NE(&Source(eSharedSource), &SeedGenerator());
}

TEST(ParticleRecord, ACopyKeepsEveryNarrowField)
{
    eParticle a;
    a.flags.Flag(3, true);
    a.fogOwner = 0xBEEF;
    a.tags = 0x81;
    a.opacity = 200;
    a.stage = 254;
    a.EnterStage(254);
    a.fogTest = 1;
    a.local = 1;
    const eParticle b = a;
    EXPECT_TRUE(b.flags.Flag(3));
    EXPECT_EQ(b.fogOwner, 0xBEEF);
    EXPECT_EQ(b.tags, 0x81);
    EXPECT_EQ(b.opacity, 200);
    EXPECT_EQ(b.stage, 254);
    // With dead at 0 the other four must add up to 4. fogTest and local give two, so EnterStage
    // must have set both pending and stageEntered.
    EXPECT_EQ(int(b.pending) + int(b.stageEntered) + int(b.dead) + int(b.fogTest) + int(b.local), 4);
    EXPECT_EQ(b.dead, 0);
}

TEST(Channels, IdsFollowTheTableAndGroupsCoverTheirChannels)
{
    EXPECT_EQ(eChannel::Find("effect.alpha").GetId(), 0u);
    EXPECT_EQ(eChannel::Find("effect.frame").GetId(), 22u);
    const eChannelInfo& rotate = ChannelInfo(uint32_t(eChannel::Find("effect.rotate_y").GetId()));
    EXPECT_FLOAT_EQ(rotate.value, 6.2831855f);
    EXPECT_FLOAT_EQ(rotate.unit, 0.017453292f);
    EXPECT_EQ(ChannelInfo(0).unit, 255);
    const eChannelGroups& groups = ChannelGroups();
    EXPECT_EQ(groups.colour, 0xFu);
    // The two masks alternate in runs of three bits: 4-6, 10-12 and 16-18 here, 7-9, 13-15 and
    // 19-21 in the next. Bits 0-3 are colour and bit 22 is the frame channel, so neither overlaps
    // them.
    EXPECT_EQ(groups.preTransform, 0x71C70u);
    EXPECT_EQ(groups.transform, 0x38E380u);
    EXPECT_EQ(groups.anyTransform, groups.preTransform | groups.transform);
    EXPECT_EQ(groups.anyTransform & (groups.colour | (1u << 22)), 0u);
}

TEST(Channels, AWriteSetsTheValueAndItsBit)
{
    ClearAppliedChannels();
    WriteChannel(5, 2.5f);
    WriteChannel(0, 128);
    // Channels 5 and 0 give 0x20 | 0x01 = 0x21; the mask gathers bits over several writes until it
    // is cleared.
    EXPECT_EQ(AppliedChannels(), 0x21u);
    EXPECT_EQ(ChannelValue(5), 2.5f);
    ClearAppliedChannels();
    EXPECT_EQ(AppliedChannels(), 0u);
}

}  // namespace
}  // namespace xParticleFlow
