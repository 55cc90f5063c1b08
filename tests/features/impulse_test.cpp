// The entity function "Impulse": the point and impulse it computes and the
// draws it takes from the shared generator.
#include "features/impulse.h"

#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/entity/entity_physics_simulator.h"

namespace {

using xEntity::eEDF_Impulse;

// Answers the entity's mass.
class eMass : public xEntity::eExtender {
public:
    explicit eMass(float mass) : mass_(mass) {}
    const char* Name() const override { return "mass"; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        // Adds to the request's total; as the only mass extender in these entities it decides the
        // whole mass.
        if (Notify<xEntity::NC_GetMass>())
            static_cast<xEntity::NC_GetMass&>(notify).Add(mass_);
    }

private:
    float mass_;
};

void ExpectNear(const Vec3& a, const Vec3& b, const char* name)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << name;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << name;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << name;
}

// A created scene and an entity of mass 2 at (4, 5, 6) facing x.
class ImpulseScene : public ::testing::Test {
protected:
    // The mass of 2 tells scaled ranges from unscaled ones, and facing x keeps the forward axis
    // apart from the default direction, z.
    ImpulseScene()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        entity.ExtenderAdd(new eMass(2));
        entity.InitPlacement(Vec3(4, 5, 6), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
    }
    ~ImpulseScene() override { scene.Destroy(); }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    xFeaturesTest::eOpenEntity entity;
};

// Each case sets one range through a member pointer and leaves the others at their defaults, so
// the result shows that range alone.
TEST_F(ImpulseScene, FixedRangesDrawThreeNumbersAndPushAsTheyAdd)
{
    struct eCase {
        const char* name;
        eRandomParameter eEDF_Impulse::*range;
        float centre;
        Vec3 point;
        Vec3 impulse;
    };
    // Worked with mass 2: up 5 gives 10 on z, forward 1.5 gives 3 on x, but fx 1 stays 1. cy
    // shifts the point from y 5 to 3 and adds no push.
    const eCase cases[] = {
        {"nothing", &eEDF_Impulse::up, 0, Vec3(4, 5, 6), Vec3(0, 0, 0)},
        {"up, by the mass", &eEDF_Impulse::up, 5, Vec3(4, 5, 6), Vec3(0, 0, 10)},
        {"dir along the default direction", &eEDF_Impulse::dir, 3, Vec3(4, 5, 6), Vec3(0, 0, 6)},
        {"forward along the entity's axis", &eEDF_Impulse::forward, 1.5f, Vec3(4, 5, 6), Vec3(3, 0, 0)},
        {"fx unscaled", &eEDF_Impulse::fx, 1, Vec3(4, 5, 6), Vec3(1, 0, 0)},
        {"cy moves the point", &eEDF_Impulse::cy, -2, Vec3(4, 3, 6), Vec3(0, 0, 0)},
        {"rnd_dir has a length", &eEDF_Impulse::rnd_dir, 0.5f, Vec3(4, 5, 6), Vec3(0, 0, 0)},
    };
    for (const eCase& c : cases) {
        eEDF_Impulse impulse;
        // With a spread of 0 the range yields its centre exactly.
        impulse.*c.range = eRandomParameter(c.centre, 0);
        const uint32_t draws = xRnd::randomizer->count;
        Vec3 point, push;
        impulse.Compute(&entity, point, push);
        // The three draws happen whichever range is set, even for "nothing"; a range without
        // spread takes none. Changing this count would shift every later user of the shared
        // generator.
        EXPECT_EQ(xRnd::randomizer->count, draws + 3) << c.name;
        ExpectNear(point, c.point, c.name);
        // The direction is random, so only the length can be checked, 2 * 0.5 = 1; the impulse in
        // that row of the table is not used.
        if (c.range == &eEDF_Impulse::rnd_dir)
            EXPECT_NEAR(push.Norm(), 2 * c.centre, 1e-4f) << c.name;
        else
            ExpectNear(push, c.impulse, c.name);
    }
}

TEST(Impulse, SpreadRangesDrawInTheirFixedOrder)
{
    xFeaturesTest::StartModulesOnce();
    xFeaturesTest::eOpenEntity entity;
    // Mass 1 leaves up unscaled, so the drawn value can be compared directly.
    entity.ExtenderAdd(new eMass(1));
    eEDF_Impulse impulse;
    impulse.cz = eRandomParameter(0, 1);
    impulse.cx = eRandomParameter(0, 1);
    impulse.up = eRandomParameter(10, 1);
    impulse.fx = eRandomParameter(0, 1);
    const xRnd::eSeeded seeded(99);
    // Taken after the seeding, the copy foretells the draws without advancing the shared
    // generator.
    xRnd::eRandomizer copy = *xRnd::randomizer;
    // The order of these lines is what is tested: each Value moves the copy on, so asking for x
    // before z would predict other numbers.
    const float z = impulse.cz.Value(copy);
    const float x = impulse.cx.Value(copy);
    const float up = impulse.up.Value(copy);
    // Skips the three draws that Compute makes between up and fx even though rnd_dir is not set.
    copy.Next(), copy.Next(), copy.Next();
    const float fx = impulse.fx.Value(copy);
    Vec3 point, push;
    impulse.Compute(&entity, point, push);
    ExpectNear(point, Vec3(x, 0, z), "point");
    ExpectNear(push, Vec3(fx, 0, up), "push");
    // Equal counts show that Compute drew nothing beyond the predicted numbers.
    EXPECT_EQ(xRnd::randomizer->count, copy.count);
}

TEST_F(ImpulseScene, ComPushesAtTheCentreOfMassOfTheBodyItStartsSimulating)
{
    auto* simulator = static_cast<xEntity::xPhysics::eSimulator*>(entity.ExtenderCreate("simulator"));
    ASSERT_NE(simulator, nullptr);
    simulator->Able(true);
    eEDF_Impulse impulse;
    // Lifts the point by exactly 1, so the expected heights are the reference height plus one: 6 +
    // 1 = 7 here.
    impulse.cz = eRandomParameter(1, 0);
    Vec3 point, push;
    // Without "com" the entity's position, and physics is left alone.
    impulse.Compute(&entity, point, push);
    ExpectNear(point, Vec3(4, 5, 7), "without com");
    EXPECT_FALSE(xEntity::xPhysics::Simulating(&entity));
    // With it the simulation starts and the body's centre of mass counts.
    impulse.com = true;
    // Called for its side effect of starting the simulation; the point is not checked until the
    // body has been moved.
    impulse.Compute(&entity, point, push);
    ASSERT_TRUE(xEntity::xPhysics::Simulating(&entity));
    xEntity::xPhysics::eRigidBody* body = xEntity::xPhysics::RigidBody(&entity);
    ASSERT_NE(body, nullptr);
    // Sets the body apart from the entity's starting height of 6, so that a result of 10 can only
    // come from the body's 9 + 1.
    body->SetBodyPosition(Vec3(4, 5, 9));
    impulse.Compute(&entity, point, push);
    ExpectNear(point, Vec3(4, 5, 10), "the centre of mass");
    // Ends the simulation while the scene still exists, before the fixture's destructor destroys
    // it.
    xEntity::xPhysics::SimulationEnd(&entity);
}

}  // namespace
