// The IK monitor: watched revolute bones heard to begin and end moving, the
// bones bound again when the skeleton changes, and the quants it asks for.
#include <gtest/gtest.h>

#include "base/convert.h"
#include "entity_support.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_ik_monitor.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/scene_fixture.h"

using namespace xEntity;

namespace {

// The fixture passes this to its listener's NotifyScript, after which the listener hears both the
// begin and the end notifications.
const eNotifyScriptId every{nullptr, -1};

// Logs "begin:<bone>:<speed>" and "end:<bone>" for the IK notifications.
class eIKListener : public eExtender {
public:
    // The log is borrowed and must outlive the listener. NewObject copies the pointer with the
    // rest, so a copy writes into the same log.
    explicit eIKListener(strings* log) : log_(log) {}
    const char* Name() const override { return "ik_listener"; }
    eResource* NewObject(unsigned long) const override { return new eIKListener(*this); }
    void OnNotifyScript(eNotifyScript& notify, int) override
    {
        // Notifications of other types match neither cast and are left out of the log.
        if (auto* begin = dynamic_cast<NS_IKBegin*>(&notify))
            log_->push_back("begin:" + begin->bone.data.str() + ":" + ToString(begin->speed.data));
        else if (auto* end = dynamic_cast<NS_IKEnd*>(&notify))
            log_->push_back("end:" + end->bone.data.str());
    }

private:
    strings* log_;
};

// A skeleton with the revolute bone "turret" and the plain bone "hull".
eSkeleton* Tank(xBone::eRevoluteBone** turret)
{
    // The caller receives the skeleton to hand on to an entity; the pointer given back through the
    // parameter only refers to a bone inside it.
    auto* skeleton = new eSkeleton;
    auto* joint = new xBone::eRevoluteBone;
    joint->Name(eTag("turret"));
    joint->LinkTo(skeleton);
    auto* hull = new xBone::eBone;
    hull->Name(eTag("hull"));
    hull->LinkTo(skeleton);
    *turret = joint;
    return skeleton;
}

class IKMonitor : public testing::Test {
protected:
    IKMonitor()
    {
        entity.Instance(0x10);
        entity.Skeleton(Tank(&turret), xRaw::eId());
        auto* listener = new eIKListener(&log);
        // The listener is attached to the entity first and subscribed afterwards.
        entity.ExtenderAdd(listener);
        listener->NotifyScript(every, 0);
    }

    // The fixture adds no monitor itself. Tests get one through IKBeginMonitoring or
    // ExtenderCreate and must do so before they use this result.
    eIKMonitor* Monitor() const { return dynamic_cast<eIKMonitor*>(entity.ExtenderFind("ik_monitor")); }
    void Quant() { NC_Quant().Send(&entity); }
    // Sets the turret moving (its target away from its angle) or resting.
    void Move(bool on) { turret->MotionTarget(on ? turret->Value() + 1.0f : turret->Value()); }

    xTest::eSceneFixture scene;
    // Declared before the entity so that it is destroyed after it: the listener inside the entity
    // keeps a pointer to this log.
    strings log;
    xTest::eOpenEntity entity;
    xBone::eRevoluteBone* turret = nullptr;
};

TEST_F(IKMonitor, WatchingANameTwiceKeepsOneEntryAndOnlyRevoluteBonesBind)
{
    IKBeginMonitoring(&entity, eTag("turret"));
    IKBeginMonitoring(&entity, eTag("Turret"));
    IKBeginMonitoring(&entity, eTag("hull"));
    IKBeginMonitoring(&entity, eTag("gun"));
    ASSERT_NE(Monitor(), nullptr);
    const auto& entries = Monitor()->Entries();
    // Four calls leave three entries, since "Turret" names the same tag as "turret". Names that
    // can't be bound keep their entry with a null bone.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].bone, turret);
    EXPECT_EQ(entries[1].bone, nullptr);  // a plain bone
    EXPECT_EQ(entries[2].bone, nullptr);  // no bone of that name
    IKBeginMonitoring(nullptr, eTag("turret"));
}

TEST_F(IKMonitor, ABoneIsHeardToBeginWithItsSpeedAndToEnd)
{
    // Watched first, so the turret is reached only after an entry without a bone, which must not
    // stop the others from being heard.
    IKBeginMonitoring(&entity, eTag("gun"));  // never reports
    IKBeginMonitoring(&entity, eTag("turret"));
    turret->Value(0.25f);
    turret->MotionTarget(0.25f);
    // The logged speed of 0.75 is the distance from this solved value to the bone's own: 0.25 -
    // (-0.5). Tests that set neither value log 0.
    turret->Solved(-0.5f);
    Quant();
    EXPECT_TRUE(log.empty());
    Move(true);
    // Two quants in each state show that only a change is reported: the second one adds nothing to
    // the log.
    Quant();
    Quant();
    EXPECT_TRUE(Monitor()->AnyMoving());
    Move(false);
    Quant();
    Quant();
    EXPECT_FALSE(Monitor()->AnyMoving());
    EXPECT_EQ(log, (strings{"begin:turret:0.75", "end:turret"}));
}

TEST_F(IKMonitor, ReplacingTheSkeletonEndsAMovingBoneAtOnceAndBindsTheNewOne)
{
    IKBeginMonitoring(&entity, eTag("turret"));
    Move(true);
    // The monitor has to see the motion in a quant before the skeleton is replaced; the end is
    // then heard without a further quant.
    Quant();
    xBone::eRevoluteBone* next = nullptr;
    entity.Skeleton(Tank(&next), xRaw::eId());
    EXPECT_EQ(log, (strings{"begin:turret:0", "end:turret"}));
    EXPECT_EQ(Monitor()->Entries()[0].bone, next);
    EXPECT_FALSE(Monitor()->Entries()[0].moving);

    log.clear();
    // With no skeleton the entry stays, its bone becomes null, and a quant passes over it
    // silently.
    entity.Skeleton(nullptr, xRaw::eId());
    EXPECT_EQ(Monitor()->Entries()[0].bone, nullptr);
    Quant();
    EXPECT_TRUE(log.empty());
}

TEST_F(IKMonitor, AnEntityDestroyedWhileABoneMovesHearsNoEnd)
{
    IKBeginMonitoring(&entity, eTag("turret"));
    Move(true);
    Quant();
    // Drops the begin logged above, so anything found later was sent during or after the
    // destruction.
    log.clear();
    // Only the notice is sent. The entity object itself lives on, so its monitor can still be
    // inspected and given another quant.
    NC_Destroy().Send(&entity);
    EXPECT_TRUE(Monitor()->Entries().empty());
    Quant();
    EXPECT_TRUE(log.empty());
}

TEST_F(IKMonitor, AnActorIsWatchedOnlyWhileOperatableOrMoving)
{
    entity.SetupActor();
    // Switched off before the watch starts, so that the monitor finds an actor that is neither
    // operatable nor moving.
    entity.Flag(xFlags::auto_operatable, false);
    IKBeginMonitoring(&entity, eTag("turret"));
    eIKMonitor* monitor = Monitor();
    EXPECT_FALSE(monitor->NotifyEnabled<NC_Quant>());

    entity.Flag(xFlags::auto_operatable, true);
    entity.UpdateOperatable();  // NC_Operatable
    EXPECT_TRUE(monitor->NotifyEnabled<NC_Quant>());
    Move(true);
    Quant();

    // A bone that moved at the last quant keeps the quants coming.
    entity.Flag(xFlags::auto_operatable, false);
    entity.UpdateOperatable();
    EXPECT_TRUE(monitor->NotifyEnabled<NC_Quant>());
    Move(false);
    // This quant still reaches the monitor because the bone moved at the last one. It reports the
    // end, and only then do the quants stop.
    Quant();
    EXPECT_FALSE(monitor->NotifyEnabled<NC_Quant>());
    EXPECT_EQ(log, (strings{"begin:turret:0", "end:turret"}));
}

TEST_F(IKMonitor, AMonitorWithoutEntriesAsksForNoQuants)
{
    entity.ExtenderCreate("ik_monitor");
    ASSERT_NE(Monitor(), nullptr);
    // Makes the monitor look at the skeleton again; with no names to watch it must still ask for
    // nothing.
    NC_Skeleton().Send(&entity);
    EXPECT_FALSE(Monitor()->NotifyEnabled<NC_Quant>());
}

}  // namespace
