// Spawning and destroying an entity: the order of notices, events and
// signals, the placement at spawn, and a spawn that fails on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/check_point.h"
#include "base/debug.h"
#include "entity_support.h"
#include "probe.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eEventLog;
using xTest::eLog;
using xTest::eOpenEntity;
using xTest::eProbe;
using xTest::eSignalLog;
using xTest::Plain;

// Everything a spawn tells the extenders.
std::vector<xTest::eWish> SpawnWishes()
{
    return {Plain<NC_GetPlacement>(), Plain<NC_Skeleton>(), Plain<NC_Quant>(), Plain<NC_Quantable>(),
            Plain<NC_Spawn>(), Plain<NC_Operatable>(), Plain<NC_UpdateModifiers>(), Plain<NC_Placement>()};
}

TEST(EntitySpawn, TellsEveryStepInOrderOnce)
{
    eLog log;
    eEventLog events(&log, {EVENT_SPAWNED, EVENT_QUANT_USAGE});
    eOpenEntity entity;
    entity.Instance(0x1f);
    eSignalLog signals(entity, &log);
    bool spawningInside = false;
    entity.Probe("p", SpawnWishes(), &log)->On(NC_Spawn::Id(), [&](eProbe& self, eNotify&) {
        spawningInside = self.Owner()->Spawning();
        self.Owner()->Spawn();  // already under way: nothing
    });
    entity.SetupActor();
    entity.InitPlacement(Vec3(5, 5, 0), Vec3::I, eEntity::eIP_Position);

    entity.Spawn();
    EXPECT_EQ(log, (eLog{"p:29", "p:0", "event:13032", "p:10", "p:7", "p:21", "signal:1", "p:23", "p:28",
                         "event:13023"}));
    EXPECT_EQ(events.entities.back(), &entity);
    EXPECT_TRUE(spawningInside);
    EXPECT_TRUE(entity.Spawned());
    EXPECT_FALSE(entity.Spawning());
    EXPECT_TRUE(entity.Operatable());
    EXPECT_TRUE(xDebug::xCheckPoint::eStack::Get().Empty());

    log.clear();
    entity.Spawn();
    EXPECT_TRUE(log.empty());
}

TEST(EntitySpawn, PlacementIsRecomputedUnlessSetExplicitly)
{
    const xTest::eSlopedLand land;
    // Tilted upwards, at x 4 (land height 4) and height 9.
    const Vec3 tilted(0.70710678f, 0, 0.70710678f);
    Matrix33 tilt;
    tilt.SetRotateToVector(Vec3::I, tilted);
    struct eCase {
        int flags;
        float z;
        bool upright;
    };
    const int placed = eEntity::eIP_Position;
    for (const eCase& c : {eCase{placed, 4, true}, eCase{placed | eEntity::eIP_ArbitraryAltitude, 9, true},
                           eCase{placed | eEntity::eIP_Direction, 4, false},
                           eCase{placed | eEntity::eIP_Direction | eEntity::eIP_ArbitraryAltitude, 9, false}}) {
        eOpenEntity entity;
        entity.Instance(1);
        entity.AdjustPlacement(Matrix34(tilt, Vec3::ZERO), nullptr);
        entity.InitPlacement(Vec3(4, 0, 9), tilted, c.flags);
        ASSERT_TRUE(entity.Forward().IsEqual(tilted, 1e-6f));
        entity.Spawn();
        EXPECT_FLOAT_EQ(entity.Position().z, c.z) << c.flags;
        EXPECT_FLOAT_EQ(entity.Position().x, 4) << c.flags;
        const Vec3 forward = c.upright ? Vec3::I : tilted;
        EXPECT_TRUE(entity.Forward().IsEqual(forward, 1e-6f)) << c.flags;
    }
}

TEST(EntitySpawn, AFailedSpawnIsReportedWhereItHappenedAndLeavesNoTrace)
{
    eLog log;
    eEventLog events(&log, {EVENT_SPAWNED, EVENT_QUANT_USAGE});
    eOpenEntity entity;
    entity.Instance(0x1f).RawId(xRaw::eId("knight"));
    // No skeleton, and an extender that finds its prototype missing.
    entity.Probe("p", {Plain<NC_Quant>(), Plain<NC_Spawn>()}, &log)->On(NC_Spawn::Id(), [](eProbe&, eNotify&) {
        xDebug::Error(xDebug::eWhere{"knight", 1}, "no prototype");
    });
    const string text = xTest::ErrorTextOf([&] { entity.Spawn(); });
    EXPECT_EQ(xTest::FirstLine(text), "no prototype (knight, 1)");
    EXPECT_THAT(text, ::testing::HasSubstr("spawn knight{0x1f}"));
    EXPECT_FALSE(entity.Spawned() || entity.Spawning() || entity.UsingQuant());
    // The quant use it took on the way is given back to the scene.
    EXPECT_EQ(log, (eLog{"event:13032", "p:7", "event:13032"}));
    EXPECT_TRUE(xDebug::xCheckPoint::eStack::Get().Empty());
}

TEST(EntityDestroy, AnInstanceSignalsAndTellsItsEndAPrototypeGoesQuietly)
{
    for (bool instance : {true, false}) {
        eLog log;
        auto* entity = new eOpenEntity;
        if (instance)
            entity->Instance(1);
        eSignalLog signals(*entity, &log);
        entity->Probe("p", {Plain<NC_Destroy>()}, &log);
        const int alive = eProbe::alive;
        entity->Destroy();
        EXPECT_EQ(eProbe::alive, alive - 1) << instance;
        if (instance)
            EXPECT_EQ(log, (eLog{"signal:7", "p:11"}));
        else
            EXPECT_TRUE(log.empty());
    }
}

}  // namespace
