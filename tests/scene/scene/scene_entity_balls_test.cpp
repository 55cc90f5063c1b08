// The balls of the scene's entities: lined up with the entity list, taken
// from the volumes' kept points and the position, fresh only where they
// hold, and stale as soon as what they came from changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "geometry/matrix34.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_entity_balls.h"
#include "traceable/box.h"

namespace {

using xEntity::eEntity;

class SceneEntityBalls : public testing::Test {
protected:
    SceneEntityBalls() { scene.Create(); }
    ~SceneEntityBalls() override { scene.Destroy(); }

    // An entity of the scene at x; with a skeleton and a box of 2 x 2 x 2
    // on it when boxed.
    eEntity* Entity(float x, bool boxed = true)
    {
        static const eEntity* prototype = new eEntity;
        auto* entity = new eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        if (boxed) {
            entity->CreateSkeleton();
            auto* generic = new xEntity::eVolumeGeneric;
            generic->Shape(new xTraceable::eBox(Vec3(2, 2, 2)));
            xEntity::VolumeAdd(entity, new xEntity::eVolume(generic))->Update();
            ReleaseReference(generic);
        }
        Move(entity, x);
        return entity;
    }
    static void Move(eEntity* entity, float x)
    {
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
    }
    // The entity's first volume takes a new box of that size.
    static void Reshape(eEntity* entity, float size)
    {
        xTraceable::eObject* box = new xTraceable::eBox(Vec3(size, size, size));
        (*xEntity::Volumes(entity)->begin())->Box(box);
        ReleaseReference(box);
    }
    // Lined up and every place taken again.
    xScene::eEntityBalls& Refreshed()
    {
        xScene::eEntityBalls& balls = scene.EntityBalls();
        balls.Follow(scene.Entities());
        for (size_t i = 0; i < balls.size(); ++i)
            balls.Refresh(i);
        return balls;
    }

    xScene::eScene scene;
};

TEST_F(SceneEntityBalls, ABallHoldsThePositionAndThePointsOfAnEntityThatHangsOnNothing)
{
    eEntity* boxed = Entity(10);
    Entity(20, false);  // without volumes
    eEntity* hanging = Entity(30);
    {
        xEntity::eLinking link(xEntity::UT_PLAIN, hanging, boxed->RootBone());
        link.keepPosition = true;
    }
    ASSERT_TRUE(xEntity::Linked(hanging));
    const xScene::eEntityBalls& balls = Refreshed();
    ASSERT_EQ(balls.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(balls[i].entity, scene.Entities()[i]);
    EXPECT_TRUE(balls[0].fresh);
    // Without volumes, or linked: never fresh.
    EXPECT_FALSE(balls[1].fresh);
    EXPECT_FALSE(balls[2].fresh);
    const xGeometry::eSphere3& ball = balls[0].ball;
    for (const Vec3& p : xEntity::Volumes(boxed)->BoundaryPoints())
        EXPECT_LE((p - ball.center).Norm(), ball.radius);
    EXPECT_LE((boxed->Position() - ball.center).Norm(), ball.radius);
    EXPECT_LT(ball.radius, 2.f);
}

TEST_F(SceneEntityBalls, WhatABallCameFromGoesStaleWithIt)
{
    using eChange = std::function<void(eEntity*)>;
    const struct {
        const char* change;
        eChange change_it;
        bool stale;
    } cases[] = {
        {"nothing", [](eEntity*) {}, false},
        {"moved", [](eEntity* e) { Move(e, 50); }, true},
        {"scaled", [](eEntity* e) { e->Scale(2); }, true},
        {"placed before spawning",
         [](eEntity* e) { e->InitPlacement(Vec3(5, 5, 0), Vec3(1, 0, 0), eEntity::eIP_Position); }, true},
        {"a new shape", [](eEntity* e) { Reshape(e, 9); }, true},
        {"a volume more", [](eEntity* e) { xEntity::VolumeAdd(e, xEntity::VolumeCreate(eTag("more"))); }, true},
        {"volumes cleared", [](eEntity* e) { xEntity::Volumes(e)->Clear(); }, true},
        {"volumes gone", [](eEntity* e) { e->Extenders()->Remove(xEntity::Volumes(e)); }, true},
    };
    for (const auto& c : cases) {
        eEntity* entity = Entity(0);
        const size_t place = scene.Entities().size() - 1;
        ASSERT_TRUE(Refreshed()[place].fresh) << c.change;
        c.change_it(entity);
        EXPECT_EQ(scene.EntityBalls()[place].fresh, !c.stale) << c.change;
    }
    // Linked, then unlinked: stale each time, and fresh again once the link
    // is gone.
    eEntity* pole = Entity(40);
    eEntity* flag = Entity(40);
    const size_t place = scene.Entities().size() - 1;
    ASSERT_TRUE(Refreshed()[place].fresh);
    {
        xEntity::eLinking link(xEntity::UT_PLAIN, flag, pole->RootBone());
        link.keepPosition = true;
    }
    EXPECT_FALSE(scene.EntityBalls()[place].fresh);
    EXPECT_FALSE(Refreshed()[place].fresh);
    xEntity::Linker(flag)->Unlink();
    EXPECT_TRUE(Refreshed()[place].fresh);
}

TEST_F(SceneEntityBalls, PlacesFollowTheEntitiesAndOnlyTheirOwnEntityStalesThem)
{
    eEntity* a = Entity(0);
    eEntity* b = Entity(10);
    eEntity* c = Entity(20);
    Refreshed();
    // a leaves: b and c move up and start again; c's old place is gone.
    scene.RemoveNow(a);
    a->Destroy();
    xScene::eEntityBalls& balls = scene.EntityBalls();
    balls.Follow(scene.Entities());
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0].entity, b);
    EXPECT_EQ(balls[1].entity, c);
    EXPECT_FALSE(balls[0].fresh);
    EXPECT_FALSE(balls[1].fresh);
    eEntity* d = Entity(30);
    Refreshed();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[2].entity, d);
    // A change of b tells its new place only; a stale notice for the place
    // of another entity changes nothing.
    Move(b, 5);
    EXPECT_FALSE(balls[0].fresh);
    EXPECT_TRUE(balls[1].fresh);
    EXPECT_TRUE(balls[2].fresh);
    balls.Stale(1, b);
    balls.Stale(7, c);
    EXPECT_TRUE(balls[1].fresh);
    balls.Stale(1, c);
    EXPECT_FALSE(balls[1].fresh);
}

}  // namespace
