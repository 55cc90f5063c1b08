// The entity's state word, ids, setters and their hooks, quant use,
// extenders by name, deferred deletion and the instance step.
#include <gtest/gtest.h>

#include "base/event.h"
#include "entity_support.h"
#include "probe.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_property.h"
#include "scene/view/view.h"
#include "scene/scene_fixture.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eEventLog;
using xTest::eLog;
using xTest::eOpenEntity;
using xTest::eSignalLog;
using xTest::eStage;
using xTest::eTestEntity;
using xTest::Plain;

TEST(Entity, ANewEntityIsAVisiblePrototypeOnTheGround)
{
    eEntity entity;
    // 0x1300 is 0x1000 + 0x200 + 0x100. The 0x200 is constrain mode 1, whose field starts at bit
    // 9. The quant field from bit 17 up is 0, which is eQ_Extenders.
    EXPECT_EQ(entity.StateWord(), 0x1300u);
    EXPECT_TRUE(entity.Raw());
    EXPECT_TRUE(entity.Visible());
    EXPECT_EQ(entity.ConstrainMode(), 1);
    EXPECT_FALSE(entity.Inactive() || entity.Operatable() || entity.Deleting() || entity.UsingQuant() ||
                 entity.Spawned() || entity.IsActor() || entity.IsPlacementValid());
    EXPECT_EQ(entity.Quantable(), eEntity::eQ_Extenders);
    EXPECT_EQ(entity.Manager(), 0);
    // The starting ids differ by type: 0xFFFF for the entity, 0 for the actor and 255 for both
    // players.
    EXPECT_EQ(entity.Id().Get(), 0xFFFF);
    EXPECT_EQ(entity.ActorId().Get(), 0);
    EXPECT_EQ(entity.Player().Get(), 255);
    EXPECT_EQ(entity.MaskPlayer().Get(), 255);
    EXPECT_EQ(entity.Scale(), 1.0f);
    EXPECT_EQ(entity.Position().z, 0);
    EXPECT_EQ(entity.Orientation().e[0], 1);
    EXPECT_EQ(entity.Orientation().e[1], 0);
    EXPECT_EQ(entity.TerrainType(), xScene::xLand::eType());
    EXPECT_EQ(entity.Extenders(), nullptr);
}

TEST(Entity, FieldsOfTheStateWordStayApart)
{
    eEntity entity;
    // The values reach the upper edge of their fields: 0xAB sets bit 7, just under the 0x100 flag,
    // and mode 4 sets bit 11, just under the 0x1000 one. A field that spilled over would change
    // its neighbour.
    entity.Manager(0xAB);
    entity.ConstrainMode(4);
    entity.Quantable(eEntity::eQ_Never);
    entity.SetDeleting();
    EXPECT_EQ(entity.Manager(), 0xAB);
    EXPECT_EQ(entity.ConstrainMode(), 4);
    EXPECT_EQ(entity.Quantable(), eEntity::eQ_Never);
    EXPECT_TRUE(entity.Deleting());
    // Put together this is 0x499AB. The two flags a new entity starts with, 0x100 and 0x1000, must
    // come through the setters unchanged.
    EXPECT_EQ(entity.StateWord(), 0xABu | 0x100u | (4u << 9) | 0x1000u | 0x8000u | (2u << 17));
}

// Counts the quant-usage events and the entity they name.
class eQuantWatch : public eEventable {
public:
    eQuantWatch() { SetHandler(EVENT_QUANT_USAGE); }
    void HandleEvent(eEvent& event) override
    {
        ++count;
        last = static_cast<const eEntityEventData*>(event.Data())->entity;
    }
    int count = 0;
    eEntity* last = nullptr;
};

TEST(Entity, AChangedQuantUseIsAnnouncedToTheProgramAndTheExtenders)
{
    eQuantWatch watch;
    eTestEntity entity;
    eLog log;
    // Listening for NC_Quant is what makes the entity need quants; NC_Quantable, 10 in the log, is
    // how the probe hears of the change.
    entity.Probe("worker", {Plain<NC_Quant>(), Plain<NC_Quantable>()}, &log);
    EXPECT_FALSE(entity.UsingQuant());
    // Adding the probe alone switches nothing on; the use is worked out when this is called.
    entity.UpdateQuantUsage();
    EXPECT_TRUE(entity.UsingQuant());
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(watch.last, &entity);
    EXPECT_EQ(log, (eLog{"worker:10"}));
    // No change, no news.
    entity.UpdateQuantUsage();
    EXPECT_EQ(watch.count, 1);
    // eQ_Never outweighs an extender that still wants quants. The change is announced once more,
    // with the same notification for off as for on.
    entity.Quantable(eEntity::eQ_Never);
    entity.UpdateQuantUsage();
    EXPECT_FALSE(entity.UsingQuant());
    EXPECT_EQ(watch.count, 2);
    EXPECT_EQ(log, (eLog{"worker:10", "worker:10"}));
}

}  // namespace

namespace {

TEST(EntitySetters, ScaleIsClampedAndToldOnlyWhileTheSceneIsReady)
{
    struct eCase {
        float set;
        float kept;
    };
    // The first two cases lie outside the range and end on its limits, 0.05 and 100; the third
    // passes unchanged.
    for (const eCase& c : {eCase{0.01f, 0.05f}, eCase{500.0f, 100.0f}, eCase{2.5f, 2.5f}}) {
        for (xScene::eSceneStage stage : {xScene::SS_READY, xScene::SS_LOADING}) {
            const eStage scene(stage);
            eTestEntity entity;
            eLog log;
            entity.Probe("p", {Plain<NC_Skeleton>(), Plain<NC_Scale>(), Plain<NC_Placement>()}, &log);
            entity.InitPlacement(Vec3(1, 0, 0), Vec3::I, eEntity::eIP_Position);
            entity.Scale(c.set);
            EXPECT_EQ(entity.Scale(), c.kept) << c.set;
            // The new scale is kept in both stages. What depends on the scene being ready is the
            // telling and the step of the placement frame.
            const uint16_t frame = entity.PlacementFrame();
            if (stage == xScene::SS_READY) {
                EXPECT_EQ(log, (eLog{"p:28", "p:0", "p:19"})) << c.set;
                EXPECT_EQ(frame, 1);
            } else {
                EXPECT_TRUE(log.empty()) << c.set;
                EXPECT_EQ(frame, 0);
            }
            // The value it has already: nothing happens.
            log.clear();
            // Uses the clamped value, since setting 0.01 again would only repeat the clamping and
            // not the plain case of an equal value.
            entity.Scale(entity.Scale());
            EXPECT_TRUE(log.empty()) << c.set;
        }
    }
}

TEST(EntitySetters, VisibilityIsToldWhenItChanges)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("p", {Plain<NC_Visible>()}, &log);
    // A new entity is visible already, so this call changes nothing. Of the four calls here two
    // are real changes, which gives the two entries in the log.
    entity.Visible(true);
    EXPECT_TRUE(log.empty());
    entity.Visible(false);
    EXPECT_FALSE(entity.Visible());
    entity.Visible(false);
    entity.Visible(true);
    EXPECT_EQ(log, (eLog{"p:15", "p:15"}));
}

TEST(EntitySetters, TheFirstPlayerIsSetQuietlyAndAChangeIsAnnouncedFirst)
{
    eTestEntity entity;
    eLog log;
    eSignalLog signals(entity, &log);
    ePlayerId seenWhileChanging;
    ePlayerId carried;
    // The handler reads the owner's player from inside the notification, to prove that the old
    // value is still in force when the new one is announced.
    entity.Probe("p", {Plain<NC_PlayerChanging>(), Plain<NC_Player>(), Plain<NC_UpdateModifiers>(),
                       Plain<NC_EntityChanged>()},
                 &log)
        ->On(NC_PlayerChanging::Id(), [&](xTest::eProbe& self, eNotify& n) {
            seenWhileChanging = self.Owner()->Player();
            carried = static_cast<NC_PlayerChanging&>(n).player;
        });
    entity.Player(ePlayerId(3));
    // A first player brings neither the early notification nor a signal, as there is no former
    // player to leave.
    EXPECT_EQ(log, (eLog{"p:22", "p:23"}));
    EXPECT_EQ(entity.Player(), ePlayerId(3));
    EXPECT_EQ(entity.MaskPlayer(), ePlayerId(3));

    log.clear();
    entity.Player(ePlayerId(4));
    // The order is part of the contract: 5 comes while player 3 is still set, then signal 1 lets
    // targets go, and only after that follow the entity's change and the two notifications a first
    // player gets as well.
    EXPECT_EQ(log, (eLog{"p:5", "signal:1", "p:47", "p:22", "p:23"}));
    EXPECT_EQ(seenWhileChanging, ePlayerId(3));
    EXPECT_EQ(carried, ePlayerId(4));
    EXPECT_EQ(entity.MaskPlayer(), ePlayerId(4));

    log.clear();
    entity.Player(ePlayerId(4));
    EXPECT_TRUE(log.empty());
}

// A view that logs the animation commands it gets.
class eLoggedView : public eView {
public:
    explicit eLoggedView(eLog* log) : log_(log) {}
    // Hands the command on after logging it, so the view's own handling of animation still runs.
    void Animation(int bits) override
    {
        log_->push_back("view:" + std::to_string(bits));
        eView::Animation(bits);
    }

private:
    eLog* log_;
};

TEST(EntityInactive, LeavingPlayStopsQuantsHidesAndSignalsBeforeTheNotice)
{
    eTestEntity entity;
    eLog log;
    eEventLog events(&log, {EVENT_QUANT_USAGE});
    eSignalLog signals(entity, &log);
    entity.Probe("p", {Plain<NC_Quant>(), Plain<NC_Quantable>(), Plain<NC_Visible>(), Plain<NC_Inactive>(),
                       Plain<NC_EntityChanged>()},
                 &log);
    // The entity has to be using quants first, or leaving play would have nothing to stop and the
    // log would lack the event.
    entity.UpdateQuantUsage();
    ASSERT_TRUE(entity.UsingQuant());
    log.clear();

    // No skeleton: nothing of the views to pause.
    entity.Inactive(true);
    EXPECT_TRUE(entity.Inactive());
    EXPECT_FALSE(entity.UsingQuant());
    EXPECT_FALSE(entity.Visible());
    // Visibility goes first, then the use of quants with its event and its notification 10, then
    // the entity's change and signal 3. The notice of inactivity, 14, is last, so whoever hears it
    // finds the entity hidden, stopped and released by its targets.
    EXPECT_EQ(log, (eLog{"p:15", "event:13032", "p:10", "p:47", "signal:3", "p:14"}));

    log.clear();
    entity.Inactive(true);
    EXPECT_TRUE(log.empty());
    entity.Inactive(false);
    EXPECT_TRUE(entity.Visible());
    EXPECT_TRUE(entity.UsingQuant());
    // Coming back runs in the same order but delivers no signal and no change of the entity:
    // whoever dropped it does not get it back.
    EXPECT_EQ(log, (eLog{"p:15", "event:13032", "p:10", "p:14"}));
}

TEST(EntityInactive, AnimatedViewsArePausedAndResumedWithTheEntity)
{
    const xTest::eSceneFixture scene;
    eOpenEntity entity;
    entity.Instance(1);
    eLog log;
    auto* running = new eLoggedView(&log);
    auto* still = new eLoggedView(&log);
    // Only this view is animating. The other one hangs on a child bone and stands still, to show
    // that a pause concerns running views alone.
    running->Flag(eView::F_ANIMATING, true);
    entity.Skeleton()->AddView(running);
    auto* arm = new xBone::eBone;
    arm->LinkTo(entity.Skeleton());
    arm->AddView(still);

    entity.Inactive(true);
    // The mark records which views the entity itself has paused. Without it the return to play
    // could not tell them from views that had been still all along.
    const eViewFlags::eId paused = eViewFlags::Definition().Find("paused_by_inactive");
    EXPECT_TRUE(running->Flag(paused));
    EXPECT_FALSE(still->Flag(paused));
    // An inactive entity's skeleton is out of the view volumes altogether, neither inserted nor
    // waiting to be.
    EXPECT_FALSE(entity.Skeleton()->ViewVolumeMarked() || entity.Skeleton()->ViewVolumeInserted());
    EXPECT_EQ(log, (eLog{"view:2"}));

    log.clear();
    entity.Inactive(false);
    EXPECT_FALSE(running->Flag(paused));
    EXPECT_EQ(log, (eLog{"view:5"}));
    // On return the volume is flagged as changed.
    EXPECT_TRUE(entity.Skeleton()->ViewVolumeChanged());
}

// Objects at namespace scope, so the two names are registered before a test asks for them. The
// probes listen to nothing and therefore need no log.
const eFactoryEntry linkerFactory("linker", []() -> eExtender* { return new xTest::eProbe("linker", {}, nullptr); });
const eFactoryEntry fsmFactory("fsm", []() -> eExtender* { return new xTest::eProbe("fsm", {}, nullptr); });

TEST(EntityExtenders, CreatedByNameWithoutCaseFoundByExactName)
{
    eTestEntity entity;
    eExtender* machine = entity.ExtenderCreate("fsm");
    ASSERT_NE(machine, nullptr);

    eExtender* linker = entity.ExtenderCreate("Linker");
    ASSERT_NE(linker, nullptr);
    EXPECT_STREQ(linker->Name(), "linker");
    EXPECT_EQ(entity.ExtenderFind("linker"), linker);
    EXPECT_EQ(linker->Owner(), &entity);

    // Creating looks the name up without case and hands back the extender that exists already;
    // finding compares exactly, so the same spelling gives null in the next line.
    EXPECT_EQ(entity.ExtenderCreate("FSM"), machine);
    EXPECT_EQ(entity.ExtenderFind("FSM"), nullptr);
    // A dotted name whose base exists is an error and not a second extender.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { entity.ExtenderCreate("fsm.x"); })),
              "Hierarchical extender \"fsm.x\" already created, use only base name (entity, 537)");
    // An unknown name only gives null. Of the five creations tried here, two have attached
    // something.
    EXPECT_EQ(entity.ExtenderCreate("nobody"), nullptr);
    EXPECT_EQ(entity.Extenders()->Attached().size(), 2u);
}

TEST(EntityDelete, MarksOnceAndSetsTheQuietFlagByMode)
{
    struct eCase {
        eDeleteMode mode;
        bool quietBefore;
        bool quietAfter;
    };
    // DM_PLAIN leaves the quiet flag as it finds it, DM_QUIET sets it and DM_LOUD clears it. Each
    // row starts from a value that would show a wrong treatment.
    for (const eCase& c : {eCase{DM_PLAIN, true, true}, eCase{DM_PLAIN, false, false}, eCase{DM_QUIET, false, true},
                           eCase{DM_LOUD, true, false}}) {
        // The entity can live on the stack because Delete only marks it and tells of it; nothing
        // is freed here.
        eTestEntity entity;
        eLog log;
        eEventLog events(&log, {EVENT_DELETING});
        entity.Probe("p", {Plain<NC_Delete>()}, &log);
        entity.Flag(xFlags::deleting_quite, c.quietBefore);
        Delete(&entity, c.mode);
        EXPECT_TRUE(entity.Deleting());
        EXPECT_EQ(entity.Flag(xFlags::deleting_quite), c.quietAfter) << c.mode;
        EXPECT_EQ(log, (eLog{"event:13031", "p:12"})) << c.mode;
        EXPECT_EQ(events.entities, (std::vector<eEntity*>{&entity}));

        // A second request changes nothing.
        Delete(&entity, c.quietAfter ? DM_LOUD : DM_QUIET);
        // Asks for the opposite mode, so a second request that took effect would turn the flag and
        // lengthen the log.
        EXPECT_EQ(entity.Flag(xFlags::deleting_quite), c.quietAfter) << c.mode;
        EXPECT_EQ(log.size(), 2u) << c.mode;
    }
    // A null entity is accepted and ignored.
    Delete(nullptr, DM_QUIET);
}

TEST(EntityInstance, TakesWhatItsPrototypeHandsOn)
{
    eTestEntity prototype;
    eLog log;
    prototype.RawId(xRaw::eId("knight"));
    prototype.ConstrainMode(eEntity::eCM_Surface);
    prototype.Quantable(eEntity::eQ_Always);
    prototype.Scale(3);
    prototype.Flag(xFlags::able_select, true);  // inherited
    prototype.Flag(xFlags::stored, true);       // not inherited
    // Set on the prototype to prove that it stays there: the instance below begins without a valid
    // player.
    prototype.Player(ePlayerId(2));
    prototype.CreateSkeleton();
    prototype.CreateProperties();
    prototype.Probe("p", {Plain<NC_Quant>()}, &log);

    eOpenEntity instance;
    // Plain values are taken over, while skeleton, properties and extenders are made anew with the
    // instance as their owner. Sharing one of them would let a change to the instance reach the
    // prototype.
    instance.MakeInstanceLocal(&prototype, 0);
    EXPECT_FALSE(instance.Raw());
    EXPECT_EQ(instance.ConstrainMode(), eEntity::eCM_Surface);
    EXPECT_EQ(instance.Quantable(), eEntity::eQ_Always);
    EXPECT_EQ(instance.RawId(), xRaw::eId("knight"));
    EXPECT_EQ(instance.Scale(), 3.0f);
    EXPECT_TRUE(instance.Flag(xFlags::able_select));
    EXPECT_FALSE(instance.Flag(xFlags::stored));
    EXPECT_FALSE(instance.Player().IsValid());
    ASSERT_NE(instance.Skeleton(), nullptr);
    EXPECT_NE(instance.Skeleton(), prototype.Skeleton());
    EXPECT_EQ(instance.Skeleton()->Owner(), &instance);
    EXPECT_NE(instance.Properties(), prototype.Properties());
    // The instance must have a set of its own, not the common empty one.
    EXPECT_NE(instance.Properties(), eProperties::Empty());
    eExtender* copy = instance.ExtenderFind("p");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prototype.ExtenderFind("p"));
    EXPECT_EQ(copy->Owner(), &instance);

    // A prototype without a skeleton still leaves the instance one.
    eOpenEntity bare;
    const eEntity empty;
    bare.MakeInstanceLocal(&empty, 0);
    ASSERT_NE(bare.Skeleton(), nullptr);
    EXPECT_EQ(bare.Skeleton()->Owner(), &bare);
}

TEST(EntitySkeleton, ANewSkeletonIsOwnedToldAndRemembersWhereItCameFrom)
{
    const xTest::eSceneFixture scene;
    eOpenEntity entity;
    entity.Instance(1).RawId(xRaw::eId("knight"));
    eLog log;
    entity.Probe("p", {Plain<NC_Skeleton>()}, &log);
    // With no source named, the origin is the entity's own raw id.
    EXPECT_EQ(entity.SkeletonOrigin(), xRaw::eId("knight"));
    auto* view = new eLoggedView(&log);
    entity.Skeleton()->AddView(view);

    // The entity takes the new skeleton over and the old one is destroyed, so neither pointers to
    // the old skeleton nor its views may be used after the next call.
    auto* taken = new eSkeleton;
    entity.Skeleton(taken, xRaw::eId("horse"));
    EXPECT_EQ(entity.Skeleton(), taken);
    EXPECT_EQ(entity.RootBone(), taken);
    EXPECT_EQ(taken->Owner(), &entity);
    EXPECT_EQ(entity.SkeletonOrigin(), xRaw::eId("horse"));
    EXPECT_TRUE(taken->ViewVolumeChanged());
    // The old skeleton's views died with it (their animation stopped).
    EXPECT_EQ(log, (eLog{"view:6", "p:0"}));

    // The same skeleton again only changes the source.
    log.clear();
    // Handing in the skeleton it already has must not destroy it. The source is reset, so the
    // origin falls back from horse to knight, and the notification is still sent.
    entity.Skeleton(taken, xRaw::eId());
    EXPECT_EQ(entity.Skeleton(), taken);
    EXPECT_EQ(entity.SkeletonOrigin(), xRaw::eId("knight"));
    EXPECT_EQ(log, (eLog{"p:0"}));
}

TEST(EntityOperatable, AnExtenderMayOverruleTheFlag)
{
    eTestEntity entity;
    eLog log;
    eSignalLog signals(entity, &log);
    // Captured by reference, so the test can change the probe's answer between two updates.
    bool answer = true;
    entity.Probe("p", {Plain<NC_GetOperatable>(), Plain<NC_Operatable>()}, &log)
        ->On(NC_GetOperatable::Id(), [&](xTest::eProbe&, eNotify& n) { static_cast<NC_GetOperatable&>(n).Value(answer); });
    entity.UpdateOperatable();
    EXPECT_TRUE(entity.Operatable());
    // The question, 40, is asked on each update; 21 and the signal follow only when the answer
    // changes the state, as the second update shows.
    EXPECT_EQ(log, (eLog{"p:40", "p:21", "signal:1"}));
    log.clear();
    entity.UpdateOperatable();
    EXPECT_EQ(log, (eLog{"p:40"}));
    answer = false;
    // The flag is switched on against an extender that now says no, and the extender's answer
    // wins.
    entity.Flag(xFlags::auto_operatable, true);
    entity.UpdateOperatable();
    EXPECT_FALSE(entity.Operatable());
}

}  // namespace
