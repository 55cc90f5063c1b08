// The soft deleter: due times on the quant clock, the fade, notify mode and
// the stored form across a save.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/notice_probe.h"
#include "game/utility/utility_soft_deleter.h"
#include "scene/entity/entity_opacity.h"
#include "support/sdl_text.h"

namespace {

using Game::SoftDeleter;

// Null when the entity has no such extender. The cast is unchecked and relies on the name
// belonging to this class alone.
SoftDeleter* DeleterOf(const xEntity::eEntity* entity)
{
    return static_cast<SoftDeleter*>(entity->ExtenderFind("SoftDeleter"));
}

string Stored(const SoftDeleter& deleter)
{
    return xTest::Written([&](auto& w) { deleter.Store(w, nullptr); });
}

TEST(SoftDeleterTest, DeleteLaterFindsOrMakesTheDeleterByItsName)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    SoftDeleter::DeleteLater(unit, 5.0f);
    SoftDeleter* deleter = DeleterOf(unit);
    ASSERT_NE(deleter, nullptr);
    // The scene's clock stands at 1000, so 5 seconds give 1000 + 5000 = 6000. The second call
    // keeps the same extender but replaces its time, even with an earlier one: 1000 + 1000 = 2000.
    EXPECT_EQ(deleter->DeletionTime(), 6000u);
    SoftDeleter::DeleteLater(unit, 1.0f);
    EXPECT_EQ(DeleterOf(unit), deleter);
    EXPECT_EQ(deleter->DeletionTime(), 2000u);
    EXPECT_EQ(deleter->TotalTime(), 1.0f);
}

TEST(SoftDeleterTest, NoDelayDeletesInTheNextQuant)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    // The id is taken while the entity still exists, since the pointer must not be used after the
    // deletion; the look-up goes by id.
    const xEntity::eEntityId id = unit->Id();
    SoftDeleter::DeleteLater(unit, 0.0f);
    // A step of no time is enough: the deletion waits for a quant, not for the clock to move.
    scene.Step(0);
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
}

TEST(SoftDeleterTest, TheEntityFadesLinearlyAndIsDeletedWhenDue)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    const xEntity::eEntityId id = unit->Id();
    SoftDeleter::DeleteLater(unit, 2.0f);
    // The opacity is the time left over the total: 1500 / 2000 = 0.75 here, then 500 / 2000 =
    // 0.25. One millisecond before the end it would be 0.0005, which is raised to 0.01.
    scene.Step(500);
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.75f, 1e-5f);
    scene.Step(1000);
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.25f, 1e-5f);
    scene.Step(499);
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.01f, 1e-5f);  // the floor
    ASSERT_EQ(scene.scene.FindEntity(id), unit);
    scene.Step(1);
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
}

// Other owners' requests coming and going, and the opacity property
// dropped, leave the fade writing its own request.
TEST(SoftDeleterTest, TheFadeOutlastsOtherRequestsAndTheOpacityProperty)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    SoftDeleter::DeleteLater(unit, 2.0f);
    scene.Step(500);
    // Only the addresses matter: each one identifies a separate owner of an opacity request, and
    // the same address is needed later to release it.
    int others[5];
    for (int& other : others)
        *xEntity::xOpacity::Get(&other, unit) = 0.5f;
    scene.Step(500);
    // Requests multiply. At half time the fade gives 0.5, and five requests of 0.5 bring it down
    // by 32.
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.5f / 32, 1e-6f);
    for (int& other : others)
        xEntity::xOpacity::Release(&other, unit);
    scene.Step(250);
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.375f, 1e-5f);
    // Dropping the property loses all requests and the opacity reads 1. The next quant must write
    // the fade's request anew, giving 500 / 2000 = 0.25 after 1500 ms.
    unit->Properties()->E_Get(xEntity::xOpacity::eOpacity::ir_info.id)->Delete(unit);
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
    scene.Step(250);
    EXPECT_NEAR(xEntity::xOpacity::Get(unit), 0.25f, 1e-5f);
}

TEST(SoftDeleterTest, NotifyModeSendsRemoveOnceAndNeitherFadesNorDeletes)
{
    ExtenderScene scene;
    // Left unspawned so that the probe is attached before the entity enters the scene.
    xEntity::eEntity* building = scene.Entity({}, false);
    NoticeProbe* probe = NoticeProbe::On(building);
    building->Spawn();
    SoftDeleter::NotifyLater(building, 0.2f);
    SoftDeleter::DeleteLater(building, 0.2f);  // notify mode stays
    // The ten steps cover 1000 ms for a delay of 200, so a notice sent again in a later quant
    // would be counted.
    for (int step = 0; step < 10; ++step)
        scene.Step(100);
    EXPECT_EQ(probe->removes, 1);
    EXPECT_EQ(scene.scene.FindEntity(building->Id()), building);
    EXPECT_EQ(xEntity::xOpacity::Get(building), 1.0f);
    // Zero means that no time is set; clearing it is what keeps the notice from being repeated.
    EXPECT_EQ(DeleterOf(building)->DeletionTime(), 0u);
}

TEST(SoftDeleterTest, OnlyAScheduledDeleterTakesTheQuant)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"SoftDeleter"});
    // An extender with no time set does not ask for quants. Setting a time turns them on, and
    // reaching it in notify mode turns them off again.
    EXPECT_FALSE(unit->UsingQuant());
    SoftDeleter::NotifyLater(unit, 0.1f);
    EXPECT_TRUE(unit->UsingQuant());
    scene.Step(100);
    EXPECT_EQ(DeleterOf(unit)->DeletionTime(), 0u);
    EXPECT_FALSE(unit->UsingQuant());
    SoftDeleter::DeleteLater(unit, 0.1f);
    EXPECT_TRUE(unit->UsingQuant());

    // A prototype's stored time makes its instances take the quant, never
    // the prototype itself.
    xEntity::eEntity prototype;
    prototype.ExtenderCreate("SoftDeleter");
    xTest::eTextReader text("{timetodelete 5}");
    DeleterOf(&prototype)->Load(text.reader);
    EXPECT_FALSE(prototype.UsingQuant());
    auto* instance = new xEntity::eEntity;
    // The time is copied from the prototype here, before the instance is registered and spawned;
    // only then is it expected to take the quant.
    instance->MakeInstance(&prototype, 0);
    scene.scene.RegisterEntity(instance, true);
    instance->Spawn();
    EXPECT_TRUE(instance->UsingQuant());
}

TEST(SoftDeleterTest, StoredFormKeepsOnlyATimeStillToCome)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({});
    SoftDeleter::NotifyLater(unit, 2.5f);
    SoftDeleter& deleter = *DeleterOf(unit);
    // The time is stored as seconds still to go, not as a clock value: due at 3500 with the clock
    // at 1000 gives 2.5.
    EXPECT_EQ(Stored(deleter), "{timetodelete 2.5}\r\n{total_time 2.5}\r\n{notify}\r\n");
    // Moves the clock without running a quant, so the deleter cannot act on its time. With nothing
    // left to wait, both time entries disappear and only the mode is stored.
    eQuantImpl::current += 2500;
    EXPECT_EQ(Stored(deleter), "{notify}\r\n");
}

TEST(SoftDeleterTest, ALoadedTimeDeletesThatLongAfterTheLoad)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"SoftDeleter"});
    const xEntity::eEntityId id = unit->Id();
    // The unknown block must be skipped without spoiling the rest, and the absence of {notify}
    // leaves the deleter in delete mode. The time counts from the load: 1000 + 2500 = 3500, so a
    // step of 2499 falls one millisecond short.
    xTest::eTextReader text("{timetodelete 2.5} {total_time 2.5} {unknown 1 2}");
    DeleterOf(unit)->Load(text.reader);
    EXPECT_FALSE(DeleterOf(unit)->NotifyMode());
    scene.Step(2499);
    ASSERT_EQ(scene.scene.FindEntity(id), unit);
    scene.Step(1);
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
}

TEST(SoftDeleterTest, AnInstanceTakesThePrototypesPendingDeadline)
{
    // Only a time still to come is copied; a past or missing one leaves
    // the instance idle.
    struct Case {
        float seconds;
        uint32_t expected;
    };
    // With the clock at 1000, 1.5 seconds give 2500; the other two must leave the instance at 0,
    // which means no time set.
    for (const Case& c : {Case{1.5f, 2500u}, Case{0.0f, 0u}, Case{-1.0f, 0u}}) {
        ExtenderScene scene;
        SoftDeleter prototype;
        // Zero stands for a prototype that never loaded a time, so nothing is read for it.
        if (c.seconds != 0.0f) {
            xTest::eTextReader text("{timetodelete " + std::to_string(c.seconds) + "}");
            prototype.Load(text.reader);
        }
        SoftDeleter instance;
        instance.MakeInstance(&prototype, 0);
        EXPECT_EQ(instance.DeletionTime(), c.expected) << c.seconds;
    }
}

}  // namespace
