/*
 * Drives eScene from Create to Destroy and checks the order of what it does: quant passes,
 * deferred deletion, id remapping, spawning by priority, scene events and the synchronisation
 * checksum. Probes, extenders and spawners write to one shared journal, which the tests clear
 * before the step they measure and then compare whole. SceneObjectTest holds a created scene for
 * each test, while the plain tests build their own to look at the moments before Create and after
 * Destroy. Several tests change global state, such as the generator, the clock or the
 * floating-point control word, and put it back.
 */
#include "scene/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "../entity/probe.h"
#include "base/convert.h"
#include "base/event_value.h"
#include "base/fpu.h"
#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "quant_frames.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_delivery.h"
#include "scene/entity/entity_flags.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_spawner.h"
#include "scene/scene/scene_state.h"
#include "scene/scene/scene_syncer.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using xEntity::NC_Quant;
using xEntity::NC_QuantBefore;
using xScene::eScene;
using xTest::eTestEntity;

// What the scene extenders and entities of a test did, in order.
xTest::eLog journal;

// A scene extender that writes its name to the journal when quanted, and
// then does what the test asks of it.
class eQuanted : public xScene::eExtender {
public:
    // The record is kept by reference, so it must outlive the extender; the records below have
    // static storage.
    eQuanted(const eStaticInfo& info, eQuantInfo quant) : info_(info), quant_(quant) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    eQuantInfo QuantInfo() const override { return quant_; }
    void Quant() override
    {
        journal.push_back(E_Name());
        // The name is logged before the callback runs, so whatever the callback causes appears
        // later in the journal. An empty callback is skipped, as calling it would throw.
        if (then)
            then();
    }
    std::function<void()> then;

private:
    const eStaticInfo& info_;
    eQuantInfo quant_;
};

extern const xScene::eExtender::eStaticInfo first9, first5, between, after;
// The factory passes its own record to the extender, so E_StaticInfo of the made object leads back
// to the record that created it.
#define QUANTED(record, name, order, priority)                                                             \
    const xScene::eExtender::eStaticInfo record(name, [] () -> xScene::eExtender* {                        \
        return new eQuanted(record, {order, priority});                                                     \
    })
// Within one order the higher priority runs first: t.first9 is quanted before t.first5, although
// it is defined after it.
QUANTED(first5, "t.first5", xScene::ESQO_BeforeEntities, 5);
QUANTED(first9, "t.first9", xScene::ESQO_BeforeEntities, 9);
QUANTED(between, "t.between", xScene::ESQO_BetweenEntities, 0);
QUANTED(after, "t.after", xScene::ESQO_AfterEntities, 0);

eQuanted& Quanted(const xScene::eExtender::eStaticInfo& info)
{
    // The cast holds only for records defined with QUANTED, whose factories return an eQuanted.
    return *static_cast<eQuanted*>(xScene::eExtender::SE_Get(info));
}

// Records the delivery signals of an entity.
class eSignals : public xEntity::xDelivery::eReceiver {
public:
    void HandleSignal(const xEntity::xDelivery::eInfo& info) override { signals.push_back(info.signal); }
    std::vector<uint32_t> signals;
};

// A live entity: an instance, which the scene destroys with its notices
// (a prototype goes without them).
eTestEntity* Live()
{
    // One prototype serves all instances made here and is not deleted, so it outlives them.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* entity = new eTestEntity;
    entity->MakeInstance(prototype, 0);
    return entity;
}

// A created scene, destroyed and deleted at the end.
class SceneObjectTest : public testing::Test {
protected:
    SceneObjectTest()
    {
        journal.clear();
        scene = new eScene;
        scene->Create();
    }
    ~SceneObjectTest() override
    {
        // Destroy takes the entities still registered with it, which is why the tests do not
        // delete those themselves.
        scene->Destroy();
        delete scene;
    }

    // A registered entity whose probe logs the quant notifications.
    eTestEntity* Quantable(const char* name)
    {
        eTestEntity* entity = Live();
        // The probe logs the name and the notification's number: "a:8" for NC_QuantBefore, "a:9"
        // for NC_Quant and "a:11" for NC_Destroy.
        entity->Probe(name, {xTest::Plain<NC_QuantBefore>(), xTest::Plain<NC_Quant>(), xTest::Plain<xEntity::NC_Destroy>()},
                      &journal);
        scene->RegisterEntity(entity, true);
        // Registering alone does not bring an entity into the quant passes; spawning does.
        entity->Spawn();
        return entity;
    }
    eTestEntity* Plain()
    {
        // Left unspawned, this entity occupies an id but takes no part in the quants.
        eTestEntity* entity = Live();
        scene->RegisterEntity(entity, true);
        return entity;
    }
    // The quant is started through the event, so the scene's subscription to it is exercised as
    // well.
    void RunQuant() { eEvent(xScene::EVENT_QUANT).Send(); }

    eScene* scene;
};

TEST_F(SceneObjectTest, QuantRunsExtendersAndEntitiesInTheirOrderThenPurges)
{
    // The extenders are requested in an order unlike the expected one, so the journal can only
    // follow their QuantInfo.
    for (const auto* info : {&after, &between, &first5, &first9})
        Quanted(*info);
    eTestEntity* a = Quantable("a");
    eTestEntity* b = Quantable("b");
    journal.clear();
    // Deleted between the passes, b is still quanted; it goes at the end.
    Quanted(between).then = [&] { xEntity::Delete(b, xEntity::DM_PLAIN); };
    RunQuant();
    // Number 8 reaches both entities before the extender between the passes, and number 9 reaches
    // both after it. The destroy notice b:11 comes behind even t.after, which shows that the purge
    // is the last step.
    EXPECT_EQ(journal,
              (xTest::eLog{"t.first9", "t.first5", "a:8", "b:8", "t.between", "a:9", "b:9", "t.after", "b:11"}));
    EXPECT_EQ(scene->QuantEntitiesCount(), 1u);
    (void)a;
}

TEST_F(SceneObjectTest, EntityJoiningDuringAPassWaitsAndOneLeavingIsSkipped)
{
    eTestEntity* a = Quantable("a");
    eTestEntity* b = Quantable("b");
    eTestEntity* c = Live();
    c->Probe("c", {xTest::Plain<NC_Quant>()}, &journal);
    // Registered but not spawned, c is unknown to the quant passes until a's handler spawns it.
    scene->RegisterEntity(c, true);
    journal.clear();
    // a's quant starts c using quant and stops b.
    static_cast<xTest::eProbe*>(a->ExtenderFind("a"))->On(NC_Quant::Id(), [&](xTest::eProbe&, xEntity::eNotify&) {
        // This runs in the second pass while the scene is still walking its list, so both changes
        // below hit a list in use.
        c->Spawn();
        b->Quantable(eTestEntity::eQ_Never);
        b->UpdateQuantUsage();
    });
    RunQuant();
    // b had its 8 in the first pass and loses its 9, because it left before its turn. c joined
    // during the walk and has to wait for the next quant.
    EXPECT_EQ(journal, (xTest::eLog{"a:8", "b:8", "a:9"}));
    journal.clear();
    RunQuant();
    // c shows no 8 since its probe listens to NC_Quant alone.
    EXPECT_EQ(journal, (xTest::eLog{"a:8", "a:9", "c:9"}));
}

TEST_F(SceneObjectTest, DeletedEntityIsFoundUntilTheQuantEndsAndItsIdRestsSixtyQuants)
{
    eTestEntity* doomed = Quantable("d");
    // The id is copied now because the entity will be gone when it is looked up later.
    const xEntity::eEntityId id = doomed->Id();
    eSignals receiver;
    doomed->Catch(xEntity::xDelivery::SIGNAL_DESTROYED, &receiver);
    std::vector<bool> found;
    // The entity deletes itself from inside its own handler, so its memory has to stay valid until
    // the quant is over. The first lookup happens here, the second in the extender that runs after
    // the entities.
    static_cast<xTest::eProbe*>(doomed->ExtenderFind("d"))->On(NC_Quant::Id(), [&](xTest::eProbe&, xEntity::eNotify&) {
        xEntity::Delete(doomed, xEntity::DM_QUIET);
        found.push_back(scene->FindEntity(id) == doomed);
    });
    Quanted(after).then = [&] { found.push_back(scene->FindEntity(id) == doomed); };
    RunQuant();
    EXPECT_EQ(found, (std::vector<bool>{true, true}));
    EXPECT_EQ(scene->FindEntity(id), nullptr);
    EXPECT_EQ(receiver.signals, std::vector<uint32_t>{7});
    // The callback compares with the freed entity and would go on adding to found in each of the
    // quants below.
    Quanted(after).then = nullptr;
    // Freed in the quant just run: the allocator avoids it until its sixty
    // quants have passed.
    for (int quant = 0; quant < 60; ++quant) {
        EXPECT_NE(Plain()->Id(), id) << quant;
        RunQuant();
    }
    // The sixty entities made in the loop keep their ids, and the rest is over after the sixtieth
    // quant, so the next entity receives the old id.
    EXPECT_EQ(Plain()->Id(), id);
}

TEST_F(SceneObjectTest, GameModeAnnouncesOnlyItsSwitchingOn)
{
    xTest::eSceneEvents events({xScene::EVENT_GAME_MODE, xScene::EVENT_GAME_MODE_AFTER});
    scene->GameMode(true);
    scene->GameMode(true);
    // The second GameMode(true) changes nothing and sends nothing, so one pair of events stands
    // for two calls.
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{13085, 13086}));
    EXPECT_TRUE(xScene::state.GameMode());
    scene->GameMode(false);
    EXPECT_EQ(events.ids.size(), 2u);
    EXPECT_FALSE(xScene::state.GameMode());
}

TEST_F(SceneObjectTest, TakenIdsReadFromAFileAreRemappedUntilTheLoadEnds)
{
    xTest::eConsoleCapture capture;
    // An entity without an id is given a valid one on registration.
    eTestEntity* none = Plain();
    EXPECT_TRUE(none->Id().IsValid());
    eTestEntity* first = Live();
    // An id set beforehand stands for one read from a file; as long as it is free, registration
    // keeps it.
    first->Id(xEntity::eEntityId(0x500));
    scene->RegisterEntity(first, true);
    EXPECT_EQ(first->Id(), xEntity::eEntityId(0x500));
    eTestEntity* second = Live();
    second->Id(xEntity::eEntityId(0x500));
    // The line names the entity as it was read.
    const string read = xEntity::Dump(second);
    // Registration replaces the id of second, so the dump for the expected console line had to be
    // taken before this call.
    scene->RegisterEntity(second, true);
    ASSERT_NE(second->Id(), xEntity::eEntityId(0x500));
    EXPECT_EQ(scene->FindEntity(xEntity::eEntityId(0x500)), first);
    EXPECT_EQ(scene->FindEntity(second->Id()), second);
    EXPECT_NE(capture.Text().find("Remap entity_id " + read + "to " +
                                  ToString(unsigned(second->Id().Get()), true)),
              string::npos)
        << capture.Text();
    // A link holding the id as read is led to the entity that was renumbered, whereas FindEntity
    // with the same number gives the first holder.
    xEntity::eEntityId link(0x500);
    scene->Validate(link);
    EXPECT_EQ(link, second->Id());
    // The payload wraps a pointer to this local, which must live until Send returns. After the
    // event the remap is forgotten and the same number passes through Validate unchanged.
    int ended = 1;
    eEventValue<int> payload(&ended);
    eEvent(xScene::EVENT_LOAD_PLACES, &payload).Send();
    xEntity::eEntityId late(0x500);
    scene->Validate(late);
    EXPECT_EQ(late, xEntity::eEntityId(0x500));
}

TEST_F(SceneObjectTest, ActorIdsRemapAndStayTakenUnlessTemporary)
{
    xTest::eConsoleCapture capture;
    auto* a = new eTestEntity;
    a->ActorId(xEntity::eActorId(7));
    scene->RegisterActor(a, true);
    eTestEntity* b = Live();
    b->ActorId(xEntity::eActorId(7));
    const string read = xEntity::Dump(b);
    scene->RegisterActor(b, true);
    ASSERT_NE(b->ActorId(), xEntity::eActorId(7));
    EXPECT_NE(b->ActorId(), xEntity::eActorId(0));
    EXPECT_NE(capture.Text().find("Remap actor_id " + read + "to " + std::to_string(b->ActorId().Get())),
              string::npos)
        << capture.Text();
    xEntity::eActorId link(7);
    scene->Validate(link);
    EXPECT_EQ(link, b->ActorId());
    EXPECT_EQ(scene->FindActor(xEntity::eActorId(7)), a);
    // Unregistering ends the lookup but keeps the number in use, so a later actor cannot receive
    // it and be mistaken for this one.
    scene->RegisterActor(a, false);
    EXPECT_EQ(scene->FindActor(xEntity::eActorId(7)), nullptr);
    EXPECT_TRUE(scene->ActorIds().InUse(7));
    const uint16_t temporary = b->ActorId().Get();
    // The flag has to be set before unregistering, because that call decides whether the number is
    // released.
    b->Flag(xEntity::xFlags::temporary_uid, true);
    scene->RegisterActor(b, false);
    EXPECT_FALSE(scene->ActorIds().InUse(temporary));
    // Both were registered as actors only, not as entities, so the scene does not destroy them and
    // the test must.
    delete a;
    delete b;
}

TEST_F(SceneObjectTest, RunningOutOfActorIdsIsAnErrorNamingTheCause)
{
    xTest::eThrowingHandlerGuard guard;
    eTestEntity entity;
    std::set<uint16_t> given;
    for (int i = 0; i < 32767; ++i) {
        // Clearing the id makes registration draw a new one. As the entity is not temporary, each
        // number stays taken after it leaves, so a single entity can use up the whole range.
        entity.ActorId(xEntity::eActorId());
        scene->RegisterActor(&entity, true);
        given.insert(entity.ActorId().Get());
        scene->RegisterActor(&entity, false);
    }
    EXPECT_EQ(given.size(), 32767u);
    EXPECT_EQ(given.count(0), 0u);
    entity.ActorId(xEntity::eActorId());
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { scene->RegisterActor(&entity, true); })),
              "Out of actor ids: all 32767 are taken (scene_ids, 41)");
    // The failed registration leaves the entity without an id.
    EXPECT_TRUE(entity.ActorId().IsNone());
}

TEST_F(SceneObjectTest, InitSpawnsByPriorityInTwoPassesAndMakesTheSceneReady)
{
    xTest::eSceneEvents events({xScene::EVENT_INIT_BEGIN, xScene::EVENT_INIT_PREPARED, xScene::EVENT_READY});
    EXPECT_EQ(xScene::state.Stage(), xScene::SS_LOADING);
    // Each entity answers its priority and logs its spawn; 0 answers none.
    const std::pair<const char*, int> entities[] = {
        {"late", 40}, {"none", 0}, {"first", -65535}, {"early", -20}, {"never", 70000}, {"low", -65536},
    };
    for (const auto& [name, priority] : entities) {
        eTestEntity* entity = Live();
        auto* probe = entity->Probe(name, {xTest::Plain<xEntity::NC_GetSpawnPriority>(), xTest::Plain<xEntity::NC_Spawn>()},
                                    &journal);
        // Priority 0 in the table means that no handler is installed, so the notification goes
        // unanswered.
        if (priority != 0)
            probe->On(xEntity::NC_GetSpawnPriority::Id(),
                      [priority = priority](xTest::eProbe&, xEntity::eNotify& n) {
                          // The downcast is valid because the handler is installed under the id of
                          // this notification type.
                          static_cast<xEntity::NC_GetSpawnPriority&>(n).Value(priority);
                      });
        scene->RegisterEntity(entity, true);
    }
    journal.clear();
    scene->Init();
    xTest::eLog spawned;
    // Keeps the spawn lines and cuts their ending, so "first:7" becomes "first"; lines of the
    // priority question are dropped.
    for (const string& line : journal)
        if (line.size() > 2 && line.substr(line.size() - 2) == ":7")
            spawned.push_back(line.substr(0, line.size() - 2));
    // Lower priorities spawn earlier: -65535, -20, 40, and then the entity that gave no answer.
    // Both -65536 and 70000 lie outside the accepted range, so "low" and "never" do not spawn.
    EXPECT_EQ(spawned, (xTest::eLog{"first", "early", "late", "none"}));
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{13060, 13061, 13062}));
    EXPECT_EQ(xScene::state.Stage(), xScene::SS_READY);
    EXPECT_EQ(xRnd::randomizer, &xRnd::std);
}

// A spawner that logs what it is handed.
class eLoggingSpawner : public xScene::eSpecialSpawner {
public:
    void Spawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* parent,
               bool flag) override
    {
        // For manager 5, a parent, a set flag and x = 5 the line reads "spawn 5 parent flag 5".
        journal.push_back("spawn " + std::to_string(prototype->Manager()) + (parent ? " parent" : "") +
                          (flag ? " flag" : "") + " " + std::to_string(int(placement.Position().x)));
    }
};

TEST_F(SceneObjectTest, SpecialSpawnHandsThePrototypeToTheSpawnerOfItsType)
{
    xTest::eConsoleCapture capture;
    // The scene's static sprites, made with it, took type 4.
    eLoggingSpawner spawner;
    // The spawner took its type when it was constructed, which needs a created scene.
    EXPECT_EQ(spawner.Type(), 5);
    eTestEntity prototype, parent;
    // The prototype's manager number selects the spawner, so it has to equal the spawner's type.
    prototype.Manager(5);
    Matrix34 placement(Matrix33::ID, Vec3(5, 0, 0));
    scene->SpecialSpawn(&prototype, placement, &parent, true);
    EXPECT_EQ(journal, xTest::eLog{"spawn 5 parent flag 5"});
    // No spawner has type 6: the call logs a console line, hands nothing over and returns
    // normally.
    prototype.Manager(6);
    scene->SpecialSpawn(&prototype, placement, nullptr, false);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_NE(capture.Text().find(": Can't spawn entity, unregistered special spawner (6)"), string::npos)
        << capture.Text();
}

TEST(SceneSpawnerTypesTest, EverySceneHandsTheTypesOutAfresh)
{
    // Three hundred rounds with two spawners each need far more types than one scene can give, so
    // numbering that carried over between scenes would run out.
    for (int load = 0; load < 300; ++load) {
        eScene scene;
        scene.Create();
        // The scene's static sprites, made with it, take type 4.
        eLoggingSpawner spawner, another;
        ASSERT_EQ(spawner.Type(), 5) << load;
        ASSERT_EQ(another.Type(), 6) << load;
        scene.Destroy();
    }
}

TEST_F(SceneObjectTest, SceneHasRoomForTwoHundredFiftyTwoSpawnerTypesBesideTheNeutralManager)
{
    xTest::eThrowingHandlerGuard guard;
    // The scene's static sprites, made with it, took type 4.
    for (int type = 5; type <= 255; ++type)
        EXPECT_EQ(scene->TakeSpawnerType(), type);
    // Types 5 to 255 make 251, and with type 4 taken by the sprites the scene has given out 252,
    // so the next request fails.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { scene->TakeSpawnerType(); })),
              "Out of special spawner types: a scene takes at most 252 (scene, 505)");
}

TEST(SceneIOProgressTest, NestedRunsAnnounceOnlyTheirOutermostStartAndEnd)
{
    xTest::eSceneEvents events({xScene::EVENT_PROGRESS_START, xScene::EVENT_PROGRESS_COMPLETE, xScene::EVENT_PROGRESS_STEP});
    xScene::eIOProgress progress;
    // Outside a run an increment is ignored and announces nothing.
    progress.Increment("loading/spawning", 1);
    EXPECT_TRUE(events.ids.empty());
    progress.PrepareLoad();
    // The inner run only deepens the nesting; the type stays that of the outermost one, here a
    // load.
    progress.PrepareStore();
    EXPECT_EQ(progress.Type(), xScene::eIOProgress::eLoad);
    EXPECT_EQ(progress.Nesting(), 2);
    // With a total of 0 the share stays 0, yet the step counts: after AddTotal(4) the next
    // increment gives 2 of 4, or 0.5, and the one by 2 gives 4 of 4.
    progress.Increment("loading/spawning", 1);
    EXPECT_EQ(progress.Percent(), 0.0f);
    progress.AddTotal(4);
    progress.Increment("loading/spawning", 1);
    EXPECT_EQ(progress.Percent(), 0.5f);
    progress.Increment("loading/spawning", 2);
    EXPECT_EQ(progress.Percent(), 1.0f);
    progress.Complete();
    EXPECT_TRUE(progress.Active());
    progress.Complete();
    EXPECT_FALSE(progress.Active());
    EXPECT_EQ(progress.Total(), 0.0f);
    // A surplus Complete neither takes the nesting below 0 nor sends another event.
    progress.Complete();
    EXPECT_EQ(progress.Nesting(), 0);
    // One start, three steps for the increments inside the run, and one completion; the nested
    // start and end leave no trace.
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{13041, 13040, 13040, 13040, 13042}));
}

// Draws from the generator in force and turns its entity at every quant.
class eWalker : public xEntity::eExtender {
public:
    const char* Name() const override { return "walker"; }
    void OnNotify(xEntity::eNotify&) override
    {
        // All walkers draw from the same generator, so the value each one gets depends on the
        // order in which the scene quants them. A change in that order therefore shows in the
        // checksum.
        if (Notify<NC_Quant>())
            turns += xRnd::randomizer->Next() % 7;
    }
    void Sync(eSyncer& syncer) override { syncer << turns; }
    unsigned turns = 0;
};

// The checksum after a seeded game of 1,000 quants over 1,000 entities.
eCRC SeededRun(uint32_t seed)
{
    eScene scene;
    scene.Create();
    // The control that takes the seed comes with the scene, so seeding has to follow Create.
    xScene::eQuantControl::Get()->Seed(seed);
    for (int i = 0; i < 1000; ++i) {
        eTestEntity* entity = Live();
        entity->ExtenderAdd(new eWalker);
        scene.RegisterEntity(entity, true);
        entity->Spawn();
    }
    xTest::eQuantFrames frames;
    // Frame lengths run from 16 to 35 and repeat, so the time steps vary within a run but are the
    // same in every run.
    for (int quant = 0; quant < 1000; ++quant)
        frames.Quant(16 + quant % 20);
    eSyncer syncer;
    // The checksum is taken before Destroy, which empties the scene.
    scene.Sync(syncer);
    scene.Destroy();
    return syncer.CRC();
}

TEST(SceneSyncTest, SeededRunsAgreeOnTheChecksum)
{
    const eCRC first = SeededRun(1234);
    EXPECT_EQ(SeededRun(1234), first);
    // A different seed must give another value; otherwise the agreement above would prove nothing
    // about the generator.
    EXPECT_NE(SeededRun(4321), first);
}

// Syncs a counter, a float, a position and a name.
class eSynced : public xEntity::eExtender {
public:
    explicit eSynced(int n) : n_(n) {}
    const char* Name() const override { return "synced"; }
    void Sync(eSyncer& syncer) override
    {
        // For n_ = 3 this feeds 3, about 0.3, the vector (3, 2, -1) and "odd", so four kinds of
        // value enter the checksum.
        syncer << n_ << float(n_) * 0.1f << Vec3(float(n_), 2.0f, -1.0f) << (n_ % 2 ? "odd" : "even");
    }

private:
    int n_;
};

// Peers compare the checksum of the same state, so its value is pinned:
// the clock, the generator, entities at their places with their extenders,
// and the scene's extenders (the animation systems' count of clients among
// them).
TEST_F(SceneObjectTest, TheChecksumOfAFixedStateIsPinned)
{
    // The clock and the generator are global and part of the checksum, so they are fixed for the
    // test and restored for those that follow.
    const uint32_t savedTime = eQuantImpl::current;
    const xRnd::eRandomizer savedRandom = xRnd::synced;
    eQuantImpl::current = 12345;
    xRnd::synced = {0x2468ACE0u, 77};
    for (int i = 0; i < 40; ++i) {
        eTestEntity* entity = Plain();
        entity->ExtenderAdd(new eSynced(i));
        // Entity 3, for example, stands at (3.75, -1, 0.5), so places differ between entities and
        // include fractions.
        const Vec3 where(float(i) * 1.25f, -float(i) / 3.0f, 0.5f);
        entity->InitPlacement(where, Vec3(1.0f, 0.0f, 0.0f), eTestEntity::eIP_Position);
    }
    // The rounding mode and the exception masks enter the checksum, so a state left by earlier
    // code would change the pinned value.
    xFpu::SetDefaultState();
    eSyncer syncer;
    scene->Sync(syncer);
    eQuantImpl::current = savedTime;
    xRnd::synced = savedRandom;
    // Changing what is synced, its order or its type shifts this value.
    EXPECT_EQ(syncer.CRC().Value(), 0x2E8DBF80u);
}

TEST_F(SceneObjectTest, ChecksumTakesTheRoundingAndExceptionMasksOnly)
{
    const auto checksum = [&] {
        eSyncer syncer;
        scene->Sync(syncer);
        return syncer.CRC();
    };
    const unsigned long initial = xFpu::GetStatus();
    const eCRC plain = checksum();
    // Precision and denormal handling are changed first and stay changed while the sum is
    // compared, as neither may affect it.
    xFpu::SetState(xFpu::PC_24, xFpu::MCW_PC);
    xFpu::SetState(xFpu::DN_FLUSH, xFpu::MCW_DN);
    EXPECT_EQ(checksum(), plain);
    xFpu::SetState(xFpu::RC_UP, xFpu::MCW_RC);
    EXPECT_NE(checksum(), plain);
    // The whole initial state returns before the next change, so that the difference found there
    // comes from the exception mask alone.
    xFpu::SetState(initial, ~0ul);
    xFpu::SetState(initial & ~xFpu::EM_ZERODIVIDE, xFpu::EM_ZERODIVIDE);
    EXPECT_NE(checksum(), plain);
    // Restoring also matters beyond this test, since the control word would stay altered for the
    // code that runs next.
    xFpu::SetState(initial, ~0ul);
    EXPECT_EQ(checksum(), plain);
}

TEST_F(SceneObjectTest, GameStoresTheTimeAndTheControlsOwnSpeed)
{
    auto& control = *xScene::eQuantControl::SE_Find();
    control.DeltaQuants(40);
    control.NextQuant();
    const auto stored = [&] { return xTest::Written([&](auto& w) { control.StoreTo(w, xScene::ESP_Map); }); };
    // Outside game mode the control writes nothing to a map, even though its time has already
    // advanced to 40.
    EXPECT_EQ(stored(), "");
    scene->GameMode(true);
    EXPECT_EQ(stored(), "{quant 40}\r\n");
    control.BeginSpeed(&control, 0.5f, 1);
    EXPECT_EQ(stored(), "{quant 40}\r\n{speed 0.5}\r\n");
    // The saved state takes the synchronised generator instead.
    const xRnd::eRandomizer saved = xRnd::synced;
    xRnd::synced = {0x80000001u, 4000000000u};
    // The second number is written as a signed 32-bit value: 4000000000 - 4294967296 = -294967296.
    EXPECT_EQ(xTest::Written([&](auto& w) { control.StoreTo(w, xScene::ESP_State); }),
              "{random 0x80000001 -294967296}\r\n");
    xRnd::synced = saved;
}

TEST(SceneFindTest, EntitiesAreFoundInTheCurrentSceneThroughTheRemapWhileLoading)
{
    // With no scene in existence the lookup returns null.
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(0)), nullptr);
    EXPECT_FALSE(xScene::state.SceneExist());
    auto scene = std::make_unique<eScene>();
    scene->Create();
    EXPECT_TRUE(xScene::state.SceneExist());
    // Registered through the entities' events, as a loading place does.
    eTestEntity* first = Live();
    first->Id(xEntity::eEntityId(9));
    xScene::eRegistration registration(first, true);
    // The registration is a local handed over by pointer; the checks right after Send rely on its
    // being handled before Send returns.
    eEvent(xScene::EVENT_REGISTER_ENTITY, &registration).Send();
    eTestEntity* second = Live();
    second->Id(xEntity::eEntityId(9));
    xScene::eRegistration again(second, true);
    eEvent(xScene::EVENT_REGISTER_ENTITY, &again).Send();
    // While the scene is loading, 9 leads through the remap to second, the later arrival. After
    // Init the remap no longer applies and the same number finds first, which really holds it.
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(9)), second);
    EXPECT_EQ(xEntity::Find(second->Id()), second);
    scene->Init();
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(9)), first);
    xScene::eRegistration leaving(first, false);
    eEvent(xScene::EVENT_REGISTER_ENTITY, &leaving).Send();
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(9)), nullptr);
    // Unregistered, it stays in the scene's list until the scene goes.
    scene->Destroy();
    scene.reset();
    EXPECT_FALSE(xScene::state.SceneExist());
}

TEST(SceneLifeTest, CreateAndDestroyAnnounceTheStagesInOrder)
{
    xTest::eSceneEvents events({xScene::EVENT_CREATED, xScene::EVENT_DESTROYING, xScene::EVENT_DESTROYED});
    eScene scene;
    // Constructing a scene does not make it the current one; Create does.
    EXPECT_EQ(eScene::the, nullptr);
    scene.Create();
    EXPECT_EQ(eScene::the, &scene);
    EXPECT_EQ(xScene::state.Stage(), xScene::SS_LOADING);
    EXPECT_NE(xScene::eQuantControl::SE_Find(), nullptr);
    eTestEntity* entity = Live();
    scene.RegisterEntity(entity, true);
    eSignals receiver;
    entity->Catch(xEntity::xDelivery::SIGNAL_DESTROYED, &receiver);
    // An entity that was registered but not spawned still sends its destroyed signal when the
    // scene goes.
    scene.Destroy();
    EXPECT_EQ(receiver.signals, std::vector<uint32_t>{7});
    EXPECT_EQ(xScene::state.Stage(), xScene::SS_NONE);
    EXPECT_EQ(events.ids, (std::vector<uint32_t>{13056, 13058, 13059}));
    EXPECT_TRUE(scene.Entities().empty());
    EXPECT_EQ(xScene::eQuantControl::SE_Find(), nullptr);
}

}  // namespace
