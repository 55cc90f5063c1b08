// The chassis manager: its chassis by sub-name, the switch by the land, the
// adopted chassis, the stored block and destruction.
#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "features/chassis_manager.h"
#include "support/shore_land.h"
#include "rix/value_pack.h"
#include "rix/service.h"
#include "support/sdl_text.h"

using namespace xEntity;

namespace {

const char* const kAmphibious =
    "{water {switch {terrain \"water\"}}} {wheel {switch {terrain not \"water\"}} {disableforward}}";

class Manager : public ::testing::Test {
protected:
    // Outside a scene, so that the land queries ask the stand-in.
    Manager() { Place(Vec2(5, 0)); }

    eChassisManager* Loaded(const char* text)
    {
        auto* manager = static_cast<eChassisManager*>(entity.ExtenderCreate("chassis_manager"));
        xTest::eTextReader in(text);
        manager->Load(in.reader);
        return manager;
    }
    void Place(const Vec2& at)
    {
        Matrix34 placement = Matrix34::ID;
        placement.Position() = Vec3(at.x, at.y, 0);
        entity.SetPlacementMatrix(placement, nullptr);
    }

    // A lake west of x = 0.
    const xTest::eShoreLand shore{0, 0, 0};
    xTest::eThrowingHandlerGuard errors;
    xFeaturesTest::eOpenEntity entity;
};

TEST_F(Manager, AnAmphibiousEntitySwitchesChassisWithTheLandKeepingItsMotion)
{
    eChassisManager* manager = Loaded(kAmphibious);
    ASSERT_EQ(manager->List().size(), 2u);
    EXPECT_TRUE(Chassis(&entity)->Dummy());
    NC_Spawn().Send(&entity);
    eChassis* wheel = manager->FindChassis("wheel");
    ASSERT_EQ(Chassis(&entity), wheel);
    EXPECT_EQ(manager->Current(), 1);
    EXPECT_EQ(ChassisManager(&entity), manager);

    wheel->SetVelocity(Vec3(3, 0, 0));
    wheel->PatherState(PS_Moving);
    Place(Vec2(-5, 0));
    eChassis* water = manager->FindChassis("water");
    ASSERT_EQ(Chassis(&entity), water);
    EXPECT_EQ(water->Velocity().x, 3.0f);
    EXPECT_EQ(water->PatherState(), PS_Moving);
    // The switch placed it where it was.
    EXPECT_EQ(entity.Position().x, -5.0f);
    // Only the current one is attached.
    EXPECT_EQ(entity.ExtenderFind("chassis"), water);
    Place(Vec2(5, 0));
    EXPECT_EQ(Chassis(&entity), wheel);

    // Asked for through reflection, by index; an index outside the list
    // changes nothing.
    for (const int32_t index : {0, 7}) {
        xRix::eValue value;
        xRix::Pack(index, &value);
        xRix::xService::Set(manager, "current", value, &typeid(int32_t));
        EXPECT_EQ(Chassis(&entity), water) << index;
    }

    // Destroyed: the chassis leaves the entity first.
    NC_Destroy().Send(&entity);
    EXPECT_EQ(manager->Current(), -1);
    EXPECT_TRUE(Chassis(&entity)->Dummy());
}

TEST_F(Manager, AChassisOfTheEntitysOwnBlockBecomesTheCurrentOne)
{
    auto* own = static_cast<eChassis*>(entity.ExtenderCreate("chassis.wheel"));
    eChassisManager* manager = Loaded("{water {switch {terrain \"water\"}}}");
    ASSERT_EQ(manager->List().size(), 2u);
    EXPECT_EQ(manager->List()[1], own);
    EXPECT_EQ(manager->Current(), 1);
    EXPECT_TRUE(own->DisableStore());
    EXPECT_TRUE(Chassis(&entity)->Dummy());
    NC_Spawn().Send(&entity);
    EXPECT_EQ(Chassis(&entity), own);
}

TEST_F(Manager, TheBlockStoresEachChassisAndACurrentThatDiffers)
{
    eChassisManager* manager = Loaded(kAmphibious);
    auto stored = [&](const eResource* base) {
        return xTest::Written([&](auto& w) { manager->Store(w, base); });
    };
    EXPECT_EQ(stored(nullptr), "{water\r\n}\r\n{wheel\r\n\t {disableforward}\r\n}\r\n{current -1}\r\n");
    eChassisManager base;
    xTest::eTextReader in(kAmphibious);
    base.Load(in.reader);
    EXPECT_EQ(stored(&base), "{water\r\n}\r\n{wheel\r\n}\r\n");
    EXPECT_EQ(manager->FindChassis("Wheel"), nullptr);

    xTest::eTextReader hover("{hover {}}");
    EXPECT_EQ(xTest::ErrorTextOf([&] { manager->Load(hover.reader); }).rfind("Unknown chassis 'hover'", 0), 0u);
}

}  // namespace
