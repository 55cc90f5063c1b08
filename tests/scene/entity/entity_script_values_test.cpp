// Script values of entities and of script notifications, and the entity a
// running script works for.
#include <gtest/gtest.h>

#include <memory>

#include "entity_support.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/internal/entity_script_handles.h"
#include "scene/scene_fixture.h"
#include "script/instance.h"
#include "script/stack.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

template <class T>
using eOwned = std::unique_ptr<T, xScript::eManipulatorDeleter>;

// The manipulator a value holds, or null.
eOwned<xScript::eManipulator> Unpacked(const xRix::eValue& value)
{
    xScript::eManipulator* made = nullptr;
    xRix::Unpack(&made, value);
    return eOwned<xScript::eManipulator>(made);
}

// What the value stores.
string Stored(xScript::eManipulator& manipulator)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { manipulator.Store(writer); });
}

// A heap entity that is not a prototype, destroyed as the scene destroys.
eEntity* NewEntity(unsigned short id)
{
    auto* entity = new xTest::eOpenEntity;
    entity->Instance(id);
    return entity;
}

TEST(EntityScriptValues, AnEntityValueFollowsItsEntityAndIsNullOnceItIsDestroyed)
{
    eEntity* knight = NewEntity(0x12);
    const eOwned<eEntityManipulator> held(ScriptManipulator(knight));
    xRix::eValue packed;
    Set(knight, &packed);
    EXPECT_EQ(held->Target(), knight);
    EXPECT_EQ(held->index, eEntityManipulator::RegisteredIndex());
    EXPECT_EQ(held->DataSize(), int(sizeof(void*)));
    EXPECT_EQ(Stored(*held), "0x12");
    const eOwned<xScript::eManipulator> before = Unpacked(packed);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Target(), knight);

    knight->Destroy();
    EXPECT_EQ(held->Target(), nullptr);
    EXPECT_EQ(before->Target(), nullptr);
    EXPECT_EQ(Stored(*held), "0xffff");
    // The bytes a script kept name no entity any more, whatever is made
    // where the old one lived.
    eEntity* other = NewEntity(0x13);
    const eOwned<xScript::eManipulator> after = Unpacked(packed);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Target(), nullptr);
    xRix::eValue again;
    Set(other, &again);
    EXPECT_EQ(Unpacked(again)->Target(), other);
    other->Destroy();
    EXPECT_EQ(Unpacked(again)->Target(), nullptr);
}

TEST(EntityScriptValues, ACopyHoldsTheSameEntityWithTheSameIndexAndName)
{
    const std::unique_ptr<eEntity> knight(NewEntity(3));
    const eOwned<eEntityManipulator> value(ScriptManipulator(knight.get()));
    value->name = "unit";
    const eOwned<xScript::eManipulator> copy(value->Clone());
    EXPECT_EQ(copy->Target(), knight.get());
    EXPECT_EQ(copy->index, value->index);
    EXPECT_EQ(copy->name, "unit");
    const eOwned<eEntityManipulator> none(ScriptManipulator(nullptr));
    EXPECT_EQ(none->Target(), nullptr);
    EXPECT_EQ(Stored(*none), "0xffff");
    xRix::eValue packed;
    Set(nullptr, &packed);
    EXPECT_EQ(Unpacked(packed)->Target(), nullptr);
}

TEST(EntityScriptValues, HandlesOfDestroyedEntitiesAreForgotten)
{
    const size_t before = xInternal::ScriptHandleCount();
    for (unsigned short id = 1; id <= 3; ++id) {
        eEntity* entity = NewEntity(id);
        xRix::eValue packed;
        Set(entity, &packed);
        Set(entity, &packed);
        EXPECT_EQ(xInternal::ScriptHandleCount(), before + 1);
        entity->Destroy();
        EXPECT_EQ(xInternal::ScriptHandleCount(), before);
    }
}

TEST(EntityScriptValues, ASuspendedNotificationValueOwnsAFrozenCopy)
{
    xTest::eSceneFixture scene;
    const std::unique_ptr<eEntity> knight(NewEntity(4));
    auto alarm = std::make_unique<NS_Custom>("alarm", knight.get());
    alarm->NoSend();
    alarm->SetMember("speed", 2.5f);
    const eOwned<eInteractionManipulator> value(ScriptManipulator(*alarm));
    EXPECT_EQ(value->Notify(), alarm.get());
    EXPECT_FALSE(value->Owned());
    EXPECT_EQ(value->DataSize(), int(sizeof(void*)));
    EXPECT_EQ(value->index, eInteractionManipulator::RegisteredIndex());

    value->Suspend();
    ASSERT_TRUE(value->Owned());
    ASSERT_NE(value->Notify(), alarm.get());
    EXPECT_FALSE(alarm->Frozen());
    EXPECT_TRUE(value->Notify()->Frozen());
    alarm.reset();  // the script keeps working after the notification is gone
    float speed = 0;
    EXPECT_TRUE(value->Notify()->GetMember("speed", speed));
    EXPECT_EQ(speed, 2.5f);
    EXPECT_EQ(value->Notify()->Entity(), knight.get());
    // Reaching the object unfreezes it; suspending again freezes the same copy.
    xRix::eServer* target = value->Target();
    EXPECT_EQ(target, value->Notify());
    EXPECT_FALSE(value->Notify()->Frozen());
    value->Suspend();
    EXPECT_EQ(value->Notify(), target);
    EXPECT_TRUE(value->Notify()->Frozen());

    const eOwned<xScript::eManipulator> copy(value->Clone());
    auto* notify = static_cast<eInteractionManipulator*>(copy.get());
    EXPECT_TRUE(notify->Owned());
    EXPECT_NE(notify->Notify(), value->Notify());
    EXPECT_EQ(notify->index, value->index);
    const eOwned<eInteractionManipulator> empty(new eInteractionManipulator);
    const eOwned<xScript::eManipulator> emptyCopy(empty->Clone());
    EXPECT_EQ(emptyCopy->Target(), nullptr);
    empty->Suspend();
    EXPECT_EQ(empty->Target(), nullptr);
}

// A script keeps the bytes of a notification value (a variable, a copy of
// its context) past the notification's death: they name nothing then, also
// when a new notification is made where the old one lived.
TEST(EntityScriptValues, ANotificationValueKeptPastItsNotificationGivesNone)
{
    xTest::eSceneFixture scene;
    const size_t before = xInternal::ScriptNotifyHandleCount();
    auto alarm = std::make_unique<NS_Custom>("alarm");
    const eOwned<eInteractionManipulator> held(ScriptManipulator(*alarm));
    xRix::eValue packed;
    xRix::Pack(held.get(), &packed);
    xRix::Pack(held.get(), &packed);
    EXPECT_EQ(xInternal::ScriptNotifyHandleCount(), before + 1);
    EXPECT_EQ(Unpacked(packed)->Target(), alarm.get());

    alarm.reset();
    EXPECT_EQ(xInternal::ScriptNotifyHandleCount(), before);
    const auto next = std::make_unique<NS_Custom>("alarm");
    const eOwned<xScript::eManipulator> after = Unpacked(packed);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Target(), nullptr);
    EXPECT_EQ(static_cast<eInteractionManipulator*>(after.get())->Notify(), nullptr);
}

// A game stored while a script held a value whose notification was gone:
// the value stores nothing and reads back as none, whatever follows it.
TEST(EntityScriptValues, ANotificationValueWithoutANotificationStoresAndLoadsAsNone)
{
    xTest::eThrowingHandlerGuard errors;
    const eOwned<eInteractionManipulator> none(new eInteractionManipulator);
    EXPECT_EQ(Stored(*none), "");
    for (const char* after : {"", "}", "{next 1}", "12"}) {
        SCOPED_TRACE(after);
        xTest::eTextReader in(after);
        const eOwned<eInteractionManipulator> loaded(new eInteractionManipulator);
        loaded->Load(in.reader);
        EXPECT_EQ(loaded->Notify(), nullptr);
        EXPECT_FALSE(loaded->Owned());
    }
    // A stored notification still reads back as its own class.
    xTest::eSceneFixture scene;
    NS_Custom alarm("alarm");
    const eOwned<eInteractionManipulator> held(ScriptManipulator(alarm));
    xTest::eTextReader in(Stored(*held));
    const eOwned<eInteractionManipulator> loaded(new eInteractionManipulator);
    loaded->Load(in.reader);
    ASSERT_NE(loaded->Notify(), nullptr);
    EXPECT_TRUE(loaded->Owned());
    EXPECT_STREQ(loaded->Notify()->RIX_Name(), "alarm");
}

// A value that owns its copy hands out bytes that die with that copy.
TEST(EntityScriptValues, BytesOfAnOwnedNotificationDieWithTheirOwner)
{
    xTest::eSceneFixture scene;
    NS_Custom alarm("alarm");
    eOwned<eInteractionManipulator> owner(ScriptManipulator(alarm));
    owner->Suspend();
    ASSERT_TRUE(owner->Owned());
    xRix::eValue packed;
    xRix::Pack(owner.get(), &packed);
    const eOwned<xScript::eManipulator> reader = Unpacked(packed);
    auto* unowned = static_cast<eInteractionManipulator*>(reader.get());
    EXPECT_EQ(unowned->Notify(), owner->Notify());
    EXPECT_FALSE(unowned->Owned());
    owner.reset();
    EXPECT_EQ(Unpacked(packed)->Target(), nullptr);

    // Bytes given to a value that owns a copy let that copy go, never
    // deleting the notification they name.
    eOwned<eInteractionManipulator> copying(ScriptManipulator(alarm));
    copying->Suspend();
    const eOwned<eInteractionManipulator> plain(ScriptManipulator(alarm));
    xRix::eValue named;
    xRix::Pack(plain.get(), &named);
    copying->FromValue(named.Data() + sizeof(int32_t));
    EXPECT_EQ(copying->Notify(), &alarm);
    EXPECT_FALSE(copying->Owned());
    copying.reset();
    EXPECT_STREQ(alarm.RIX_Name(), "alarm");
}

TEST(EntityScriptValues, TheContextEntityIsTheInnermostEntityOfTheRunningStack)
{
    EXPECT_EQ(ScriptContextEntity(), nullptr);
    const std::unique_ptr<eEntity> outer(NewEntity(1));
    const std::unique_ptr<eEntity> inner(NewEntity(2));
    xScript::eInstance instance(nullptr, nullptr, nullptr);
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    xScript::eStack* saved = xScript::stack;
    xScript::stack = stack;
    EXPECT_EQ(ScriptContextEntity(), nullptr);
    stack->ContextPush(ScriptManipulator(outer.get()));
    EXPECT_EQ(ScriptContextEntity(), outer.get());
    stack->ContextPush(ScriptManipulator(inner.get()));
    EXPECT_EQ(ScriptContextEntity(), inner.get());
    // A context that is no entity is passed over.
    NS_Custom alarm("alarm");
    stack->ContextPush(ScriptManipulator(alarm));
    EXPECT_EQ(ScriptContextEntity(), inner.get());
    stack->ContextPush(nullptr, "");
    EXPECT_EQ(ScriptContextEntity(), inner.get());
    xScript::stack = saved;
    stack->Destroy();
}

}  // namespace
