// The light extender: lamps lit only at night, broken by bullets on their
// volumes or by "light_break", switched by "light_on" and "light_off", and
// stored as differences from the prototype's lamps.
#include "features/light.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chassis_fixture.h"
#include "render/light/light.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "support/console_capture.h"
#include "traceable/box.h"

namespace {

using xEntity::eLightExtender;

// Three lamps; the third has no glass bone.
class LightFixture : public ::testing::Test {
protected:
    // The skeleton and the volumes are in place before the extender is created, and night is set
    // last. No lamps exist yet: each test gives its own through Load and then sends the spawn.
    LightFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        auto* skeleton = new eSkeleton;
        // Lamp 1 alone has a spot bone beside its point bone.
        for (const char* name : {"lamp_light_point1", "lamp_light_spot1", "lamp_glass1", "lamp_light_point2",
                                 "lamp_glass2", "lamp_light_point3"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(skeleton);
        }
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        // The volumes carry the "lamp" prefix that the lamp definitions leave out: {lamp "1"} goes
        // with the volume lamp1 and the bones lamp_light_point1 and lamp_glass1.
        for (const char* name : {"lamp1", "lamp2", "lamp3"}) {
            auto* shape = new xTraceable::eBox(Vec3(1, 1, 1));
            xEntity::VolumeAdd(&entity, eTag(name))->Box(shape);
            ReleaseReference(shape);
        }
        light = static_cast<eLightExtender*>(entity.ExtenderCreate("light"));
        xRender::xLight::dayLight = false;
    }
    ~LightFixture() override
    {
        // The flag is shared by the whole program, so it goes back to what it was before the next
        // test runs.
        xRender::xLight::dayLight = savedDayLight;
        scene.Destroy();
    }

    // Can be called again on the same extender: a lamp whose name it already holds is changed in
    // place, and a new name adds a lamp.
    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        light->Load(in.reader);
    }
    // Per lamp: lit ('1') or dark ('0'), by its point-light bone.
    std::string Lit() const
    {
        // Reads the bones themselves, not the extender's flags, so it shows what the extender
        // really switched. The three names are fixed, and each bone must exist because Find's
        // result is used at once.
        std::string word;
        for (const char* name : {"lamp_light_point1", "lamp_light_point2", "lamp_light_point3"})
            word += entity.RootBone()->Find(eTag(name))->Enabled() ? '1' : '0';
        return word;
    }
    std::string Broken() const
    {
        // One character for each loaded lamp, in the extender's order, so the word grows with a
        // later Load while Lit stays at three.
        std::string word;
        for (const auto& lamp : light->lamps)
            word += lamp.broken ? '1' : '0';
        return word;
    }
    void Hit(const char* volume)
    {
        // Any notification that carries the hit volume, delivered as a
        // "bullet_hit" is.
        xEntity::NS_GroundHit hit(&entity);
        // The notification is handed straight to the extender below and does not travel through
        // the entity.
        hit.NoSend();
        hit.volume.data = xEntity::NSV_volume_data(xEntity::VolumeFind(&entity, eTag(volume)));
        light->OnNotifyScript(hit, 0);
    }

    // Initialised before the constructor's body runs, so it holds the value from before the
    // fixture sets night.
    const bool savedDayLight = xRender::xLight::dayLight;
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    xFeaturesTest::eOpenEntity entity;
    eLightExtender* light = nullptr;
};

TEST_F(LightFixture, LampsLightAtNightWhileOnAndNoneByDay)
{
    Load("{lamp \"1\"} {lamp \"2\" off} {lamp \"3\"}");
    xRender::xLight::dayLight = true;
    xEntity::NC_Spawn().Send(&entity);
    EXPECT_EQ(Lit(), "000");
    xRender::xLight::dayLight = false;
    eEvent(eLightExtender::kPresetApplied).Send();
    // Lamp 2 was loaded as off, so nightfall lights only 1 and 3.
    EXPECT_EQ(Lit(), "101");
    // The lamp volumes take bullets only, and keep that out of their store.
    const xEntity::eVolume& volume = *xEntity::VolumeFind(&entity, eTag("lamp2"));
    EXPECT_TRUE(volume.Able(xEntity::VA_BULLET));
    EXPECT_FALSE(volume.Able(xEntity::VA_CONTACT));
    EXPECT_TRUE(volume.NoStoreAbles());
    xEntity::NS_Custom("light_off", &entity).Send();
    EXPECT_EQ(Lit(), "000");
    // Switches on every lamp, lamp 2 as well, rather than going back to the loaded states: 101,
    // then 000, then 111.
    xEntity::NS_Custom("light_on", &entity).Send();
    EXPECT_EQ(Lit(), "111");
}

TEST_F(LightFixture, ABulletOnALampsVolumeBreaksThatLampOnceAndAMissingGlassIsAWarning)
{
    Load("{lamp \"1\"} {lamp \"2\"} {lamp \"3\"}");
    xEntity::NC_Spawn().Send(&entity);
    Hit("lamp2");
    EXPECT_EQ(Broken(), "010");
    EXPECT_EQ(Lit(), "101");
    EXPECT_FALSE(entity.RootBone()->Find(eTag("lamp_glass2"))->Enabled());
    EXPECT_TRUE(entity.RootBone()->Find(eTag("lamp_glass1"))->Enabled());
    // A broken lamp's volume gives up the bullets it took before.
    EXPECT_FALSE(xEntity::VolumeFind(&entity, eTag("lamp2"))->Able(xEntity::VA_BULLET));
    xTest::eConsoleCapture capture;
    Hit("lamp3");
    EXPECT_EQ(Broken(), "011");
    EXPECT_NE(capture.Text().find("lamp_glass3 bone not found"), std::string::npos) << capture.Text();
    capture.Clear();
    // Hit passes by the volume's own bullet check, so this reaches the extender although the lamp
    // is already broken. A second break would print the missing glass warning again; the empty
    // text shows there was none.
    Hit("lamp3");
    EXPECT_EQ(capture.Text(), "");
    // Sent by its name, with the volume it hit.
    Load("{lamp \"4\"}");
    xEntity::NS_Custom bullet("bullet_hit", &entity);
    bullet.SetMember(std::make_unique<xEntity::NSV_volume>(xEntity::VolumeFind(&entity, eTag("lamp1"))));
    bullet.Send();
    // Only the first three are compared, as lamp 4 is now a fourth entry. It has no volume here
    // and is left for "light_break".
    EXPECT_EQ(Broken().substr(0, 3), "111");
    // "light_break" breaks the one left.
    xEntity::NS_Custom("light_break", &entity).Send();
    EXPECT_EQ(Broken(), "1111");
    EXPECT_EQ(Lit(), "000");
}

TEST_F(LightFixture, LampsEqualToThePrototypesStoreTheirNamesAndOthersTheirFlags)
{
    eLightExtender prototype;
    xTest::eTextReader in("{lightfx \"fx/lamp\"} {lamp \"1\"} {lamp \"2\" off}");
    prototype.Load(in.reader);
    light->MakeInstance(&prototype, 0);
    const auto stored = [&] { return xTest::Written([&](auto& w) { light->Store(w, &prototype); }); };
    // Both lamps equal the prototype's, so not even the "off" of lamp 2 is repeated, nor is the
    // lightfx.
    EXPECT_EQ(stored(), "{lamp \"1\"}\r\n{lamp \"2\"}\r\n");
    // A lamp beyond the prototype's is written in full.
    Load("{lamp \"2\" on broken} {lamp \"9\" off}");
    // Lamp 2 now differs from the prototype's "off", so its flags are written. Lamp 9 has no
    // counterpart there, so "work" is written too, though the text loaded gave only "off".
    EXPECT_EQ(stored(), "{lamp \"1\"}\r\n{lamp \"2\" on broken}\r\n{lamp \"9\" off work}\r\n");
    xTest::eTextReader bad("{lamps \"1\"}");
    // An unknown tag is an error, which the fixture's handler guard turns into an exception.
    EXPECT_THROW(light->Load(bad.reader), xTest::eErrorThrown);
}

}  // namespace
