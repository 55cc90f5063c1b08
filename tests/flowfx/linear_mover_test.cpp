/*
 * Creates the mover through the factory registry, attaches it to an entity with a skeleton, and
 * follows the skeleton's root through two moves with a fixed time step.
 */
#include "flowfx/linear_mover.h"

#include <gtest/gtest.h>

#include <memory>

#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"

namespace xEntity {
namespace {

TEST(LinearMover, TheFirstMoveIsRadiusAlongXThenTheAngleAdvances)
{
    std::unique_ptr<eExtender> made;
    for (const eFactoryEntry& entry : eFactoryEntry::Instances())
        if (std::string(entry.name) == "flowfx.linear_mover")
            made.reset(entry.function());
    auto* mover = dynamic_cast<eLinearMover*>(made.get());
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 1);
    EXPECT_EQ(mover->radius, 10);
    eEntity entity;
    entity.CreateSkeleton();
    mover->SetOwner(&entity);
    const float delta = eQuantImpl::delta;
    eQuantImpl::delta = 0.5f;
    mover->Move();
    const Vec3 root = entity.Skeleton()->Position();
    EXPECT_FLOAT_EQ(root.x, entity.Position().x + 10);
    EXPECT_FLOAT_EQ(root.y, entity.Position().y);
    EXPECT_FLOAT_EQ(root.z, entity.Position().z);
    // The angle advances after the position is set: the first move uses 0, then adds speed 1 x
    // delta 0.5, and the second uses 0.5.
    EXPECT_FLOAT_EQ(mover->angle, 0.5f);
    mover->Move();
    EXPECT_FLOAT_EQ(entity.Skeleton()->Position().y, entity.Position().y + 10 * std::sin(0.5f));
    eQuantImpl::delta = delta;
    // The entity is declared after the mover and so destroyed first; the mover must let go of it
    // before that.
    mover->SetOwner(nullptr);
}

}  // namespace
}  // namespace xEntity
