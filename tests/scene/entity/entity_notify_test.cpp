// Dispatching notifications: order, answers, senders, nesting.
#include <gtest/gtest.h>

#include <memory>

#include "probe.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "scene/entity/entity_extenders.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

using xTest::eLog;
using xTest::eProbe;
using xTest::eTestEntity;
using xTest::Plain;

// Sends notifications to entities that carry probes and checks who received them, in what order
// and what came back. A probe writes "name:code" to the log when it is reached and then runs the
// function set for that code, which may answer, add to a sum or send something further. A dispatch
// goes through the handlers in the order they were attached and ends at the first answer; a
// notification that merely collects reaches them all. Results are written through pointers or
// references given to the query, so their targets must outlive the sending.
TEST(Notify, QueriesToAnEntityWithoutHandlersKeepTheDefault)
{
    eTestEntity bare;
    eTestEntity other;
    eLog log;
    other.Probe("spawner", {Plain<NC_Spawn>()}, &log);
    // One entity has no handlers at all, the other only one for a different code. Both must leave
    // the caller's values as they were set.
    for (const eTestEntity* entity : {&bare, &other}) {
        float mass = 0;
        Vec3 velocity = Vec3::ZERO;
        bool operatable = true;
        NC_GetVelocity query(&velocity);
        query.Send(entity);
        EXPECT_FALSE(query.Answered());
        // Nobody answered: the code word is not negative as a signed number.
        EXPECT_GE(static_cast<int32_t>(static_cast<uint32_t>(query)), 0);
        // Without an answer the word is the bare code, the same 38 that the log shows for this
        // query in the next test.
        EXPECT_EQ(static_cast<uint32_t>(query), 38u);
        EXPECT_FALSE(NC_GetMass(&mass).Send(entity).Answered());
        EXPECT_FALSE(NC_GetOperatable(&operatable).Send(entity).Answered());
        EXPECT_EQ(mass, 0);
        EXPECT_EQ(velocity.x, 0);
        EXPECT_TRUE(operatable);
    }
    // Sending to no entity is allowed and does nothing.
    NC_Spawn().Send(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(Notify, TheFirstAnswerEndsTheDispatch)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("legs", {Plain<NC_GetVelocity>()}, &log)->On(NC_GetVelocity::Id(), [](eProbe&, eNotify& n) {
        static_cast<NC_GetVelocity&>(n).Value(Vec3(1, 2, 3));
    });
    entity.Probe("wings", {Plain<NC_GetVelocity>()}, &log)->On(NC_GetVelocity::Id(), [](eProbe&, eNotify& n) {
        static_cast<NC_GetVelocity&>(n).Value(Vec3(9, 9, 9));
    });
    Vec3 velocity = Vec3::ZERO;
    NC_GetVelocity query(&velocity);
    EXPECT_TRUE(query.Send(&entity).Answered());
    EXPECT_EQ(log, (eLog{"legs:38"}));
    EXPECT_EQ(velocity.y, 2);
    // Sent again, the answered query reaches nobody.
    velocity = Vec3::ZERO;
    query.Send(&entity);
    EXPECT_EQ(log, (eLog{"legs:38"}));
    // The value was reset before the second sending, so a zero shows that no handler wrote to it
    // again.
    EXPECT_EQ(velocity.y, 0);
}

TEST(Notify, AnAnsweredPlacementQueryIsNotDispatchedAgain)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("placer", {Plain<NC_GetPlacement>()}, &log)->On(NC_GetPlacement::Id(), [](eProbe&, eNotify& n) {
        auto& query = static_cast<NC_GetPlacement&>(n);
        Matrix34 placed = Matrix34::ID;
        // The position is optional in the query and may be null, so the handler tests it before
        // reading.
        placed.Position() = query.position ? *query.position : Vec3::ZERO;
        query.Value(placed);
    });
    Matrix34 result = Matrix34::ID;
    const Vec3 where(4, 5, 6);
    NC_GetPlacement query(result, &where, nullptr);
    query.Send(&entity);
    query.Send(&entity);
    EXPECT_EQ(log, (eLog{"placer:29"}));
    EXPECT_TRUE(query.Answered());
    EXPECT_EQ(result.Position().z, 6);
}

TEST(Notify, MassIsTheSumOfEveryHandler)
{
    eTestEntity entity;
    eLog log;
    for (const char* name : {"hull", "cargo"})
        entity.Probe(name, {Plain<NC_GetMass>()}, &log)->On(NC_GetMass::Id(), [](eProbe& self, eNotify& n) {
            // Adding does not answer the query, so the dispatch goes on and each handler
            // contributes: 120.5 + 30 = 150.5.
            static_cast<NC_GetMass&>(n).Add(string(self.Name()) == "hull" ? 120.5f : 30.0f);
        });
    float mass = 0;
    EXPECT_FALSE(NC_GetMass(&mass).Send(&entity).Answered());
    EXPECT_EQ(mass, 150.5f);
    EXPECT_EQ(log, (eLog{"hull:37", "cargo:37"}));
}

TEST(Notify, PatherProfilesAreCollectedOrTheFirstAnswers)
{
    eTestEntity entity;
    eLog log;
    // Profiles stand in as addresses only.
    static const int profiles[2] = {};
    for (int i : {0, 1})
        entity.Probe(i == 0 ? "walker" : "swimmer", {Plain<NC_GetPather>()}, &log)
            ->On(NC_GetPather::Id(), [i](eProbe&, eNotify& n) {
                // The handlers act the same in both modes; whether this call collects or answers
                // is settled by the argument the query was made with.
                static_cast<NC_GetPather&>(n).Set(reinterpret_cast<const xPather::eProfile*>(&profiles[i]));
            });
    NC_GetPather all(nullptr);
    all.Send(&entity);
    EXPECT_FALSE(all.Answered());
    ASSERT_EQ(all.list.size(), 2u);
    EXPECT_EQ(all.list[0], reinterpret_cast<const xPather::eProfile*>(&profiles[0]));
    EXPECT_EQ(all.list[1], reinterpret_cast<const xPather::eProfile*>(&profiles[1]));

    const xPather::eProfile* first = nullptr;
    // With a place for the result the first profile answers the query, so the swimmer is not
    // reached and the list stays empty.
    NC_GetPather one(&first);
    one.Send(&entity);
    EXPECT_TRUE(one.Answered());
    EXPECT_TRUE(one.list.empty());
    EXPECT_EQ(first, reinterpret_cast<const xPather::eProfile*>(&profiles[0]));
    EXPECT_EQ(log, (eLog{"walker:43", "swimmer:43", "walker:43"}));
}

TEST(Notify, ASenderNeverReceivesItsOwnNotification)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("mover", {Plain<NC_Spawn>(), Plain<NC_Placement>()}, &log)
        ->On(NC_Spawn::Id(), [](eProbe& self, eNotify&) {
            // The probe names itself as the sender, so this nested dispatch skips it although it
            // listens for the same code. Otherwise it would be told of its own move.
            NC_Placement(NC_Placement::position, &self).Send(self.Owner());
        });
    entity.Probe("view", {Plain<NC_Placement>()}, &log);
    NC_Spawn().Send(&entity);
    EXPECT_EQ(log, (eLog{"mover:7", "view:28"}));
    // Anyone else's placement notice reaches both.
    log.clear();
    NC_Placement(NC_Placement::orientation, nullptr).Send(&entity);
    EXPECT_EQ(log, (eLog{"mover:28", "view:28"}));
}

TEST(Notify, AnExtenderAttachedDuringADispatchWaitsForTheNextOne)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("spawner", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [&log](eProbe& self, eNotify&) {
        auto* owner = static_cast<eTestEntity*>(self.Owner());
        // The test keeps the second quant from attaching another probe of the same name.
        if (!owner->ExtenderFind("late"))
            owner->Probe("late", {Plain<NC_Quant>()}, &log);
    });
    NC_Quant().Send(&entity);
    // The new probe listens for the very code being dispatched, so it must be kept out of the
    // round already under way.
    EXPECT_EQ(log, (eLog{"spawner:9"}));
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (eLog{"spawner:9", "spawner:9", "late:9"}));
}

// Answers whether its Notify test for NC_Quant held while it was told of
// its owner.
class eOwnerWatcher : public eExtender {
public:
    const char* Name() const override { return "watcher"; }
    void OnNotify(eNotify& notify) override
    {
        if (notify == NOTIFY_OWNER_SET)
            quantDuringOwnerSet = Notify<NC_Quant>();
        else
            Notify<NC_Quant>();
    }
    int ownerSets = 0;
    // It starts as true, so a false result proves that the owner notice arrived and that the
    // question was asked.
    bool quantDuringOwnerSet = true;
};

TEST(Notify, TheOwnerIsToldOnceAndNoCodeHoldsMeanwhile)
{
    eTestEntity entity;
    eOwnerWatcher* watcher = nullptr;
    entity.Probe("host", {Plain<NC_Quant>()}, nullptr)->On(NC_Quant::Id(), [&watcher](eProbe& self, eNotify&) {
        watcher = new eOwnerWatcher;
        // Attaching from inside a quant handler nests the owner notice in a quant dispatch, the
        // case in which the outer code could show through.
        static_cast<eTestEntity*>(self.Owner())->ExtenderAdd(watcher);
    });
    NC_Quant().Send(&entity);
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->Owner(), &entity);
    EXPECT_FALSE(watcher->quantDuringOwnerSet);
    EXPECT_EQ(static_cast<eProbe*>(entity.ExtenderFind("host"))->ownerSets, 1);
}

TEST(Notify, ChangeKindsCompareByValue)
{
    // A kind made without arguments gets a value of its own, different from that of the predefined
    // kind it is compared with below.
    static const NC_EntityChanged::eKind health;
    eTestEntity entity;
    eLog log;
    int props = 0, other = 0;
    entity.Probe("hud", {Plain<NC_EntityChanged>()}, &log)->On(NC_EntityChanged::Id(), [&](eProbe&, eNotify& n) {
        (static_cast<NC_EntityChanged&>(n).kind == ECC_PROPS ? props : other)++;
    });
    NC_EntityChanged(ECC_PROPS).Send(&entity);
    NC_EntityChanged(health).Send(&entity);
    NC_EntityChanged(health).Send(&entity);
    EXPECT_NE(health.Value(), ECC_PROPS.Value());
    EXPECT_EQ(props, 1);
    EXPECT_EQ(other, 2);
}

// A probe with one reflected field.
class eReflected : public eProbe {
public:
    eReflected(const char* name, int hp, uint8_t flags) : eProbe(name, {Plain<NC_Rix>(flags)}, nullptr), hp(hp) {}
    void RIX_Handle() override { xRix::Param("hp", hp); }
    int hp;
};

// Shows an entity's extenders the way its reflection handle does.
class eEntityServer : public xRix::eServer {
public:
    explicit eEntityServer(const eEntity* entity) : entity_(entity) {}
    // The walk opens a level for an extender and lets it write its own fields there, so the server
    // itself has none to write.
    void RIX_Handle() override { NC_Rix().Walk(entity_); }

private:
    const eEntity* entity_;
};

TEST(Notify, TheReflectionWalkOpensALevelPerEnabledExtender)
{
    eTestEntity entity;
    entity.ExtenderAdd(new eReflected("health", 40, eNF_Enabled));
    // The flag sits on the probe's registration for the reflection code, so the walk leaves out
    // both the name and the field of this one.
    entity.ExtenderAdd(new eReflected("hidden", 7, eNF_Disabled));
    entity.ExtenderAdd(new eReflected("armour", 3, eNF_Enabled));
    eEntityServer server(&entity);
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { xRix::xService::Store(&server, w); });
    // The levels appear in the order the extenders were attached, with nothing left in place of
    // the disabled one.
    EXPECT_EQ(text, "{health\r\n\t {hp 40}\r\n}\r\n{armour\r\n\t {hp 3}\r\n}\r\n");
}

}  // namespace
