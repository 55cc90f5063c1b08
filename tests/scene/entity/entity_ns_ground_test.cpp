// The ground notifications "grounded", "ground_hit" and "entity": their
// values stored and read back by key in any order, unknown keys passed
// over, numbers that are no finite numbers refused, search, copy and what
// scripts see of them.
#include <gtest/gtest.h>

#include <memory>

#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene_fixture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

class GroundNotify : public testing::Test {
protected:
    static std::unique_ptr<eNotifyScript> Read(const string& text)
    {
        xTest::eTextReader in(text);
        return eNotifyScript::Create(in.reader);
    }
    static std::string Stored(const eNotifyScript& notify)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { notify.Store(w); });
    }

    xTest::eSceneFixture scene;
};

TEST_F(GroundNotify, EachStoresItsValuesInOrderAndReadsThemInAnyOrder)
{
    NS_GroundHit hit;
    hit.water.data = true;
    hit.speed.data = 3.5f;
    NS_Grounded grounded;
    grounded.on.data = true;
    NS_Land_Entity land;
    land.position.data = Vec3(1, -2, 0.5f);
    const struct {
        const eNotifyScript* notify;
        const char* stored;
        const char* reordered;
    } cases[] = {
        {&hit, "ground_hit 0xffff\r\n {volume \"\"}\r\n{water 1}\r\n{speed 3.5}\r\n",
         "ground_hit 0xFFFF {speed 3.5} {mass 7 8} {water 1} {volume \"\"}"},
        {&grounded, "grounded 0xffff\r\n {on 1}\r\n", "grounded 0xFFFF {off 0} {on 1}"},
        {&land, "entity 0xffff\r\n {position 1 -2 0.5}\r\n{effector 0xffff}\r\n",
         "entity 0xFFFF {effector 0xFFFF} {speed {1 2}} {position 1 -2 0.5}"},
    };
    xTest::eThrowingHandlerGuard guard;
    for (const auto& c : cases) {
        const std::string text = Stored(*c.notify);
        EXPECT_EQ(text, c.stored);
        EXPECT_EQ(Stored(*Read(text)), text);
        EXPECT_EQ(Stored(*Read(c.reordered)), text) << c.reordered;
    }
    // The defaults.
    EXPECT_EQ(Stored(*Read("ground_hit 0xFFFF")), "ground_hit 0xffff\r\n {volume \"\"}\r\n{water 0}\r\n{speed 0}\r\n");
    EXPECT_EQ(Stored(*Read("entity 0xFFFF")), "entity 0xffff\r\n {position 0 0 0}\r\n{effector 0xffff}\r\n");
}

TEST_F(GroundNotify, ASpeedOrPositionThatIsNoFiniteNumberIsAnErrorWithItsLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"ground_hit 0xFFFF\n{water 1}\n{speed 1e39}", "(3): \"speed\" holds a number out of range"},
        {"entity 0xFFFF\n{position 1 -1e39 0}", "(2): \"position\" holds a number out of range"},
    };
    for (const auto& c : cases) {
        const string text = xTest::ErrorTextOf([&] { Read(c.text); });
        EXPECT_NE(text.find(c.error), string::npos) << text;
    }
}

TEST_F(GroundNotify, SearchCopyAndReflection)
{
    eEntity entity;
    NS_GroundHit hit(&entity);
    hit.NoSend();
    hit.speed.data = 7;
    hit.water.data = true;
    float speed = 0;
    bool water = false;
    EXPECT_TRUE(hit.GetMember("speed", speed));
    EXPECT_TRUE(hit.GetMember("water", water));
    EXPECT_EQ(speed, 7.0f);
    EXPECT_TRUE(water);
    EXPECT_TRUE(hit.SetMember("speed", 9.0f));
    EXPECT_EQ(hit.speed.data, 9.0f);

    const std::unique_ptr<eNotifyScript> copy = hit.GetCopy();
    auto* copied = dynamic_cast<NS_GroundHit*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Entity(), &entity);
    EXPECT_EQ(copied->speed.data, 9.0f);
    EXPECT_TRUE(copied->water.data);

    NS_Land_Entity land;
    land.effector.data = &entity;
    land.position.data = Vec3(4, 5, 6);
    const std::unique_ptr<eNotifyScript> landCopy = land.GetCopy();
    Vec3 position(0, 0, 0);
    eEntity* effector = nullptr;
    EXPECT_TRUE(landCopy->GetMember("position", position));
    EXPECT_TRUE(landCopy->GetMember("effector", effector));
    EXPECT_EQ(position, Vec3(4, 5, 6));
    EXPECT_EQ(effector, &entity);

    // Scripts see the ground hit's values, nothing of "grounded".
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&hit, "water", &value, &typeid(bool)));
    NS_Grounded grounded;
    grounded.on.data = true;
    EXPECT_FALSE(xRix::xService::Get(&grounded, "on", &value, &typeid(bool)));
    bool on = false;
    EXPECT_TRUE(grounded.GetMember("on", on));
    EXPECT_TRUE(on);
}

TEST_F(GroundNotify, AKeptGroundHitFindsItsVolumeAgainOnItsEntity)
{
    // A volume that is no volume of the entity: kept, the hit keeps only
    // what the entity has under that name (nothing).
    const std::unique_ptr<eVolume> hull(VolumeCreate(eTag("Hull")));
    eEntity entity;
    NS_GroundHit hit(&entity);
    hit.NoSend();
    hit.volume.data = NSV_volume_data(hull.get());
    EXPECT_EQ(hit.volume.data.name, eTag("hull"));
    hit.Frozen(true);
    EXPECT_EQ(hit.volume.data.volume, nullptr);
    EXPECT_EQ(hit.volume.data.name, eTag("hull"));
}

}  // namespace
