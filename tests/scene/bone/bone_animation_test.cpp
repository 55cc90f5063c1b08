// Animation flags, their names, event ids, and what an animation system
// records.
#include <gtest/gtest.h>

#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xBone;

namespace {

// Pins flag words, flag names and event ids as plain values, with no skeleton or scene. The tests
// share eAnimationFlagId::counter, from which new flag bits are drawn: a test that disturbs it
// saves it first and restores it at its end. The text form of a flag set is checked both written
// and read.
TEST(AnimationFlags, TheSystemsFlagsHaveTheirIdsInOrder)
{
    // The bits are fixed numbers with gaps, so a flag moved to a new bit fails its row even when
    // the order is kept: "loop" on bit 6 has to give 1 << 6 = 64.
    const struct {
        const eAnimationFlag* flag;
        const char* name;
        uint32_t bit;
        bool operation;
    } cases[] = {
        {&ANM_START, "start", 0, true},      {&ANM_WIND, "wind", 2, true},     {&ANM_STOP, "stop", 3, true},
        {&ANM_LOOP, "loop", 6, false},       {&ANM_END, "end", 8, false},      {&ANM_NO_MESH, "fake", 9, false},
        {&ANM_NO_INSTANCE, "no_instance", 13, false}, {&ANM_APPLY, "apply", 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.flag->word & eAnimationFlags::kFlagBits, 1u << c.bit);
        EXPECT_EQ(c.flag->Operation(), c.operation);
        EXPECT_STREQ(c.flag->Name(), c.name);
        EXPECT_EQ(eAnimationFlag::Find(c.name), c.flag);
    }
    EXPECT_EQ(eAnimationFlag::Find("Start"), nullptr);
    EXPECT_EQ(eAnimationFlag::Find(nullptr), nullptr);
    const eAnimationFlags both = ANM_START | ANM_LOOP;
    EXPECT_TRUE(both.Has(ANM_LOOP));
    EXPECT_TRUE(both.Any(ANM_START));
    // The set holds bits 0 and 6, 0x41; ANM_END is bit 8, 0x100, and shares none with it.
    EXPECT_FALSE(both.Any(ANM_END));
}

TEST(AnimationFlags, AFlagIdFromANumberKeepsItsLow31Bits)
{
    // The top bit is dropped: 0x80000003 & 0x7FFFFFFF leaves 3.
    const struct {
        uint32_t value;
        uint32_t word;
    } cases[] = {{0, 0}, {5, 5}, {0x80000003u, 3}, {0x7FFFFFFFu, 0x7FFFFFFFu}};
    for (const auto& c : cases)
        EXPECT_EQ(eAnimationFlagId(c.value).word, c.word) << c.value;
    EXPECT_EQ(eAnimationFlagId().word, 0u);
}

TEST(AnimationFlags, NewIdsRunOutAfter31)
{
    const uint32_t saved = eAnimationFlagId::counter;
    // One bit is left: the next new id takes 1 << 30 and the one after it fails.
    eAnimationFlagId::counter = 30;
    EXPECT_EQ(eAnimationFlagId(0xFFFFFFFFu).word, 1u << 30);
    EXPECT_EQ(xTest::ErrorTextOf([] { eAnimationFlagId id(0xFFFFFFFFu); }),
              "Can't allocate bone animation flag, all Ids used (bone_ani_types, 24)\n");
    eAnimationFlagId::counter = saved;
}

TEST(AnimationFlags, ANameIsRegisteredOnce)
{
    // Put back below whatever the refused constructor took, so later ids do not shift.
    const uint32_t saved = eAnimationFlagId::counter;
    EXPECT_EQ(xTest::ErrorTextOf([] { eAnimationFlag twin("loop", false); }),
              "loop: Name already used for bone animation flag (bone_ani_types, 41)\n");
    // The refused twin is gone by now, so the name has to lead to the first flag still.
    EXPECT_EQ(eAnimationFlag::Find("loop"), &ANM_LOOP);
    eAnimationFlagId::counter = saved;
}

TEST(AnimationEvents, ANameGivesOneIdWhoeverRegistersIt)
{
    const eAnimationEventId hit("t_hit");
    const eAnimationEventId again("t_hit");
    const eAnimationEventId other("t_death");
    EXPECT_TRUE(hit.Valid());
    EXPECT_EQ(hit, again);
    EXPECT_FALSE(hit == other);
    EXPECT_EQ(eAnimationEventId::Find("t_death"), other);
    EXPECT_STREQ(other.Name(), "t_death");
    EXPECT_FALSE(eAnimationEventId().Valid());
    EXPECT_EQ(eAnimationEventId().GetId(), 0xFFFFFFFFu);
}

TEST(AnimationFlags, TheirTextIsOneNamePerFlag)
{
    EXPECT_EQ(xTest::Written([](auto& w) { w << (ANM_START | ANM_LOOP); }), "\"start\" \"loop\"");
    // A bit no flag has is left out.
    EXPECT_EQ(xTest::Written([](auto& w) { w << eAnimationFlags(0x40000000u | ANM_END.word); }), "\"end\"");
    xTest::eTextReader in("\"start\" \"loop\" \"sideways\"");
    eAnimationFlags read;
    in.reader >> read;
    EXPECT_TRUE(read.Has(ANM_START | ANM_LOOP));
    // Has would accept extra bits; comparing the masked words rules them out.
    EXPECT_EQ(read.word & eAnimationFlags::kFlagBits, (ANM_START | ANM_LOOP).word & eAnimationFlags::kFlagBits);
    // The name no flag has is read next.
    EXPECT_EQ(in.reader.GetString(), "sideways");
}

}  // namespace
