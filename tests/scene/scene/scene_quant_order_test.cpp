// The handlers a quant calls over a small scene, in their order: the two
// passes over the quantable entities, each entity's list in its registered
// order, and what handlers change during a pass counting from the next one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../entity/probe.h"
#include "scene/entity/entity_api.h"
#include "loombase/quant.h"
#include "scene/entity/entity_extenders.h"
#include "scene/scene/scene.h"

namespace {

using xEntity::NC_Quant;
using xEntity::NC_QuantBefore;
using xEntity::NC_Spawn;
using xTest::eLog;
using xTest::eProbe;
using xTest::eTestEntity;
using xTest::eWish;
using xTest::Plain;
using xTest::Wish;

class SceneQuantOrder : public testing::Test {
protected:
    SceneQuantOrder() { scene.Create(); }
    ~SceneQuantOrder() override { scene.Destroy(); }

    // A live entity, registered; spawned by the test once its probes are on.
    eTestEntity* Entity()
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new eTestEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        return entity;
    }

    xScene::eScene scene;
    eLog log;
};

TEST_F(SceneQuantOrder, EveryHandlerIsCalledInTheOrderOfItsPassEntityAndList)
{
    // a: first, before a named one, plain, disabled and passive entries.
    eTestEntity* a = Entity();
    a->Probe("a1", {Plain<NC_Quant>(), Plain<NC_QuantBefore>(), Plain<NC_Spawn>()}, &log);
    a->Probe("a2", {Wish<NC_Quant>(eWish::first)}, &log);
    a->Probe("a3", {Wish<NC_Quant>(eWish::before, "a1")}, &log);
    a->Probe("a4", {Plain<NC_Quant>(xEntity::eNF_Disabled)}, &log);
    a->Probe("a5", {Plain<NC_Quant>(xEntity::eNF_Passive)}, &log);
    // b: the first handler answers, which ends b's list and only b's.
    eTestEntity* b = Entity();
    b->Probe("b1", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [](eProbe&, xEntity::eNotify& n) { n.Answer(); });
    b->Probe("b2", {Plain<NC_Quant>()}, &log);
    // c: its first handler, once, disables a later entry, enables a
    // disabled one and sends a notification to a.
    eTestEntity* c = Entity();
    eProbe* c2 = nullptr;
    eProbe* c3 = nullptr;
    bool once = true;
    c->Probe("c1", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (!once)
            return;
        once = false;
        c2->NotifyEnable<NC_Quant>(false);
        c3->NotifyEnable<NC_Quant>(true);
        NC_Spawn().Send(a);
    });
    c2 = c->Probe("c2", {Plain<NC_Quant>()}, &log);
    c3 = c->Probe("c3", {Plain<NC_Quant>(xEntity::eNF_Disabled)}, &log);
    // d: its first handler removes the second, which stays for this pass.
    eTestEntity* d = Entity();
    d->Probe("d1", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        d->ExtenderDelete(d->ExtenderFind("d2"));
    });
    d->Probe("d2", {Plain<NC_Quant>()}, &log);
    for (eTestEntity* entity : {a, b, c, d})
        entity->Spawn();
    log.clear();

    scene.Quant();
    EXPECT_EQ(log, (eLog{"a1:8", "a2:9", "a3:9", "a1:9", "a5:9", "b1:9", "c1:9", "a1:7", "c2:9", "d1:9", "d2:9"}));
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, (eLog{"a1:8", "a2:9", "a3:9", "a1:9", "a5:9", "b1:9", "c1:9", "c3:9", "d1:9"}));
    EXPECT_EQ(d->ExtenderFind("d2"), nullptr);
}

TEST_F(SceneQuantOrder, AHandlerThatReachesAnotherEntityOfThePassMeetsItsListAsItIs)
{
    // The first entity's handler attaches a handler to the second and
    // disables the second's own: the second's walk, which starts after,
    // sees both changes.
    eTestEntity* first = Entity();
    eTestEntity* second = Entity();
    eProbe* own = second->Probe("own", {Plain<NC_Quant>()}, &log);
    bool once = true;
    first->Probe("first", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (!once)
            return;
        once = false;
        second->Probe("joined", {Wish<NC_Quant>(eWish::first)}, &log);
        own->NotifyEnable<NC_Quant>(false);
    });
    first->Spawn();
    second->Spawn();
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, (eLog{"first:9", "joined:9"}));
}

TEST_F(SceneQuantOrder, OverManyEntitiesWhatHandlersChangeCountsAsOverFew)
{
    // More entities than the pass fetches ahead. The first one's first
    // handler, once, destroys the fourth entity, which the pass has fetched
    // ahead by then, and replaces its own entity's later handler: the one
    // put in the slot is called in this pass already. The sixth entity's
    // handler, once, gives its entity a handler (from the next pass on) and
    // disables the eighth entity's one.
    std::vector<eTestEntity*> entities;
    std::vector<eProbe*> probes;
    for (int i = 0; i < 12; ++i) {
        entities.push_back(Entity());
        if (i == 0)
            entities[0]->Probe("x", {Wish<NC_Quant>(eWish::first)}, &log);
        probes.push_back(entities.back()->Probe(("e" + std::to_string(i)).c_str(), {Plain<NC_Quant>()}, &log));
    }
    auto fresh = std::make_unique<eProbe>("fresh", std::vector<eWish>{Plain<NC_Quant>()}, &log);
    bool once = true;
    static_cast<eProbe*>(entities[0]->ExtenderFind("x"))->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (!once)
            return;
        once = false;
        xEntity::Delete(entities[3], xEntity::DM_PLAIN);
        scene.RemoveNow(entities[3]);
        entities[3]->Destroy();
        entities[0]->Extenders()->Replace("e0", fresh.release());
    });
    bool joined = false;
    probes[5]->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (joined)
            return;
        joined = true;
        entities[5]->Probe("late", {Plain<NC_Quant>()}, &log);
        probes[7]->NotifyEnable<NC_Quant>(false);
    });
    for (eTestEntity* entity : entities)
        entity->Spawn();
    log.clear();

    scene.Quant();
    EXPECT_EQ(log, (eLog{"x:9", "fresh:9", "e1:9", "e2:9", "e4:9", "e5:9", "e6:9", "e8:9", "e9:9", "e10:9", "e11:9"}));
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, (eLog{"x:9", "fresh:9", "e1:9", "e2:9", "e4:9", "e5:9", "late:9", "e6:9", "e8:9", "e9:9", "e10:9",
                         "e11:9"}));
    // The replaced handler is the caller's.
    delete probes[0];
}

TEST_F(SceneQuantOrder, AHandlerThatLeavesOrThrowsEndsOnlyTheWalkOfItsOwnTable)
{
    // Twelve entities of one handler each. In the first quant the third
    // one's handler deletes itself: it stays while it runs, goes once its
    // table's walk ends, and the pass goes on. In the second the fifth
    // one's handler throws: the pass stops there and leaves no walk on its
    // table, so that its deletion afterwards is done at once.
    std::vector<eTestEntity*> entities;
    std::vector<eProbe*> probes;
    for (int i = 0; i < 12; ++i) {
        entities.push_back(Entity());
        probes.push_back(entities.back()->Probe(("e" + std::to_string(i)).c_str(), {Plain<NC_Quant>()}, &log));
    }
    probes[2]->On(NC_Quant::Id(), [&](eProbe& self, xEntity::eNotify&) {
        entities[2]->ExtenderDelete(&self);
        EXPECT_EQ(entities[2]->ExtenderFind("e2"), &self);
    });
    int heardByFifth = 0;
    probes[4]->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (++heardByFifth == 2)
            throw std::runtime_error("stop");
    });
    for (eTestEntity* entity : entities)
        entity->Spawn();
    const auto heard = [](std::initializer_list<int> numbers) -> eLog {
        eLog names;
        for (int i : numbers)
            names.push_back("e" + std::to_string(i) + ":9");
        return names;
    };
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, heard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(entities[2]->ExtenderFind("e2"), nullptr);
    log.clear();
    EXPECT_THROW(scene.Quant(), std::runtime_error);
    EXPECT_EQ(log, heard({0, 1, 3, 4}));
    entities[4]->ExtenderDelete(probes[4]);
    EXPECT_EQ(entities[4]->ExtenderFind("e4"), nullptr);
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, heard({0, 1, 3, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(SceneQuantOrder, AnIdleHandlerIsPassedOverWhileTheClockLiesInItsSpan)
{
    // "idle" tells its table, in each quant it hears, that its quant changes
    // nothing for 100 ms; "busy" beside it, on the same entity, hears every
    // quant, and "other" on a second entity too.
    const uint32_t start = eQuantImpl::current;
    eTestEntity* a = Entity();
    eProbe* idle = a->Probe("idle", {Plain<NC_Quant>()}, &log);
    idle->On(NC_Quant::Id(), [&](eProbe& self, xEntity::eNotify&) {
        a->Extenders()->QuantIdle(&self, eQuantImpl::current, 100);
    });
    a->Probe("busy", {Plain<NC_Quant>()}, &log);
    eTestEntity* b = Entity();
    eProbe* other = b->Probe("other", {Plain<NC_Quant>()}, &log);
    a->Spawn();
    b->Spawn();
    struct eStep {
        uint32_t at;  // ms after the start
        bool wake;    // the idle handler woken before the quant
        eLog heard;
    };
    const eStep steps[] = {
        {0, false, {"idle:9", "busy:9", "other:9"}},
        {40, false, {"busy:9", "other:9"}},
        {99, false, {"busy:9", "other:9"}},
        {100, false, {"idle:9", "busy:9", "other:9"}},   // the span ended
        {150, true, {"idle:9", "busy:9", "other:9"}},    // woken
        {160, false, {"busy:9", "other:9"}},
        {100, false, {"idle:9", "busy:9", "other:9"}},   // the clock went back
    };
    for (const eStep& step : steps) {
        eQuantImpl::current = start + step.at;
        if (step.wake)
            a->Extenders()->QuantWake(idle);
        log.clear();
        scene.Quant();
        EXPECT_EQ(log, step.heard) << "at " << step.at;
    }
    // Idle, then gone: the handler put in its slot is not taken for idle.
    eQuantImpl::current = start + 200;
    scene.Quant();
    b->Extenders()->QuantIdle(other, eQuantImpl::current, 100);
    a->Extenders()->Replace("idle", new eProbe("fresh", {Plain<NC_Quant>()}, &log));
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, (eLog{"fresh:9", "busy:9"}));
    delete idle;
    eQuantImpl::current = start;
}

TEST_F(SceneQuantOrder, OverManyEntitiesAnIdleSpanToldDuringThePassCountsInIt)
{
    // 150 entities, the odd ones idle for 100 ms. In the first quant the
    // first entity's handler wakes the 131st and sends the 70th to idle:
    // the pass runs the one and passes over the other; once the spans end,
    // every entity runs again. Once no entity idles, one sent to idle by
    // the first entity's handler is still passed over in that pass.
    const uint32_t start = eQuantImpl::current;
    std::vector<eTestEntity*> entities;
    std::vector<eProbe*> probes;
    for (int i = 0; i < 150; ++i) {
        entities.push_back(Entity());
        probes.push_back(entities.back()->Probe(("e" + std::to_string(i)).c_str(), {Plain<NC_Quant>()}, &log));
    }
    bool once = true;
    bool later = false;
    probes[0]->On(NC_Quant::Id(), [&](eProbe&, xEntity::eNotify&) {
        if (later)
            entities[99]->Extenders()->QuantIdle(probes[99], eQuantImpl::current, 100);
        later = false;
        if (!once)
            return;
        once = false;
        entities[131]->Extenders()->QuantWake(probes[131]);
        entities[70]->Extenders()->QuantIdle(probes[70], eQuantImpl::current, 100);
    });
    for (eTestEntity* entity : entities)
        entity->Spawn();
    for (int i = 1; i < 150; i += 2)
        entities[size_t(i)]->Extenders()->QuantIdle(probes[size_t(i)], start, 100);
    eLog expected;
    for (int i = 0; i < 150; ++i)
        if ((i % 2 == 0 && i != 70) || i == 131)
            expected.push_back("e" + std::to_string(i) + ":9");
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, expected);
    eQuantImpl::current = start + 100;
    expected.clear();
    for (int i = 0; i < 150; ++i)
        expected.push_back("e" + std::to_string(i) + ":9");
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, expected);
    // With no span anywhere, one told during the pass still counts in it.
    for (size_t i = 0; i < 150; ++i)
        entities[i]->Extenders()->QuantWake(probes[i]);
    later = true;
    expected.erase(expected.begin() + 99);
    log.clear();
    scene.Quant();
    EXPECT_EQ(log, expected);
    eQuantImpl::current = start;
}

}  // namespace
