// The flags that act when they change: "no_group_mesh" sets the skeleton's
// group-mesh state and, in an editor, reaches the entities of the same raw
// id; "temporary_uid" reaches the entities linked below.
#include <gtest/gtest.h>

#include <vector>

#include "linker_support.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linking.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"
#include "scene/scene_fixture.h"
#include "support/setting_guard.h"

using namespace xEntity;

namespace {

// The driver and the lamp hang on two different bones of the cart, while apart is in the same
// world without a link. Setting and clearing are both checked, so the linked entities must follow
// the cart in either direction instead of keeping the flag once it was given.
TEST(FlagCallbacks, TemporaryUidReachesTheEntitiesLinkedBelow)
{
    xTest::eSceneFixture scene;
    xTest::eEntities world;
    eEntity* cart = world.Make(1);
    xBone::eBone* seat = xTest::AddBone(cart, "seat", xTest::Place(0, Vec3(0, 0, 1)));
    xBone::eBone* hook = xTest::AddBone(cart, "hook", xTest::Place(0, Vec3(0, 1, 0)));
    eEntity* driver = world.Make(2);
    eEntity* lamp = world.Make(3);
    eEntity* apart = world.Make(4);
    {
        // The eLinking object ends with this block, yet the flag set further down must still reach
        // the driver, so the link has to outlast the object that made it.
        eLinking link(UT_PLAIN, driver, seat);
    }
    {
        eLinking link(UT_PLAIN, lamp, hook);
    }
    cart->Flag(xFlags::temporary_uid, true);
    EXPECT_TRUE(driver->Flag(xFlags::temporary_uid));
    EXPECT_TRUE(lamp->Flag(xFlags::temporary_uid));
    EXPECT_FALSE(apart->Flag(xFlags::temporary_uid));
    cart->Flag(xFlags::temporary_uid, false);
    EXPECT_FALSE(driver->Flag(xFlags::temporary_uid));
    EXPECT_FALSE(lamp->Flag(xFlags::temporary_uid));
}

class NoGroupMesh : public testing::Test {
protected:
    NoGroupMesh() { scene.Create(); }
    ~NoGroupMesh() override
    {
        // currentManager is global state, and a test of this fixture switches it to MT_MAP.
        // Without the reset, tests that run later in the same process would start in editor mode.
        xScene::state.currentManager = xScene::MT_GAME;
        scene.Destroy();
    }

    // The prototype is created once and shared by all entities made here, so knights and dragons
    // differ in nothing but their raw id. The skeleton is created before the entity is registered
    // and spawned, and the tests read GroupMeshMode from it.
    eEntity* Spawned(const char* raw)
    {
        static const eEntity* prototype = new eEntity;
        auto* entity = new eEntity;
        entity->MakeInstance(prototype, 0);
        entity->RawId(xRaw::eId(raw));
        entity->CreateSkeleton();
        scene.RegisterEntity(entity, true);
        entity->Spawn();
        return entity;
    }

    xScene::eScene scene;
};

TEST_F(NoGroupMesh, InAnEditorItReachesTheEntitiesOfTheSameRawId)
{
    std::vector<eEntity*> knights{Spawned("knight"), Spawned("knight"), Spawned("knight")};
    eEntity* dragon = Spawned("dragon");
    const int dragonMode = dragon->Skeleton()->GroupMeshMode();

    // In the game only the entity itself changes.
    knights[0]->Flag(xFlags::no_group_mesh, true);
    EXPECT_EQ(knights[0]->Skeleton()->GroupMeshMode(), 2);
    EXPECT_FALSE(knights[1]->Flag(xFlags::no_group_mesh));
    knights[0]->Flag(xFlags::no_group_mesh, false);
    EXPECT_EQ(knights[0]->Skeleton()->GroupMeshMode(), 0);

    xScene::state.currentManager = xScene::MT_MAP;
    // All three knights are clear at this point, so the flag seen on knights 0 and 2 can only have
    // come from this call on knight 1.
    knights[1]->Flag(xFlags::no_group_mesh, true);
    for (eEntity* knight : knights) {
        EXPECT_TRUE(knight->Flag(xFlags::no_group_mesh));
        EXPECT_EQ(knight->Skeleton()->GroupMeshMode(), 2);
    }
    EXPECT_FALSE(dragon->Flag(xFlags::no_group_mesh));
    EXPECT_EQ(dragon->Skeleton()->GroupMeshMode(), dragonMode);

    // Ignored by the setting, the flag leaves the meshes grouped.
    xTest::eSetting<bool> ignore("r_ignoreNoGroupMesh", true);
    // The flag is still set on all knights, and its callback runs only on a change, so it has to
    // be cleared before it is set again. The clear gives mode 0; setting it would then give 2 if
    // the setting were off.
    knights[2]->Flag(xFlags::no_group_mesh, false);
    knights[2]->Flag(xFlags::no_group_mesh, true);
    for (eEntity* knight : knights)
        EXPECT_EQ(knight->Skeleton()->GroupMeshMode(), 0);
}

}  // namespace
