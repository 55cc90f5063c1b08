// Script-notification values: member access by search, adoption by custom
// notifications, values made by registered name, copies, and what scripts
// see through reflection.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/debug.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/scene_fixture.h"
#include "support/console_capture.h"

using namespace xEntity;

namespace {

using eValue = eNotifyScript::eValue;

// Puts both debug levels where a warning becomes console text, so tests can compare that text
// exactly, and puts back the earlier levels afterwards. The saved copies are taken in the
// initialiser list, which has to run before the constructor body overwrites the globals.
class NotifyScriptValues : public testing::Test {
protected:
    // Warnings are written to the console, not raised.
    NotifyScriptValues() : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
    }
    ~NotifyScriptValues() override
    {
        // This body runs before the members are destroyed, so the scene is torn down with the
        // earlier levels already back in force.
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }

    xTest::eSceneFixture scene;
    xTest::eConsoleCapture console;

private:
    int32_t level_;
    int32_t errorLevel_;
};

TEST_F(NotifyScriptValues, ACustomNotificationAdoptsAValueItLacksAndFindsItAfterwards)
{
    NS_Custom alarm("alarm");
    float speed = -1;
    // A failed get leaves the output argument alone: the -1 survives, and the miss costs one line
    // on the console.
    EXPECT_FALSE(alarm.GetMember("speed", speed));
    EXPECT_EQ(speed, -1);
    EXPECT_EQ(console.Text(), string("speed: NotifyScript member not found in alarm (entity_ns, 113)\n"));
    // Cleared so that the empty check at the end covers just the calls from here on.
    console.Clear();

    EXPECT_TRUE(alarm.SetMember("speed", 4.5f));
    EXPECT_TRUE(alarm.GetMember("speed", speed));
    EXPECT_EQ(speed, 4.5f);
    // A second set changes the adopted value rather than adding one.
    EXPECT_TRUE(alarm.SetMember("speed", 6.0f));
    EXPECT_TRUE(alarm.GetMember("speed", speed));
    EXPECT_EQ(speed, 6.0f);
    ASSERT_EQ(alarm.Values().size(), 1u);
    // The same name with another type is another value.
    EXPECT_TRUE(alarm.SetMember("speed", string("fast")));
    // Two values named "speed" now exist, a float and a string. The type of the argument given to
    // GetMember picks between them.
    EXPECT_EQ(alarm.Values().size(), 2u);
    string text;
    EXPECT_TRUE(alarm.GetMember("speed", text));
    EXPECT_EQ(text, "fast");
    EXPECT_TRUE(console.Text().empty()) << console.Text();
}

TEST_F(NotifyScriptValues, RegisteredClassesAnswerOnlyTheirMembersByNameAndType)
{
    eEntity other;
    NS_IKBegin ik;
    NS_OverlapBegin overlap;
    NS_OrderEnd order;
    NS_Spawn spawn;

    float speed = -1;
    EXPECT_TRUE(ik.GetMember("speed", speed));
    EXPECT_EQ(speed, 0.0f);
    EXPECT_TRUE(ik.SetMember("speed", 2.5f));
    EXPECT_EQ(ik.speed.data, 2.5f);
    // Tags compare without regard to case, so "Turret" equals "turret". Member names do not:
    // "Speed" is refused further down.
    EXPECT_TRUE(ik.SetMember("bone", eTag("Turret")));
    EXPECT_EQ(ik.bone.data, eTag("turret"));
    // Starts as a real address, so that reading null afterwards proves the get wrote to it.
    eEntity* effector = &other;
    EXPECT_TRUE(overlap.GetMember("effector", effector));
    EXPECT_EQ(effector, nullptr);
    EXPECT_TRUE(overlap.SetMember(std::make_unique<NSV_effector>(&other)));
    EXPECT_EQ(overlap.effector.data, &other);
    EXPECT_TRUE(order.SetMember("name", string("attack")));
    EXPECT_EQ(order.name.data, "attack");
    EXPECT_TRUE(console.Text().empty()) << console.Text();

    // Wrong type, wrong name, no members: nothing changes, each is warned of.
    EXPECT_FALSE(ik.SetMember("speed", true));
    EXPECT_FALSE(ik.SetMember("Speed", 1.0f));
    // The member "name" of this class holds a string, while the value registered under "name"
    // holds an eTag, so the tag is refused.
    EXPECT_FALSE(order.SetMember("name", eTag("attack")));
    EXPECT_FALSE(spawn.SetMember("speed", 1.0f));
    EXPECT_EQ(ik.speed.data, 2.5f);
    EXPECT_EQ(order.name.data, "attack");
    EXPECT_EQ(console.Text(), string("speed: NotifyScript member not found in ik_begin (entity_ns, 113)\n"
                                     "Speed: NotifyScript member not found in ik_begin (entity_ns, 113)\n"
                                     "name: NotifyScript member not found in order_end (entity_ns, 113)\n"
                                     "speed: NotifyScript member not found in spawn (entity_ns, 113)\n"));
}

TEST_F(NotifyScriptValues, ValuesMadeByRegisteredNameHoldAnEmptyDatum)
{
    // The caller passes a datum that differs from the type's default. CopyOut has to overwrite it
    // for the last comparison to hold: 3.0f must become 0.0f, for example.
    const auto empty = [](const char* name, const std::type_info& type, auto blank) {
        SCOPED_TRACE(name);
        std::unique_ptr<eValue> value = eValue::Create(name);
        ASSERT_NE(value, nullptr);
        EXPECT_STREQ(value->name, name);
        EXPECT_EQ(value->Type(), type);
        auto datum = blank;
        value->CopyOut(&datum);
        EXPECT_TRUE(datum == decltype(blank)()) << name;
    };
    empty("name", typeid(eTag), eTag("x"));
    // Any address but null, never reached through.
    empty("effector", typeid(eEntity*), reinterpret_cast<eEntity*>(uintptr_t{16}));
    empty("speed", typeid(float), 3.0f);
    empty("position", typeid(Vec3), Vec3(1, 2, 3));
    empty("component", typeid(eTag), eTag("x"));
    NSV_volume_data named;
    named.name = eTag("x");
    empty("volume", typeid(NSV_volume_data), named);
    // Names are exact, and the unregistered classes are not made by name.
    for (const char* name : {"Speed", "direction", "normal", "on", "anievent", ""})
        EXPECT_EQ(eValue::Create(name), nullptr) << name;
}

TEST_F(NotifyScriptValues, CopiesCarryTheMembersIntoAnyNotification)
{
    eEntity entity;
    NS_IKBegin ik(&entity);
    ik.NoSend();
    ik.bone.data = eTag("arm");
    ik.speed.data = 3;
    ik.UserData(9);

    const std::unique_ptr<eNotifyScript> same = ik.GetCopy();
    // The cast to a reference throws std::bad_cast if the copy is of another class, so it also
    // checks that GetCopy keeps the class.
    auto& copy = dynamic_cast<NS_IKBegin&>(*same);
    EXPECT_EQ(copy.bone.data, eTag("arm"));
    EXPECT_EQ(copy.speed.data, 3.0f);
    EXPECT_EQ(copy.Entity(), &entity);
    EXPECT_EQ(copy.UserData(), 9);

    // Into a custom notification the members arrive as its values.
    NS_Custom custom("break");
    // Set beforehand so that the copy meets an existing value: 8 is replaced by 3 and "bone" is
    // adopted, which leaves two values, not three.
    custom.SetMember("speed", 8.0f);
    custom.CopyFrom(ik);
    float speed = 0;
    eTag bone;
    EXPECT_TRUE(custom.GetMember("speed", speed));
    EXPECT_TRUE(custom.GetMember("bone", bone));
    EXPECT_EQ(speed, 3.0f);
    EXPECT_EQ(bone, eTag("arm"));
    EXPECT_EQ(custom.Values().size(), 2u);
    EXPECT_EQ(custom.Entity(), &entity);

    // And a custom copy has values of its own.
    const std::unique_ptr<eNotifyScript> again = custom.GetCopy();
    auto& twin = dynamic_cast<NS_Custom&>(*again);
    // The name is still "break", so copying from the other notification did not rename this one.
    EXPECT_EQ(twin.Name(), "break");
    // Changed after the copy was taken. The twin still reads 3, which it could not do if the two
    // shared their values.
    custom.SetMember("speed", 1.0f);
    EXPECT_TRUE(twin.GetMember("speed", speed));
    EXPECT_EQ(speed, 3.0f);
}

// A class of its own, to see when OnFrozen is called.
class eFreezing final : public eNotifyScript {
public:
    // Called from the final class, while virtual calls still reach its overrides; from a base
    // destructor they no longer would.
    ~eFreezing() override { OnDestroy(); }
    const eInfo* IR_Info() const override { return nullptr; }
    eNotifyScriptId IR_Id() const override { return {"freezing", -1}; }
    eNotifyScript* NewObject() const override { return new eFreezing; }
    void OnFrozen() override { ++calls; }
    int calls = 0;
};

TEST_F(NotifyScriptValues, OnFrozenIsCalledOnlyWhenTheStateChanges)
{
    eFreezing notify;
    // A new notification is not frozen, so asking for that state changes nothing and makes no
    // call.
    notify.Frozen(false);
    EXPECT_EQ(notify.calls, 0);
    notify.Frozen(true);
    notify.Frozen(true);
    EXPECT_EQ(notify.calls, 1);
    notify.Frozen(false);
    EXPECT_EQ(notify.calls, 2);
}

TEST_F(NotifyScriptValues, UserDataKeepsSixteenBits)
{
    NS_Spawn notify;
    // The value is kept modulo 65536: 70000 - 65536 = 4464, 65536 wraps to 0, and 0xFFFFFFFF keeps
    // its low sixteen bits, 65535.
    const struct {
        unsigned long given;
        uint16_t kept;
    } cases[] = {{70000, 4464}, {65535, 65535}, {65536, 0}, {0xFFFFFFFFul, 65535}};
    for (const auto& c : cases) {
        notify.UserData(c.given);
        EXPECT_EQ(notify.UserData(), c.kept) << c.given;
    }
}

// Reads one reflected value in two steps: the service fills a generic value of type T, and Unpack
// turns it into a T. A failed lookup is recorded but does not end the test, so the result starts
// value-initialised.
template <class T>
T Reflected(eNotifyScript& notify, const char* name)
{
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&notify, name, &value, &typeid(T))) << name;
    T result{};
    xRix::Unpack(&result, value);
    return result;
}

TEST_F(NotifyScriptValues, ScriptsSeeSpeedInKilometresPerHourAndSimpleValuesByName)
{
    NS_Custom custom("hit");
    // Ten metres per second times 3.6 gives the 36 expected below. This value shows itself as
    // "speed_kph" and not as "speed", whereas "health" and "alive", set as plain data, appear
    // under the names they were given.
    custom.SetMember(std::make_unique<NSV_speed>(10.0f));
    custom.SetMember("health", 5.0f);
    custom.SetMember("alive", true);
    EXPECT_NEAR(Reflected<float>(custom, "speed_kph"), 36.0f, 1e-4f);
    EXPECT_EQ(Reflected<float>(custom, "health"), 5.0f);
    EXPECT_EQ(Reflected<bool>(custom, "alive"), true);
    xRix::eValue value;
    EXPECT_FALSE(xRix::xService::Get(&custom, "speed", &value, &typeid(float)));

    // Here speed is a member of a registered class, and it is reflected under its own name without
    // conversion: 1.5 stays 1.5.
    NS_IKBegin ik;
    ik.speed.data = 1.5f;
    EXPECT_EQ(Reflected<float>(ik, "speed"), 1.5f);
}

}  // namespace
