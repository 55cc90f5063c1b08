// Script notifications: arming and delivery, the alive list and the current
// notification, subscriptions with their order and their 16-bit parameter.
#include <gtest/gtest.h>

#include <memory>

#include "base/convert.h"
#include "probe.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_stack.h"
#include "scene/scene_fixture.h"

using namespace xEntity;

namespace {

using xTest::eTestEntity;

const eNotifyScriptId every{nullptr, -1};
const eNotifyScriptId spawn{"spawn", -1};

// Logs "name:notification:parameter" for each script notification.
class eListener : public eExtender {
public:
    eListener(const char* name, strings* log) : name_(name), log_(log) {}
    const char* Name() const override { return name_.c_str(); }
    eResource* NewObject(unsigned long) const override { return new eListener(*this); }
    void OnNotifyScript(eNotifyScript& notify, int parameter) override
    {
        log_->push_back(name_ + ":" + notify.RIX_Name() + ":" + ToString(parameter));
        if (onNotify)
            onNotify(*this);
    }

    void (*onNotify)(eListener& self) = nullptr;

private:
    string name_;
    strings* log_;
};

class eAttached : public eTestEntity {
public:
    eListener* Listen(const char* name)
    {
        auto* listener = new eListener(name, &log);
        ExtenderAdd(listener);
        return listener;
    }
    strings log;
};

class NotifyScript : public testing::Test {
protected:
    xTest::eSceneFixture scene;
    eAttached entity;
};

TEST_F(NotifyScript, TheParameterArrivesAsItsLowSixteenBitsUnsigned)
{
    const struct {
        int given;
        const char* arrives;
    } cases[] = {{70000, "a:spawn:4464"}, {-1, "a:spawn:65535"}, {0, "a:spawn:0"},
                 {65535, "a:spawn:65535"}, {65536, "a:spawn:0"}, {-65536, "a:spawn:0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        eAttached target;
        target.Listen("a")->NotifyScript(spawn, c.given);
        NS_Spawn(&target).Send();
        EXPECT_EQ(target.log, strings{c.arrives});
    }
}

TEST_F(NotifyScript, AnArmedNotificationIsDeliveredExactlyOnce)
{
    entity.Listen("a")->NotifyScript(spawn, 1);
    enum eEnd { eDestroyed, eNoSend, eSent, eSentTwice };
    const struct {
        eEnd end;
        size_t beforeEnd;
        size_t afterEnd;
    } cases[] = {{eDestroyed, 0, 1}, {eNoSend, 0, 0}, {eSent, 1, 1}, {eSentTwice, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        entity.log.clear();
        {
            NS_Spawn notify(&entity);
            EXPECT_TRUE(notify.Pending());
            if (c.end == eNoSend)
                notify.NoSend();
            // An explicit send delivers whenever it is asked.
            if (c.end == eSent || c.end == eSentTwice)
                notify.Send();
            if (c.end == eSentTwice)
                notify.Send();
            EXPECT_FALSE(c.end != eDestroyed && notify.Pending());
            EXPECT_EQ(entity.log.size(), c.beforeEnd);
        }
        EXPECT_EQ(entity.log.size(), c.afterEnd);
    }
}

TEST_F(NotifyScript, WithoutEntityNothingIsArmedOrDelivered)
{
    entity.Listen("a")->NotifyScript(every, 0);
    {
        NS_Spawn none;
        NS_Spawn null(nullptr);
        EXPECT_FALSE(none.Pending());
        EXPECT_FALSE(null.Pending());
        none.Send();
    }
    // An entity without extenders has nobody to tell.
    eTestEntity bare;
    NS_Spawn(&bare).Send();
    EXPECT_TRUE(entity.log.empty());
}

TEST_F(NotifyScript, CopiesAreNeitherArmedNorDeliveredAgain)
{
    entity.Listen("a")->NotifyScript(spawn, 0);
    {
        NS_Spawn notify(&entity);
        notify.UserData(70000);
        notify.Frozen(true);
        {
            std::unique_ptr<eNotifyScript> copy = notify.GetCopy();
            EXPECT_EQ(copy->Entity(), &entity);
            EXPECT_EQ(copy->UserData(), 4464);
            EXPECT_TRUE(copy->Frozen());
            EXPECT_FALSE(copy->Pending());
            NS_Spawn constructed(notify);
            EXPECT_FALSE(constructed.Pending());
        }
        EXPECT_TRUE(entity.log.empty());
    }
    EXPECT_EQ(entity.log, strings{"a:spawn:0"});
}

TEST_F(NotifyScript, CurrentIsTheNewestAliveAndTheNullOneWithoutAny)
{
    eNotifyScript& null = eNotifyScript::Null();
    EXPECT_EQ(&eNotifyScript::Current(), &null);
    EXPECT_FALSE(null.IsValidFor("spawn", 1));
    EXPECT_FALSE(null.IsValidForRixCall(0));
    EXPECT_EQ(null.Entity(), nullptr);
    {
        NS_Spawn outer(&entity);
        EXPECT_EQ(&eNotifyScript::Current(), &outer);
        {
            NS_Custom inner("alarm");
            EXPECT_EQ(&eNotifyScript::Current(), &inner);
            // Without entity: valid unless the caller needs one.
            EXPECT_TRUE(inner.IsValidFor("alarm", 0));
            EXPECT_FALSE(inner.IsValidFor("alarm", 1));
            // A copy is not listed.
            const NS_Spawn copy(outer);
            EXPECT_EQ(&eNotifyScript::Current(), &inner);
        }
        EXPECT_EQ(&eNotifyScript::Current(), &outer);
        EXPECT_TRUE(outer.IsValidFor("spawn", 1));
    }
    EXPECT_EQ(&eNotifyScript::Current(), &null);
    EXPECT_TRUE(eNotifyScriptStack::Get()->Alive().empty());
}

TEST_F(NotifyScript, NotificationsDestroyedOutOfOrderLeaveTheListExactly)
{
    auto first = std::make_unique<NS_Spawn>();
    auto second = std::make_unique<NS_Contact>();
    auto third = std::make_unique<NS_Grounded>();
    second.reset();
    EXPECT_EQ(&eNotifyScript::Current(), third.get());
    third.reset();
    EXPECT_EQ(&eNotifyScript::Current(), first.get());
    first.reset();
    EXPECT_TRUE(eNotifyScriptStack::Get()->Alive().empty());
}

TEST(NotifyScriptWithoutScene, NothingIsListedAndDeliveryStillWorks)
{
    eAttached entity;
    entity.Listen("a")->NotifyScript(spawn, 2);
    {
        NS_Spawn notify(&entity);
        EXPECT_EQ(&eNotifyScript::Current(), &eNotifyScript::Null());
        EXPECT_EQ(eNotifyScriptStack::SE_Find(), nullptr);
    }
    EXPECT_EQ(entity.log, strings{"a:spawn:2"});
}

TEST(NotifyScriptWithoutScene, ANotificationOutlivingItsSceneLeavesSafely)
{
    std::unique_ptr<NS_Spawn> survivor;
    {
        xTest::eSceneFixture scene;
        survivor = std::make_unique<NS_Spawn>();
        EXPECT_EQ(&eNotifyScript::Current(), survivor.get());
    }
    xTest::eSceneFixture next;
    NS_Contact fresh;
    survivor.reset();
    EXPECT_EQ(&eNotifyScript::Current(), &fresh);
}

TEST_F(NotifyScript, EverySubscriberComesFirstAndLaterSubscribersGoInFrontOfTheFirst)
{
    entity.Listen("first")->NotifyScript(spawn, 0);
    entity.Listen("second")->NotifyScript(spawn, 0);
    entity.Listen("third")->NotifyScript(spawn, 0);
    entity.Listen("all")->NotifyScript(every, 0);
    entity.Listen("all2")->NotifyScript(every, 0);
    entity.Listen("contact")->NotifyScript({"contact", -1}, 0);
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, (strings{"all2:spawn:0", "all:spawn:0", "second:spawn:0", "third:spawn:0", "first:spawn:0"}));
    entity.log.clear();
    NS_Contact(&entity).Send();
    EXPECT_EQ(entity.log, (strings{"all2:contact:0", "all:contact:0", "contact:contact:0"}));
}

TEST_F(NotifyScript, TheSameSubscriptionTwiceRegistersOnce)
{
    eListener* a = entity.Listen("a");
    a->NotifyScript(spawn, 1);
    a->NotifyScript(spawn, 2);
    // The registered class's own id names the same notifications.
    a->NotifyScript(NS_Spawn::ir_info.key, 3);
    a->NotifyScript(every, 4);
    a->NotifyScript(every, 5);
    EXPECT_EQ(entity.Extenders()->ScriptList().size(), 2u);
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, (strings{"a:spawn:4", "a:spawn:1"}));
}

TEST_F(NotifyScript, CustomNotificationsReachTheSubscribersOfTheirName)
{
    // A name made from a passing text stays subscribed.
    string name = "alarm";
    entity.Listen("a")->NotifyScript({name.c_str(), -1}, 7);
    name = "other";
    entity.Listen("b")->NotifyScript(spawn, 0);
    NS_Custom(string("alarm"), &entity).Send();
    NS_Custom(string("Alarm"), &entity).Send();
    EXPECT_EQ(entity.log, strings{"a:alarm:7"});
}

TEST_F(NotifyScript, ARemovedExtenderTakesItsSubscriptionsAlong)
{
    eListener* a = entity.Listen("a");
    a->NotifyScript(spawn, 1);
    entity.Listen("b")->NotifyScript(spawn, 2);
    entity.ExtenderDelete(a);
    // "c" takes the slot "b" had before; it subscribed to nothing.
    entity.Listen("c");
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, strings{"b:spawn:2"});
}

TEST_F(NotifyScript, AReplacedExtenderTakesItsSubscriptionsAlong)
{
    std::unique_ptr<eListener> old(entity.Listen("a"));
    old->NotifyScript(spawn, 1);
    entity.Listen("b")->NotifyScript(spawn, 2);
    // The new extender takes the slot, not the subscriptions.
    auto* fresh = new eListener("a2", &entity.log);
    entity.Extenders()->Replace("a", fresh);
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, strings{"b:spawn:2"});
}

TEST_F(NotifyScript, ARemovalDuringDeliveryWaitsForItsEnd)
{
    eListener* a = entity.Listen("a");
    entity.Listen("b")->NotifyScript(spawn, 2);
    a->NotifyScript(spawn, 1);
    // "a" is called first and removes itself; "b" still follows.
    a->onNotify = [](eListener& self) { static_cast<eAttached*>(self.Owner())->ExtenderDelete(&self); };
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, (strings{"a:spawn:1", "b:spawn:2"}));
    EXPECT_EQ(entity.ExtenderFind("a"), nullptr);
    entity.log.clear();
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, strings{"b:spawn:2"});
}

TEST_F(NotifyScript, ManySubscribersAreAllCalledAndOnesMadeDuringDeliveryCountFromTheNext)
{
    // More subscribers than an entity usually holds, each in its place:
    // every later one in front of the last of its kind.
    const auto called = [](int i) { return string("s") + ToString(i) + ":spawn:" + ToString(i); };
    for (int i = 0; i < 20; ++i) {
        const string name = string("s") + ToString(i);
        entity.Listen(name.c_str())->NotifyScript(i % 2 ? every : spawn, uint16_t(i));
    }
    strings expected;
    for (int i = 3; i < 20; i += 2)
        expected.push_back(called(i));
    expected.push_back(called(1));
    for (int i = 2; i < 20; i += 2)
        expected.push_back(called(i));
    expected.push_back(called(0));
    // The first one called subscribes another extender on its way.
    static eListener* late = nullptr;
    late = entity.Listen("late");
    static_cast<eListener*>(entity.ExtenderFind("s3"))->onNotify = [](eListener& self) {
        late->NotifyScript(every, 99);
        self.onNotify = nullptr;
    };
    NS_Spawn(&entity).Send();
    EXPECT_EQ(entity.log, expected);
    entity.log.clear();
    NS_Spawn(&entity).Send();
    expected.insert(expected.begin() + 9, "late:spawn:99");
    EXPECT_EQ(entity.log, expected);
}

TEST_F(NotifyScript, RegisteredClassesHaveTheirOrderAsIdNumber)
{
    const char* const names[] = {"animation_end", "contact",       "order_end",   "spawn",
                                 "texmod",        "ground_hit",    "entity",      "grounded",
                                 "overlap_begin", "overlap_end",   "ik_begin",    "ik_end"};
    int index = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        std::unique_ptr<eNotifyScript> made(eNotifyScript::IR_Create({name, -1}));
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->IR_Id().name, name);
        EXPECT_EQ(made->IR_Id().id, index++);
        EXPECT_EQ(made->IR_Info()->key.id, made->IR_Id().id);
        EXPECT_FALSE(made->Pending());
    }
    EXPECT_EQ(eNotifyScript::IR_Create({"Spawn", -1}), nullptr);
    EXPECT_EQ(eNotifyScript::IR_Create({"alarm", -1}), nullptr);
}

TEST(NotifyScriptId, EqualityByNumberOnlyWhenTheLeftHasOne)
{
    const struct {
        eNotifyScriptId left, right;
        bool equal;
    } cases[] = {
        {{"spawn", -1}, {"spawn", 3}, true},
        {{"spawn", 3}, {"spawn", -1}, true},
        {{"spawn", 3}, {"other", 3}, true},
        {{"spawn", -1}, {"other", -1}, false},
        {{"other", -1}, {"spawn", 3}, false},
        {{nullptr, -1}, {nullptr, -1}, true},
        {{nullptr, -1}, {"spawn", -1}, false},
        {{"spawn", -1}, {nullptr, -1}, false},
        {{"spawn", 2}, {"other", 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left.name ? c.left.name : "null") << c.left.id << " "
                                        << (c.right.name ? c.right.name : "null") << c.right.id);
        EXPECT_EQ(c.left == c.right, c.equal);
    }
}

}  // namespace
