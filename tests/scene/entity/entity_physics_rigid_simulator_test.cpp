// The rigid-body simulator over the shore land: falling through the air,
// sinking into water, hitting the ground, coming to rest, resuming a saved
// fall, and a body's moments that depend on its shapes alone.
#include <gtest/gtest.h>

#include <cmath>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/scene/scene_clippers.h"
#include "scene/spatial/spatial_extender.h"
#include "simulator_support.h"

using namespace xEntity;
using xPhysics::eSimulatorRigidBody;

namespace {

// Counts the ground hits an entity hears, by medium.
class eHitCount : public eExtender {
public:
    const char* Name() const override { return "hit_count"; }
    eResource* NewObject(unsigned long) const override { return new eHitCount; }
    void OnNotifyScript(eNotifyScript& notify, int) override
    {
        if (auto* hit = dynamic_cast<NS_GroundHit*>(&notify))
            ++(hit->water.data ? water : ground);
    }
    int water = 0, ground = 0;
};

class RigidSimulator : public xTest::eSimulatorFixture {
protected:
    // A world of 1000 × 1000 around the origin, so that the clipper keeps
    // bodies where they are.
    RigidSimulator()
    {
        xScene::eClipperManager& clippers = *xScene::eClipperManager::SE_Find();
        static_cast<xScene::eClipperItem*>(clippers.Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(-500, -500, 500, 500);
        clippers.Update();
    }
    // A body of five boxes in a row along x from x - 4 to x + 4, or of one
    // box, with a rigid-body simulator of mass 10 whose block is given; the
    // boxes' centres lie spacing apart.
    eEntity* Body(const Vec3& at, int boxes, const std::string& block = "{able} {mass 10}", bool spawn = true,
                  int spacing = 2)
    {
        std::string text = "{actor} {skeleton {bone \"Body\" {position 0 0 1}}} {\"volumes\"";
        for (int i = 0; i < boxes; ++i)
            text += " {\"Part" + std::to_string(i) + "\" {bone \"Body\"} {box 2 2 2} {position " +
                    std::to_string(spacing * (2 * i - (boxes - 1)) / 2) + " 0 0}}";
        text += "}";
        simulator = new eSimulatorRigidBody;
        hits = new eHitCount;
        xTest::eOpenEntity* e = MakeOf(1, at, text, {simulator, hits}, false);
        xTest::eTextReader r(block);
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            simulator->LoadLocal(it);
        if (spawn)
            e->Spawn();
        hits->NotifyScript({nullptr, -1}, 0);
        entity = e;
        return e;
    }
    // One quant as the scene runs it.
    void Quant()
    {
        eQuantImpl::current += 40;
        xSpatial::MainStorage()->Collide();
        if (entity->UsingQuant())
            NC_QuantBefore().Send(entity);
        xPhysics::eSceneContacts::Get()->Quant();
        if (entity->UsingQuant())
            NC_Quant().Send(entity);
    }
    xPhysics::eRigidBody* Rigid() const { return xPhysics::RigidBody(entity); }

    eSimulatorRigidBody* simulator = nullptr;
    eHitCount* hits = nullptr;
    eEntity* entity = nullptr;
};

TEST_F(RigidSimulator, ABodyInTheAirFallsDampedWithoutContacts)
{
    Body(Vec3(20, 20, 200), 1);
    ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
    ASSERT_NE(Rigid(), nullptr);
    EXPECT_FALSE(simulator->Grounded());
    EXPECT_FLOAT_EQ(Rigid()->Gravity(), -9.81f);
    // Six seconds damped with 2 s: v = -g τ (1 - e^(-t/τ)), a twentieth of
    // the speed without damping.
    for (int i = 0; i < 150; ++i)
        Quant();
    EXPECT_NEAR(Rigid()->Velocity().z, -9.81f * 2 * (1 - std::exp(-3.0f)), 0.2f);
    EXPECT_FALSE(simulator->Grounded());
    EXPECT_EQ(hits->ground + hits->water, 0);
    EXPECT_EQ(xPhysics::eSceneContacts::Get()->contacts.size(), 0u);
}

TEST_F(RigidSimulator, MoreThanAFifthOfThePointsInWaterMakeItWatered)
{
    // Water west of the shore; each box holds a fifth of the points.
    const struct {
        float shore;
        bool watered;
    } cases[] = {{16.5f, false}, {18.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shore);
        const xTest::eShoreLand lake(c.shore, -10, 5);
        Body(Vec3(20, 20, 0), 5);
        ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
        Rigid()->SetVelocity(Vec3(0, 0, -3));
        Quant();
        EXPECT_EQ(simulator->Watered(), c.watered);
        EXPECT_FLOAT_EQ(Rigid()->Gravity(), c.watered ? -4.905f : -9.81f);
        // The splash of the change, or of the dry body's first check; a
        // body in water tells nothing more.
        EXPECT_EQ(hits->water, 1);
        if (c.watered) {
            Quant();
            EXPECT_EQ(hits->water, 1);
        }
        world.Clear();
    }
}

TEST_F(RigidSimulator, AFifthOfThePointsInWaterIsDryOneMoreIsWatered)
{
    // Five boxes 3 apart, turned a little about the vertical, so that no
    // two of their 40 points share an x; water up to 1 reaches the 20 lower
    // points, of which 8 (a fifth of all) lie west of x = 18.5 and 9 west
    // of x = 19.
    const struct {
        float shore;
        bool watered;
    } cases[] = {{18.5f, false}, {19.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shore);
        const xTest::eShoreLand lake(c.shore, -10, 1);
        eEntity* e = Body(Vec3(20, 20, 0), 5, "{able} {mass 10}", false, 3);
        e->SetPlacementMatrix(xTest::Place(0.1f, Vec3(20, 20, 0)), nullptr);
        e->Spawn();
        ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
        Rigid()->SetVelocity(Vec3(0, 0, -3));
        Quant();
        EXPECT_EQ(simulator->Watered(), c.watered);
        EXPECT_FLOAT_EQ(Rigid()->Gravity(), c.watered ? -4.905f : -9.81f);
        // The quant's fall is that of a free body damped with 0.2 s in
        // water, 2 s out of it.
        xPhysics::eRigidBody free;
        free.SetLinearDamping(c.watered ? 0.2f : 2.0f);
        free.SetAngularDamping(c.watered ? 0.2f : 2.0f);
        free.SetGravity(Vec3(0, 0, c.watered ? -4.905f : -9.81f));
        free.SetVelocity(Vec3(0, 0, -3));
        free.Integrate(eQuantImpl::delta);
        EXPECT_FLOAT_EQ(Rigid()->Velocity().z, free.Velocity().z);
        world.Clear();
    }
}

TEST_F(RigidSimulator, OnlyAHitFasterThan2point5IsTold)
{
    const struct {
        float speed;
        int hits;
    } cases[] = {{-2.5f, 0}, {-2.6f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        Body(Vec3(20, 20, -0.1f), 1);
        ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
        Rigid()->SetVelocity(Vec3(0, 0, c.speed));
        NC_QuantBefore().Send(entity);
        EXPECT_EQ(hits->ground, c.hits);
        EXPECT_TRUE(simulator->Grounded());
        // Four of the four corners below the land reach the solver.
        EXPECT_EQ(xPhysics::eSceneContacts::Get()->contacts.size(), 4u);
        xPhysics::eSceneContacts::Get()->contacts.clear();
        world.Clear();
    }
}

TEST_F(RigidSimulator, ADroppedBodyComesToRestAndEndsByItself)
{
    Body(Vec3(20, 20, 0.5f), 1);
    ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
    int quants = 0;
    while (xPhysics::Simulating(entity) && quants < 500) {
        Quant();
        ++quants;
    }
    EXPECT_FALSE(xPhysics::Simulating(entity));
    EXPECT_EQ(Rigid(), nullptr);
    EXPECT_NEAR(entity->Position().z, 0.0f, 0.1f);
    EXPECT_TRUE(simulator->Grounded());
}

TEST_F(RigidSimulator, AStoredFallResumesAfterSpawning)
{
    Body(Vec3(20, 20, 30), 1, "{able} {mass 10} {velocity 1 2 -3 0 0.5 0} {state}");
    ASSERT_TRUE(xPhysics::Simulating(entity));
    EXPECT_EQ(Rigid()->Velocity(), Vec3(1, 2, -3));
    EXPECT_EQ(Rigid()->AngularVelocity(), Vec3(0, 0.5f, 0));
    // A short or bad "velocity" is an error with its line.
    eSimulatorRigidBody other;
    const string error = xTest::ErrorTextOf([&] {
        xTest::eTextReader r("{able}\n{velocity 1 2 3}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            other.LoadLocal(it);
    });
    EXPECT_NE(error.find("(2): \"velocity\" wants 6 numbers"), string::npos) << error;
}

TEST_F(RigidSimulator, TheBodysSamplePointsDrawNothingFromTheGameGenerators)
{
    xRnd::eRandomizer quant;
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::randomizer = &quant;
    const uint32_t synced = xRnd::synced.count;
    Body(Vec3(20, 20, 30), 2);
    ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
    const Vec3 moments = Rigid()->Inertia();
    xRnd::randomizer = saved;
    EXPECT_EQ(quant.count, 0u);
    EXPECT_EQ(xRnd::synced.count, synced + 0);
    // Another body of the same shapes has the same moments.
    world.Clear();
    prototypes.clear();
    Body(Vec3(20, 20, 30), 2);
    ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "SimulationKick"));
    EXPECT_EQ(Rigid()->Inertia(), moments);
}

}  // namespace
