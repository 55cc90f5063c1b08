// A ranged use's missiles: one per gun from the actor's "p_missile" bone,
// round again when the guns outnumber the bones, each flying the hits to
// the target; none without a bone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "base/global_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/weapon/weapon_missile.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/support/repository_fixture.h"

namespace {


// Fires missiles from an archer at a target ten units away and checks what is launched, what lands
// and what is refused. The fixture mounts its own missile and smoke definitions, then builds both
// entities and one ranged action. The archer starts without a skeleton, so a test chooses when a
// launch becomes possible by giving it the bone. SpawnMissiles lists its results in a vector owned
// by the test, and damage is seen only once the scene is stepped and the missiles have flown.
class SpawnMissilesTest : public RepositoryTest {
protected:
    SpawnMissilesTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/test_bolt.def", "{entity {constrain zero}} {missile}");
        Write("d/entity/fx/test_smoke.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        archer = scene->Entity({});
        target = scene->Entity({"health", "ideath.unitdeath"});
        const Vec3 far(10.0f, 0.0f, 0.0f);
        target->SetPlacement(&far, nullptr);
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        shot.name = eTag("shoot");
        shot.ranged = true;
        shot.missileVelocity = 20.0f;
        action = Game::UnitActions::UnitAction(&shot);
    }
    void Bow()
    {
        archer->CreateSkeleton();
        auto* bow = new xBone::eBone;
        // The mixed case is meant to match the "p_missile" bone a launch looks for, so the lookup
        // must not depend on case.
        bow->Name(eTag("P_Missile"));
        Matrix34 base = Matrix34::ID;
        // The offset of 2 along z marks the bone: a missile that started at the archer's origin
        // would have z 0 and fail the position check.
        base.Position() = Vec3(0.0f, 0.0f, 2.0f);
        bow->MatrixBase(base);
        bow->LinkTo(archer->RootBone());
    }
    static Game::HitRecords Hits(xEntity::eEntity* from, xEntity::eEntity* to)
    {
        Game::HitInfo hit;
        hit.archer = from;
        hit.target = to;
        // One record of 10 damage per missile, so the target's loss of health tells how many
        // missiles landed.
        hit.targetDamage = 10.0f;
        hit.effects.TryPushBack({eTag("shoot"), 0.0f, 0, false, Game::UnitActions::LogicEffectKind::Damage});
        Game::HitRecords hits;
        hits.TryPushBack(hit);
        return hits;
    }

    Game::UnitActions::ActionStaticData shot;
    // Held by pointer so that it can be built in the constructor body, after the mount; a plain
    // member would exist before the definitions are in place.
    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* archer = nullptr;
    xEntity::eEntity* target = nullptr;
    Game::UnitActions::UnitAction action;
};

TEST_F(SpawnMissilesTest, ThreeGunsOfOneBoneShootThreeBoltsThatEachHit)
{
    Bow();
    std::vector<xEntity::eEntity*> missiles;
    action.SpawnMissiles(archer, target, 3, Hits(archer, target), xEntity::xRaw::eId("test_bolt"), missiles);
    ASSERT_EQ(missiles.size(), 3u);
    for (xEntity::eEntity* missile : missiles) {
        // One bone serves three guns, so the three missiles share its height of 2.
        EXPECT_EQ(missile->Position().z, 2.0f);
        EXPECT_FALSE(missile->Flag(xEntity::xFlags::able_select));
    }
    // Stops as soon as three hits of 10 have brought 100 down to 70. The bound of 30 steps ends
    // the test even if a missile never arrives.
    for (int i = 0; i < 30 && Game::Health::Get(target)->Current() > 70.0f; ++i)
        scene->Step(40);
    // More than 70 means a missile missed or carried no hits; less means the hits were dealt more
    // than once.
    EXPECT_EQ(Game::Health::Get(target)->Current(), 70.0f);
}

TEST_F(SpawnMissilesTest, NoBoneNoGunsOrNoMissileExtenderListsNothing)
{
    std::vector<xEntity::eEntity*> missiles;
    // The archer has no skeleton yet, so two guns find no bone to fire from.
    action.SpawnMissiles(archer, target, 2, Hits(archer, target), xEntity::xRaw::eId("test_bolt"), missiles);
    EXPECT_TRUE(missiles.empty());
    Bow();
    // From here on the bone exists, so an empty list must come from the zero guns, then from the
    // null target, and not from the archer.
    action.SpawnMissiles(archer, target, 0, Hits(archer, target), xEntity::xRaw::eId("test_bolt"), missiles);
    action.SpawnMissiles(archer, nullptr, 1, Hits(archer, target), xEntity::xRaw::eId("test_bolt"), missiles);
    // Spawned, but without a missile extender it is no missile.
    action.SpawnMissiles(archer, target, 1, Hits(archer, target), xEntity::xRaw::eId("test_smoke"), missiles);
    EXPECT_TRUE(missiles.empty());
}

}  // namespace
