// Spawning and destroying an entity: the order of notices, events and
// signals, the placement at spawn, and a spawn that fails on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/check_point.h"
#include "base/debug.h"
#include "base/global_module.h"
#include "entity_support.h"
#include "probe.h"
#include "scene/entity/entity_respawn.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_spawner.h"
#include "support/console_capture.h"
#include "scene/entity/entity_ns_id.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eEventLog;
using xTest::eLog;
using xTest::eOpenEntity;
using xTest::eProbe;
using xTest::eSignalLog;
using xTest::Plain;
using xTest::eTestEntity;

// Everything a spawn tells the extenders.
std::vector<xTest::eWish> SpawnWishes()
{
    return {Plain<NC_GetPlacement>(), Plain<NC_Skeleton>(), Plain<NC_Quant>(), Plain<NC_Quantable>(),
            Plain<NC_Spawn>(), Plain<NC_Operatable>(), Plain<NC_UpdateModifiers>(), Plain<NC_Placement>()};
}

TEST(EntitySpawn, TellsEveryStepInOrderOnce)
{
    eLog log;
    // The log shows these as 13023 for the spawn and 13032 for the quant usage.
    eEventLog events(&log, {EVENT_SPAWNED, EVENT_QUANT_USAGE});
    eOpenEntity entity;
    entity.Instance(0x1f);
    eSignalLog signals(entity, &log);
    bool spawningInside = false;
    entity.Probe("p", SpawnWishes(), &log)->On(NC_Spawn::Id(), [&](eProbe& self, eNotify&) {
        spawningInside = self.Owner()->Spawning();
        // A nested call from inside the notice must return at once; otherwise the log below would
        // hold a second "p:7".
        self.Owner()->Spawn();  // already under way: nothing
    });
    entity.ExtenderFind("p")->NotifyScript(eNotifyScriptId{"spawn", -1}, 0);
    entity.SetupActor();
    entity.InitPlacement(Vec3(5, 5, 0), Vec3::I, eEntity::eIP_Position);

    entity.Spawn();
    // "p:" entries are notices to the extender, by id, with 7 for NC_Spawn. Quant use is announced
    // before that notice, signal 1 and the script notice follow it, and the spawned event closes
    // the list, when all else is done.
    EXPECT_EQ(log, (eLog{"p:29", "p:0", "event:13032", "p:10", "p:7", "p:21", "signal:1", "p:23", "p:spawn",
                         "p:28", "event:13023"}));
    EXPECT_EQ(events.entities.back(), &entity);
    EXPECT_TRUE(spawningInside);
    EXPECT_TRUE(entity.Spawned());
    EXPECT_FALSE(entity.Spawning());
    EXPECT_TRUE(entity.Operatable());
    // The spawn's own check point must be popped again, or later errors would name a spawn that
    // had ended.
    EXPECT_TRUE(xDebug::xCheckPoint::eStack::Get().Empty());

    log.clear();
    entity.Spawn();
    EXPECT_TRUE(log.empty());
}

// Extenders made after the spawn hear of it when the entity is spawned
// again for them; the others, and an entity not spawned yet, hear nothing.
TEST(EntitySpawn, ARespawnTellsOnlyTheGivenExtendersOfASpawnedEntity)
{
    eLog log;
    eOpenEntity entity;
    entity.Instance(0x1f);
    entity.Probe("old", {Plain<NC_Spawn>()}, &log);
    eProbe* early = entity.Probe("early", {Plain<NC_Spawn>()}, &log);
    // The entity is not spawned yet, so this must do nothing; "early" gets its notice from the
    // ordinary spawn that follows.
    Respawn(&entity, {early});
    EXPECT_TRUE(log.empty());
    entity.Spawn();
    // Drops the notices of the ordinary spawn, leaving only what the second Respawn() causes.
    log.clear();
    eProbe* fresh = entity.Probe("fresh", {Plain<NC_Spawn>()}, &log);
    eProbe* deaf = entity.Probe("deaf", {Plain<NC_Quant>()}, &log);
    // "deaf" does not ask for NC_Spawn, the null entry is passed over, and "old" is left out
    // because it is not in the list.
    Respawn(&entity, {fresh, deaf, nullptr});
    EXPECT_EQ(log, (eLog{"fresh:7"}));
}

TEST(EntitySpawn, PlacementIsRecomputedUnlessSetExplicitly)
{
    const xTest::eSlopedLand land;
    // Tilted upwards, at x 4 (land height 4) and height 9.
    const Vec3 tilted(0.70710678f, 0, 0.70710678f);
    Matrix33 tilt;
    tilt.SetRotateToVector(Vec3::I, tilted);
    // Flags given to InitPlacement(), then the height and the uprightness expected after the
    // spawn.
    struct eCase {
        int flags;
        float z;
        bool upright;
    };
    const int placed = eEntity::eIP_Position;
    // The two flags act separately. Without eIP_ArbitraryAltitude the given height 9 gives way to
    // the land's 4; without eIP_Direction the tilt is levelled to the x axis. The last case sets
    // both and keeps 9 and the tilt.
    for (const eCase& c : {eCase{placed, 4, true}, eCase{placed | eEntity::eIP_ArbitraryAltitude, 9, true},
                           eCase{placed | eEntity::eIP_Direction, 4, false},
                           eCase{placed | eEntity::eIP_Direction | eEntity::eIP_ArbitraryAltitude, 9, false}}) {
        eOpenEntity entity;
        entity.Instance(1);
        entity.AdjustPlacement(Matrix34(tilt, Vec3::ZERO), nullptr);
        entity.InitPlacement(Vec3(4, 0, 9), tilted, c.flags);
        // Every case starts out tilted, so an upright result must be the work of Spawn().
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
    // The raw id only supplies the name "knight" for the error text.
    entity.Instance(0x1f).RawId(xRaw::eId("knight"));
    // No skeleton, and an extender that finds its prototype missing.
    entity.Probe("p", {Plain<NC_Quant>(), Plain<NC_Spawn>()}, &log)->On(NC_Spawn::Id(), [](eProbe&, eNotify&) {
        xDebug::Error(xDebug::eWhere{"knight", 1}, "no prototype");
    });
    const string text = xTest::ErrorTextOf([&] { entity.Spawn(); });
    // The first line tells where the error arose; the spawn it interrupted is named further on in
    // the text.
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
        // Made with new because Destroy() ends the entity; the pointer must not be used after that
        // call.
        auto* entity = new eOpenEntity;
        if (instance)
            entity->Instance(1);
        eSignalLog signals(*entity, &log);
        entity->Probe("p", {Plain<NC_Destroy>()}, &log);
        // The count is shared by all probes, so the test compares it with its value just before
        // Destroy().
        const int alive = eProbe::alive;
        entity->Destroy();
        // The extender dies with the entity in both cases; only the signal and the notice depend
        // on its being an instance.
        EXPECT_EQ(eProbe::alive, alive - 1) << instance;
        if (instance)
            EXPECT_EQ(log, (eLog{"signal:7", "p:11"}));
        else
            EXPECT_TRUE(log.empty());
    }
}

// The builder spawns into a live scene; its entities go with the scene.
class SpawnBuilderTest : public testing::Test {
protected:
    SpawnBuilderTest()
    {
        scene.Create();
        scene.Init();
    }
    ~SpawnBuilderTest() override { scene.Destroy(); }

    bool Registered(const eEntity* entity) const
    {
        const auto& all = scene.Entities();
        return std::find(all.begin(), all.end(), entity) != all.end();
    }

    // Declared before the scene, so the land is built first and outlives it.
    const xTest::eSlopedLand land;
    xScene::eScene scene;
    // Builders take its address. It is still alive when the destructor's body ends the scene, so
    // entities made from it go first.
    eTestEntity prototype;
};

TEST_F(SpawnBuilderTest, TheHeightIsKeptOnlyWhenGiven)
{
    // The sloped land stands 4 high at x 4.
    eEntity* flat = eSpawn().Raw(&prototype).Position(Vec2(4, 0));
    eEntity* raised = eSpawn().Raw(&prototype).Position(Vec3(4, 0, 9));
    ASSERT_TRUE(flat && raised);
    EXPECT_FLOAT_EQ(flat->Position().z, 4);
    EXPECT_FLOAT_EQ(raised->Position().z, 9);
    EXPECT_TRUE(flat->Spawned() && Registered(flat) && Registered(raised));
    EXPECT_NE(flat->Id(), raised->Id());
}

TEST_F(SpawnBuilderTest, ASpawnerLendsItsPositionOnlyWhenNoneWasGiven)
{
    eTestEntity spawner;
    spawner.InitPlacement(Vec3(6, 0, 0), Vec3::I, eEntity::eIP_Position);
    eSpawn before;
    // No position was given before, so this call takes the spawner's x of 6 and sets O_POSITION
    // too.
    before.Raw(&prototype).Spawner(&spawner, true);
    EXPECT_EQ(before.Options(), uint32_t(eSpawn::O_PROTOTYPE | eSpawn::O_SPAWNER | eSpawn::O_POSITION));
    EXPECT_FLOAT_EQ(before()->Position().x, 6);
    eSpawn after;
    // The position is already set when the spawner comes, so x stays 2 rather than becoming 6.
    after.Raw(&prototype).Position(Vec2(2, 0)).Spawner(&spawner, true);
    EXPECT_FLOAT_EQ(after()->Position().x, 2);
    // A null spawner changes nothing.
    eSpawn none;
    none.Spawner(nullptr, true);
    EXPECT_EQ(none.Options(), 0u);
    // A builder that has not spawned does so when it goes out of scope, so this one is given a
    // prototype to work with.
    none.Raw(&prototype);
}

TEST_F(SpawnBuilderTest, ADisabledSpawnIsPlacedButNeitherRegisteredSpawnedNorScaled)
{
    eSpawn builder;
    builder.Raw(&prototype).Position(Vec3(3, 1, 7)).Scale(2).Manager(xScene::MT_MISSION).DisableSpawn();
    eEntity* entity = builder;
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->Raw());
    EXPECT_FALSE(entity->Spawned());
    EXPECT_FALSE(Registered(entity));
    // The scale of 2 is not applied while spawning is disabled, though the manager and the
    // position are.
    EXPECT_FLOAT_EQ(entity->Scale(), 1);
    EXPECT_EQ(entity->Manager(), xScene::MT_MISSION);
    EXPECT_TRUE(entity->Position().IsEqual(Vec3(3, 1, 7), 1e-6f));
    // The scene never registered this entity and will not end it, so the test has to.
    entity->Destroy();
}

TEST_F(SpawnBuilderTest, ABuilderSpawnsOnceAndWhenItGoesOutOfScope)
{
    eSpawn builder;
    builder.Raw(&prototype).Scale(2);
    eEntity* first = builder;
    EXPECT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Scale(), 2);
    EXPECT_EQ(first->Manager(), xScene::state.currentManager);
    // The first conversion used the builder up: O_DONE is set, and later calls, like its
    // destructor, make nothing more.
    EXPECT_EQ(builder(), nullptr);
    EXPECT_TRUE(builder.Options() & eSpawn::O_DONE);

    const size_t count = scene.Entities().size();
    // Nobody asks this temporary for its entity; its destructor spawns at the end of the
    // statement, which adds the one counted below.
    eSpawn().Raw(&prototype).Position(Vec2(1, 1));
    EXPECT_EQ(scene.Entities().size(), count + 1);
}

TEST_F(SpawnBuilderTest, AMissingPrototypeWarnsAndTheBuilderMayBeGivenAnother)
{
    xTest::eConsoleCapture capture;
    eSpawn builder(xRaw::eId("no/such_thing"));
    EXPECT_EQ(builder(), nullptr);
    EXPECT_NE(capture.Text().find("can't spawn entity no/such_thing"), string::npos) << capture.Text();
    // A failed look-up leaves O_DONE unset, so the same builder can still spawn once Raw() gives
    // it a prototype.
    EXPECT_FALSE(builder.Options() & eSpawn::O_DONE);
    EXPECT_NE(builder.Raw(&prototype)(), nullptr);
    // The look-up made the prototype registry.
    GlobalDestroy("mod");
}

// Stands in for a scene's special spawner: it keeps the arguments of the last call and makes no
// entity, so the test can see what the builder handed over.
class eRecordingSpawner : public xScene::eSpecialSpawner {
public:
    void Spawn(const eEntity* prototype, const Matrix34& placement, eEntity* parent, bool) override
    {
        spawned = prototype;
        where = placement;
        spawner = parent;
    }
    const eEntity* spawned = nullptr;
    eEntity* spawner = nullptr;
    Matrix34 where;
};

TEST_F(SpawnBuilderTest, ASpecialKindGoesToTheScenesSpawnerAndGivesNothingBack)
{
    eRecordingSpawner special;
    // The prototype's manager type, matched with the spawner's, sends the builder down this path
    // instead of making an entity itself.
    prototype.Manager(special.Type());
    eTestEntity spawner;
    const size_t count = scene.Entities().size();
    eEntity* made = eSpawn().Raw(&prototype).Position(Vec3(5, 2, 1)).Direction(Vec3(0, 1, 0)).Spawner(&spawner, true);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(special.spawned, &prototype);
    EXPECT_EQ(special.spawner, &spawner);
    EXPECT_TRUE(special.where.Position().IsEqual(Vec3(5, 2, 1), 1e-6f));
    // The direction given to the builder arrives as the x axis of the placement, with z still
    // pointing up.
    EXPECT_TRUE(special.where.AxisX().IsEqual(Vec3(0, 1, 0), 1e-6f));
    EXPECT_TRUE(special.where.AxisZ().IsEqual(Vec3(0, 0, 1), 1e-6f));
    // The recorder made nothing, so an unchanged count shows that the builder added no entity of
    // its own.
    EXPECT_EQ(scene.Entities().size(), count);
}

}  // namespace
