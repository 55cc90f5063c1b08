// The task parameters: when they let a task run, what Reset keeps and
// their stored form.
#include <gtest/gtest.h>

#include "game/ai/ai_task_params.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::AttackEntityInZoneStaticParams;
using Game::AI::AttackEntityStaticParams;
using Game::AI::BuffEntityStaticParams;
using Game::AI::ProtectEntityStaticParams;
using Game::AI::WaitingStaticParams;

// The tests compare parameters through their stored text, which covers all stored fields in one
// comparison.
template <class Params>
std::string Stored(const Params& params)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { params.Store(writer); });
}

// Starts from default parameters, so a key missing from the text shows up as its default in the
// result.
template <class Params>
Params Loaded(const std::string& text)
{
    Params params;
    xTest::eTextReader reader(text);
    params.Load(reader.reader);
    return params;
}

TEST(TaskParamsTest, ZonesAndProtectionNeedBothRadiiWithTheOuterNotInsideTheInner)
{
    struct Case {
        float internalRadius, externalRadius;
        bool valid;
    };
    // Equal radii pass, and so do two zeros. The row of -1 and -1 has its radii in order and fails
    // only because they are negative.
    const Case cases[] = {
        {20.0f, 20.0f, true}, {10.0f, 20.0f, true}, {0.0f, 0.0f, true},    {20.0f, 10.0f, false},
        {-1.0f, -1.0f, false}, {-1.0f, 5.0f, false}, {5.0f, -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.internalRadius << " " << c.externalRadius);
        EXPECT_EQ(AttackEntityInZoneStaticParams(true, Vec2(0.0f, 0.0f), c.internalRadius, c.externalRadius).IsValid(),
                  c.valid);
        // The protection's time is not asked.
        EXPECT_EQ(ProtectEntityStaticParams(c.internalRadius, c.externalRadius, -1.0f).IsValid(), c.valid);
    }
    // Default radii do not form a zone, so these parameters must be filled before a task can run
    // on them.
    EXPECT_FALSE(AttackEntityInZoneStaticParams().IsValid());
    EXPECT_FALSE(ProtectEntityStaticParams().IsValid());
    // A stand time of 0 is one; the default is none.
    EXPECT_TRUE(WaitingStaticParams(0.0f).IsValid());
    // The default stand time is -1, which is why 0 can count as a real time.
    EXPECT_FALSE(WaitingStaticParams().IsValid());
    EXPECT_TRUE(AttackEntityStaticParams().IsValid());
    EXPECT_TRUE(BuffEntityStaticParams().IsValid());
}

TEST(TaskParamsTest, ResetGoesBackToTheDefaultsButTheAttackKeepsItsMode)
{
    // The values differ from the defaults, so a field that Reset forgot would show in the stored
    // text.
    AttackEntityInZoneStaticParams zone(false, Vec2(3.0f, 4.0f), 10.0f, 20.0f);
    zone.Reset();
    EXPECT_EQ(Stored(zone), Stored(AttackEntityInZoneStaticParams()));

    // Both flags are set so that Reset has something to clear, while the mode must come through as
    // given.
    AttackEntityStaticParams attack(true, true, 0);
    attack.Reset();
    EXPECT_FALSE(attack.isCrazy);
    EXPECT_FALSE(attack.isInfinity);
    EXPECT_EQ(attack.mode, 0);

    ProtectEntityStaticParams protect(1.0f, 2.0f, 3.0f);
    protect.Reset();
    EXPECT_EQ(Stored(protect), Stored(ProtectEntityStaticParams()));
    // Starts from 0, a valid time, to show that Reset goes back to -1 and not to 0.
    WaitingStaticParams waiting(0.0f);
    waiting.Reset();
    EXPECT_EQ(waiting.standTime, -1.0f);
    BuffEntityStaticParams buff(true);
    buff.Reset();
    EXPECT_FALSE(buff.isInfinity);
}

TEST(TaskParamsTest, TheStoredFormKeepsEveryKeyInOrderAndReadsThemInAnyOrder)
{
    const AttackEntityInZoneStaticParams zone(false, Vec2(1.5f, -2.0f), 10.0f, 20.0f);
    const std::string zoneText = Stored(zone);
    // The whole text is compared because the order is part of the format: the center comes first,
    // although the constructor takes the aggressive flag before it.
    EXPECT_EQ(zoneText, "{center 1.5 -2}\r\n{is_aggressive 0}\r\n{internal_radius 10}\r\n{external_radius 20}\r\n");
    EXPECT_EQ(Stored(Loaded<AttackEntityInZoneStaticParams>(zoneText)), zoneText);
    const AttackEntityStaticParams attack(true, false, 3);
    EXPECT_EQ(Stored(Loaded<AttackEntityStaticParams>(Stored(attack))), Stored(attack));
    const ProtectEntityStaticParams protect(2.0f, 6.0f, 30.0f);
    EXPECT_EQ(Stored(Loaded<ProtectEntityStaticParams>(Stored(protect))), Stored(protect));
    EXPECT_EQ(Stored(Loaded<BuffEntityStaticParams>(Stored(BuffEntityStaticParams(true)))),
              Stored(BuffEntityStaticParams(true)));
    // A time of 0 must be written out; if it were dropped as empty, loading would bring back the
    // default of -1.
    EXPECT_EQ(Stored(Loaded<WaitingStaticParams>(Stored(WaitingStaticParams(0.0f)))),
              Stored(WaitingStaticParams(0.0f)));

    // Keys in another order, unknown ones skipped with their blocks, and
    // the ones left out at their defaults.
    const auto read = Loaded<AttackEntityInZoneStaticParams>(
        "{external_radius 8}{odd {nested 1} 2}{center 4 5}{internal_radius 8}");
    // The text has no is_aggressive key, so the default of true remains.
    EXPECT_TRUE(read.isAggressive);
    EXPECT_EQ(read.center.x, 4.0f);
    EXPECT_EQ(read.center.y, 5.0f);
    // The external radius was read before the internal one. Validity looks at the finished pair, 8
    // and 8, so the order of the keys does not matter.
    EXPECT_TRUE(read.IsValid());
    const auto mode = Loaded<AttackEntityStaticParams>("{mode 0}{is_crazy 1}");
    EXPECT_EQ(mode.mode, 0);
    EXPECT_TRUE(mode.isCrazy);
    EXPECT_FALSE(mode.isInfinity);
}

}  // namespace
