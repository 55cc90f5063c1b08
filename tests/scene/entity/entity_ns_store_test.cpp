// Script notifications in structured text: creation from a reader by class
// name or custom name, the errors of unknown names, the stored form and its
// round trip, and the dump lines.
#include <gtest/gtest.h>

#include <memory>

#include "probe.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene_fixture.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

class NotifyScriptStore : public testing::Test {
protected:
    xTest::eSceneFixture scene;
};

std::unique_ptr<eNotifyScript> Read(const string& text)
{
    xTest::eTextReader in(text);
    return eNotifyScript::Create(in.reader);
}

std::string Stored(const eNotifyScript& notify)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { notify.Store(w); });
}

template <class T>
T Member(eNotifyScript& notify, const char* name)
{
    T value{};
    EXPECT_TRUE(notify.GetMember(name, value)) << name;
    return value;
}

TEST_F(NotifyScriptStore, AnIdentifierNamesARegisteredClassAndAStringACustomOne)
{
    std::unique_ptr<eNotifyScript> spawn = Read("spawn 0xFFFF");
    ASSERT_NE(dynamic_cast<NS_Spawn*>(spawn.get()), nullptr);
    EXPECT_EQ(spawn->Entity(), nullptr);
    EXPECT_FALSE(spawn->Pending());

    std::unique_ptr<eNotifyScript> ik = Read("ik_begin 0xFFFF\n{bone \"Arm\"}\n{speed 2.5}");
    auto* ikBegin = dynamic_cast<NS_IKBegin*>(ik.get());
    ASSERT_NE(ikBegin, nullptr);
    EXPECT_EQ(ikBegin->bone.data, eTag("arm"));
    EXPECT_EQ(ikBegin->speed.data, 2.5f);

    // A string names a custom notification, even with a registered name.
    std::unique_ptr<eNotifyScript> custom = Read("\"spawn\" 0xFFFF {speed 3}");
    auto* named = dynamic_cast<NS_Custom*>(custom.get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "spawn");
    EXPECT_EQ(Member<float>(*named, "speed"), 3.0f);
}

TEST_F(NotifyScriptStore, UnknownNamesAreErrors)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"bogus 0xFFFF", "bogus: Unknown NotifyScript (entity_ns, 142)"},
        // Class names are exact.
        {"Spawn 0xFFFF", "Spawn: Unknown NotifyScript (entity_ns, 142)"},
        {"\"alarm\" 0xFFFF {health 5}", "health: Unknown NotifyScript value (entity_ns, 217)"},
        // Only registered value classes are read back.
        {"\"alarm\" 0xFFFF {direction 1 0 0}", "direction: Unknown NotifyScript value (entity_ns, 217)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const string text = xTest::ErrorTextOf([&] { Read(c.text); });
        EXPECT_EQ(xTest::FirstLine(text), c.error);
    }
    // A block that no member of a registered class takes is refused.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([] { Read("spawn 0xFFFF {speed 1}"); })),
              "SDL: unexpected token (sdl_reader, 625)");
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([] { Read("5 0xFFFF"); })), "SDL: ident expected (sdl_reader, 340)");
    // Nothing stays listed after a refused notification.
    EXPECT_EQ(&eNotifyScript::Current(), &eNotifyScript::Null());
}

TEST_F(NotifyScriptStore, ACustomNotificationWithValuesComesBackAsItWasStored)
{
    const std::unique_ptr<eVolume> hull(VolumeCreate(eTag("Hull")));
    NS_Custom alarm("Alarm");
    alarm.SetMember(std::make_unique<NSV_name>(eTag("Gate")));
    alarm.SetMember(std::make_unique<NSV_effector>());
    alarm.SetMember(std::make_unique<NSV_speed>(2.5f));
    alarm.SetMember(std::make_unique<NSV_position>(Vec3(1, -2, 0.5f)));
    alarm.SetMember(std::make_unique<NSV_component>(eTag("Wheel")));
    alarm.SetMember(std::make_unique<NSV_volume>(hull.get()));
    const std::string text = Stored(alarm);
    EXPECT_EQ(text, "\"Alarm\" 0xffff\r\n {name \"gate\"}\r\n{effector 0xffff}\r\n{speed 2.5}\r\n{position 1 -2 0.5}\r\n"
                    "{component \"wheel\"}\r\n{volume \"hull\"}\r\n");

    std::unique_ptr<eNotifyScript> back = Read(text);
    auto* custom = dynamic_cast<NS_Custom*>(back.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->Name(), "Alarm");
    ASSERT_EQ(custom->Values().size(), 6u);
    EXPECT_EQ(Member<eTag>(*custom, "name"), eTag("gate"));
    EXPECT_EQ(Member<eEntity*>(*custom, "effector"), nullptr);
    EXPECT_EQ(Member<float>(*custom, "speed"), 2.5f);
    EXPECT_TRUE(Member<Vec3>(*custom, "position") == Vec3(1, -2, 0.5f));
    EXPECT_EQ(Member<eTag>(*custom, "component"), eTag("wheel"));
    // No entity to find the volume on: only its name comes back.
    EXPECT_EQ(Member<NSV_volume_data>(*custom, "volume").name, eTag("hull"));
    EXPECT_EQ(Member<NSV_volume_data>(*custom, "volume").volume, nullptr);
    EXPECT_EQ(Stored(*custom), text);

    // Without values nothing follows the entity reference.
    EXPECT_EQ(Stored(NS_Custom("quiet")), "\"quiet\" 0xffff");
}

TEST_F(NotifyScriptStore, ARegisteredClassStoresItsNameAndItsMembers)
{
    NS_IKBegin ik;
    ik.bone.data = eTag("turret");
    ik.speed.data = 0.25f;
    const std::string text = Stored(ik);
    EXPECT_EQ(text, "ik_begin 0xffff\r\n {bone \"turret\"}\r\n{speed 0.25}\r\n");
    std::unique_ptr<eNotifyScript> back = Read(text);
    EXPECT_EQ(Stored(*back), text);
    EXPECT_EQ(Stored(NS_Spawn()), "spawn 0xffff\r\n");
}

TEST_F(NotifyScriptStore, TheDumpNamesTheClassItsFrozenStateAndTheEntity)
{
    xTest::eConsoleCapture console;
    eEntity entity;
    NS_Custom notify("alarm", &entity);
    notify.NoSend();
    notify.Dump();
    notify.Frozen(true);
    notify.Entity(nullptr);
    notify.Dump();
    EXPECT_EQ(console.Lines(), (strings{"NS: alarm\n", "NS.entity: \"" + Dump(&entity) + "\n", "NS: alarm [frozen]\n",
                                        "NS.entity: \"NULL!\n"}));
}

}  // namespace

namespace {

TEST_F(NotifyScriptStore, AnAnimationEndKeepsItsEventByName)
{
    NS_AnimationEnd end;
    end.NoSend();
    end.name.data = eTag("Attack");
    end.event.data = xBone::eAnimationEventId("t_store_Swing");
    const std::string text = Stored(end);
    EXPECT_EQ(text, "animation_end 0xffff\r\n {event \"t_store_Swing\"}\r\n{name \"attack\"}\r\n");
    std::unique_ptr<eNotifyScript> back = Read("animation_end 0xFFFF\n{name \"attack\"}\n{event \"t_store_Swing\"}");
    auto* read = dynamic_cast<NS_AnimationEnd*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name.data, eTag("attack"));
    EXPECT_EQ(read->event.data, xBone::eAnimationEventId("t_store_Swing"));
    // No event is stored as the empty name and reads back as none.
    EXPECT_FALSE(Member<xBone::eAnimationEventId>(*Read("animation_end 0xFFFF\n{event \"\"}"), "event").Valid());
}

}  // namespace
