// The script-notification value "volume": made from a volume of an entity,
// stored by its name, found again on the notification's entity after
// loading, and what scripts see of it.
#include <gtest/gtest.h>

#include <memory>

#include "base/global_module.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "tests/support/repository_fixture.h"

using namespace xEntity;

namespace {

// A scene with a ship spawned from a prototype whose hull is of oak and
// tagged, and whose mast has no material of its own.
class NotifyVolume : public RepositoryTest {
protected:
    NotifyVolume()
    {
        GlobalDestroy("mod");
        GlobalDestroy("scene");
        Write("d/Set/Materials.set", "{Oak}");
        Write("d/Entity/Ship.def", "{entity {skeleton {bone \"Hull\"}}}"
                                   "{volumes {\"Hull\" {bone \"hull\"} {box 2 2 2} {tags \"deck wood\"} {material \"oak\"}}"
                                   " {\"Mast\" {bone \"hull\"} {box 1 1 4}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        scene.Init();
        ship = eSpawn(xRaw::eId("ship")).Position(Vec3(3, 4, 0));
    }
    ~NotifyVolume() override
    {
        scene.Destroy();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    static std::unique_ptr<eNotifyScript> Loaded(const string& text)
    {
        xTest::eTextReader in(text);
        return eNotifyScript::Create(in.reader);
    }
    static std::string Stored(const eNotifyScript& notify)
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { notify.Store(w); });
    }
    static NSV_volume_data Member(eNotifyScript& notify)
    {
        NSV_volume_data value;
        EXPECT_TRUE(notify.GetMember("volume", value));
        return value;
    }

    xScene::eScene scene;
    eEntity* ship = nullptr;
};

TEST_F(NotifyVolume, OnlyTheNameIsStoredAndItFindsTheVolumeAgain)
{
    ASSERT_NE(ship, nullptr);
    eVolume* hull = VolumeFind(ship, eTag("hull"));
    ASSERT_NE(hull, nullptr);
    NS_Custom hit("hit", ship);
    hit.NoSend();
    hit.SetMember(std::make_unique<NSV_volume>(hull));
    EXPECT_EQ(Member(hit), NSV_volume_data(hull));
    EXPECT_EQ(Member(hit).name, eTag("hull"));

    const std::string text = Stored(hit);
    const std::string ref = Stored(NS_Custom("hit", ship)).substr(6);  // the entity reference
    EXPECT_EQ(text, "\"hit\" " + ref + "\r\n {volume \"hull\"}\r\n");
    std::unique_ptr<eNotifyScript> back = Loaded(text);
    ASSERT_EQ(back->Entity(), ship);
    EXPECT_EQ(Member(*back).volume, hull);
    EXPECT_EQ(Stored(*back), text);

    // A name the entity has no volume of, the empty name, and a name on a
    // notification without an entity find none; the name stays.
    const struct {
        std::string text;
        const char* name;
    } cases[] = {{"\"hit\" " + ref + " {volume \"keel\"}", "keel"},
                 {"\"hit\" " + ref + " {volume \"\"}", ""},
                 {"\"hit\" 0xFFFF {volume \"hull\"}", "hull"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<eNotifyScript> loaded = Loaded(c.text);
        EXPECT_EQ(Member(*loaded).volume, nullptr);
        EXPECT_EQ(Member(*loaded).name, eTag(c.name));
    }

    // A copy carries the volume itself.
    std::unique_ptr<eNotifyScript> copy(hit.GetCopy());
    copy->NoSend();
    EXPECT_EQ(Member(*copy).volume, hull);
}

string Reflected(eNotifyScript& notify, const char* path)
{
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&notify, path, &value, &typeid(string))) << path;
    string result;
    xRix::Unpack(&result, value);
    return result;
}

TEST_F(NotifyVolume, ScriptsSeeTheVolumesNameMaterialAndTags)
{
    ASSERT_NE(ship, nullptr);
    NS_Custom hit("hit", ship);
    hit.NoSend();
    hit.SetMember(std::make_unique<NSV_volume>(VolumeFind(ship, eTag("hull"))));
    EXPECT_EQ(Reflected(hit, "volume/name"), "hull");
    EXPECT_EQ(Reflected(hit, "volume/material"), "oak");
    EXPECT_EQ(Reflected(hit, "volume/tags"), "hull deck wood");

    // The mast took the ship's default material, the unnamed one.
    NS_Custom mast("mast", ship);
    mast.NoSend();
    mast.SetMember(std::make_unique<NSV_volume>(VolumeFind(ship, eTag("mast"))));
    EXPECT_EQ(Reflected(mast, "volume/material"), "");

    // Without a volume there is no level.
    NS_Custom none("none", ship);
    none.NoSend();
    none.SetMember(std::make_unique<NSV_volume>());
    xRix::eValue value;
    EXPECT_FALSE(xRix::xService::Get(&none, "volume/name", &value, &typeid(string)));
}

}  // namespace
