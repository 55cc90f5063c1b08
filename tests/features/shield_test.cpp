// The shield extender: which volumes are shields, what on, off and
// "no_blast" give them and their bones, the stored difference and
// "cut_parts".
#include "features/shield.h"

#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "traceable/box.h"

namespace {

using xEntity::eShieldExtender;
using xEntity::eVolume;

// The five abilities a shield switches, as a word: contact, ground contact,
// bullet, visible, blast.
std::string Ables(const eVolume& v)
{
    std::string word;
    for (int able : {int(xEntity::VA_CONTACT), int(xEntity::VA_CONTACT_GROUND), int(xEntity::VA_BULLET),
                     int(xEntity::VA_VISIBLE), int(xEntity::VA_BLAST)})
        word += v.Able(able) ? '1' : '0';
    return word;
}

// The names cover the edges of the prefix rule: "myshield" holds the word but doesn't begin with
// it, "shiel" is one letter short, and "shield_rear" is a shield volume that has no bone.
class ShieldFixture : public ::testing::Test {
protected:
    ShieldFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        auto* skeleton = new eSkeleton;
        for (const char* name : {"shield", "shield_front", "myshield"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(skeleton);
        }
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        for (const char* name : {"shield", "shield_front", "myshield", "shiel", "shield_rear"}) {
            auto* shape = new xTraceable::eBox(Vec3(1, 1, 1));
            xEntity::VolumeAdd(&entity, eTag(name))->Box(shape);
            // Gives up the reference from new once the volume has been handed the box.
            ReleaseReference(shape);
        }
        // The extender is asked for by its registered name, and the cast relies on that name
        // giving this type. The entity holds it, so the fixture doesn't delete it.
        shield = static_cast<eShieldExtender*>(entity.ExtenderCreate("shield"));
    }
    ~ShieldFixture() override { scene.Destroy(); }

    // The result is dereferenced unchecked, so the name must be one of the five volumes made in
    // the constructor. Bone has the same need for its three.
    eVolume& Volume(const char* name) { return *xEntity::VolumeFind(&entity, eTag(name)); }
    xBone::eBone& Bone(const char* name) { return *entity.RootBone()->Find(eTag(name)); }
    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        shield->Load(in.reader);
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    xFeaturesTest::eOpenEntity entity;
    eShieldExtender* shield = nullptr;
};

TEST_F(ShieldFixture, OnlyVolumesBeginningWithTheWordAreSwitchedWithTheirBones)
{
    // Taken before the spawn as the untouched state. It serves for "shiel" too, since both volumes
    // are made the same way.
    const std::string plain = Ables(Volume("myshield"));
    xEntity::NC_Spawn().Send(&entity);  // off
    struct eCase {
        const char* name;
        bool shield;
    };
    for (const eCase c : {eCase{"shield", true}, eCase{"shield_front", true}, eCase{"shield_rear", true},
                          eCase{"myshield", false}, eCase{"shiel", false}}) {
        EXPECT_EQ(Ables(Volume(c.name)), c.shield ? "00000" : plain) << c.name;
        // A shield's abilities follow from its on or off state, so its volume is marked to leave
        // them out of what is stored. The other volumes keep storing theirs.
        EXPECT_EQ(Volume(c.name).NoStoreAbles(), c.shield) << c.name;
    }
    EXPECT_FALSE(Bone("shield").Enabled());
    EXPECT_FALSE(Bone("shield").Visible());
    EXPECT_TRUE(Bone("myshield").Enabled());
    // Written through reflection: applied at once; a shield without its
    // bone changes its abilities alone.
    xRix::eValue on;
    xRix::Pack(true, &on);
    // Setting "on" by name applies the state by itself, whereas a plain write to the field, as in
    // the next test, needs ApplyShield after it.
    ASSERT_TRUE(xRix::xService::Set(shield, "on", on, &typeid(bool)));
    EXPECT_EQ(Ables(Volume("shield_front")), "11111");
    EXPECT_EQ(Ables(Volume("shield_rear")), "11111");
    EXPECT_TRUE(Bone("shield_front").Enabled());
    EXPECT_TRUE(Bone("shield_front").Visible());
}

TEST_F(ShieldFixture, NoBlastKeepsTheBlastClearedOnAndOff)
{
    Load("{on} {no_blast}");
    xEntity::NC_Spawn().Send(&entity);
    // Blast is the last digit: "no_blast" holds it at 0 while the other four follow the shield.
    EXPECT_EQ(Ables(Volume("shield")), "11110");
    shield->on = false;
    shield->ApplyShield();
    EXPECT_EQ(Ables(Volume("shield")), "00000");
    xTest::eTextReader bad("{maybe}");
    // A key the extender doesn't know is an error and isn't skipped.
    EXPECT_THROW(shield->Load(bad.reader), xTest::eErrorThrown);
}

TEST_F(ShieldFixture, AnInstanceStoresOnlyAStateThatDiffersFromItsPrototypes)
{
    eShieldExtender prototype;
    xTest::eTextReader in("{on}");
    prototype.Load(in.reader);
    // The instance takes the prototype's state, so at first there is no difference to store.
    shield->MakeInstance(&prototype, 0);
    EXPECT_TRUE(shield->on);
    const auto stored = [&] { return xTest::Written([&](auto& w) { shield->Store(w, &prototype); }); };
    EXPECT_EQ(stored(), "");
    Load("{off}");
    // Off is the default, but it is written out here because the prototype is on. Left out, the
    // instance would come back switched on.
    EXPECT_EQ(stored(), "{off}\r\n");
}

TEST_F(ShieldFixture, CutPartsAppliesTheStateToTheVolumesThatRemain)
{
    Load("{on}");
    xEntity::NC_Spawn().Send(&entity);
    // Clears the bullet ability behind the extender's back, the third digit of the word, so that a
    // later 1 there shows the state was applied again.
    Volume("shield").Able(xEntity::VA_BULLET, false);
    Volume("myshield").Able(xEntity::VA_BULLET, false);
    xEntity::NS_Custom("other", &entity).Send();
    // A custom notification of another name changes nothing.
    EXPECT_EQ(Ables(Volume("shield")), "11011");
    xEntity::NS_Custom("cut_parts", &entity).Send();
    EXPECT_EQ(Ables(Volume("shield")), "11111");
    // Applying again reaches the shields only, so the ability cleared by hand on this volume stays
    // cleared.
    EXPECT_FALSE(Volume("myshield").Able(xEntity::VA_BULLET));
}

}  // namespace
