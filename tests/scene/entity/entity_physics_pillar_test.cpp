// The pillar simulator: which points touch the land, when it has tipped
// over, its fall's spin, its upright placement while fallen, standing up
// again and its block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "loombase/quant.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_physics_pillar.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "simulator_support.h"

using namespace xEntity;
using xPhysics::ePillarSimulator;

namespace {

class Pillars : public xTest::eSimulatorFixture {
protected:
    // A pillar whose box stands from its position to 2 above it, turned so
    // that its up axis has the height up (leaning towards -y).
    eEntity* Pillar(float z, float up = 1)
    {
        pillar = new ePillarSimulator;
        pillar->Mass(10);
        pillar->Able(true);
        eEntity* e = Make(1, Vec3(20, 20, z), "{contact_ground 1}", "{actor}", {pillar});
        xTest::ListenScripts(*static_cast<xTest::eOpenEntity*>(e), &heard);
        const float side = std::sqrt(1 - up * up);
        Matrix34 placed;
        placed.AxisX() = Vec3(1, 0, 0);
        placed.AxisY() = Vec3(0, up, side);
        placed.AxisZ() = Vec3(0, -side, up);
        placed.Position() = Vec3(20, 20, z);
        e->SetPlacementMatrix(placed, nullptr);
        entity = e;
        return e;
    }
    std::vector<xPhysics::eContact>& Contacts() { return xPhysics::eSceneContacts::Get()->contacts; }

    ePillarSimulator* pillar = nullptr;
    eEntity* entity = nullptr;
    strings heard;
};

TEST_F(Pillars, PointsLessThanOneAboveTheLandTouchIt)
{
    const struct {
        float z;
        size_t contacts;
    } cases[] = {{0.99f, 4}, {1.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        Pillar(c.z);
        ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "FallDown"));
        NC_QuantBefore().Send(entity);
        ASSERT_EQ(Contacts().size(), c.contacts);
        for (const xPhysics::eContact& contact : Contacts()) {
            EXPECT_NEAR(contact.depth, 0.01f, 1e-5f);
            EXPECT_EQ(contact.friction, 1.5f);
            EXPECT_EQ(contact.restitution, 0.4f);
        }
        EXPECT_EQ(pillar->Grounded(), c.contacts > 0);
        Contacts().clear();
        world.Clear();
        heard.clear();
    }
}

TEST_F(Pillars, ItHasFallenOnceItsUpAxisIsBelowNineTenths)
{
    const struct {
        float up;
        bool fallen;
    } cases[] = {{0.9f, false}, {0.8999f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        Pillar(5, c.up);
        ASSERT_TRUE(xPhysics::SimulationTry(entity, SR_FORCED, "FallDown"));
        NC_QuantBefore().Send(entity);
        EXPECT_EQ(pillar->Fallen(), c.fallen);
        EXPECT_EQ(pillar->Tipped(), c.fallen);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "fallen"), c.fallen ? 1 : 0);
        // Fallen, it answers the placement as if it stood upright.
        Matrix34 answer = Matrix34::ID;
        const Vec3 towards(0, 3, 7);
        const bool answered = NC_GetPlacement(answer, nullptr, &towards).Send(entity).Answered();
        EXPECT_EQ(answered, c.fallen);
        if (answered) {
            EXPECT_EQ(answer.Position(), Vec3(20, 20, 0));
            EXPECT_EQ(answer.AxisZ(), Vec3(0, 0, 1));
            EXPECT_EQ(answer.AxisX(), Vec3(0, 1, 0));
        }
        world.Clear();
        heard.clear();
    }
}

TEST_F(Pillars, AFallFromRightBelowSpinsAboutY)
{
    Pillar(5);
    pillar->Able(false);
    {
        NS_Custom hit("blast", entity);
        hit.NoSend();
        hit.SetMember("position", Vec3(20, 20, 0));
        pillar->Fall();
    }
    ASSERT_TRUE(xPhysics::Simulating(entity));
    EXPECT_EQ(xPhysics::RigidBody(entity)->AngularVelocity(), Vec3(0, 1, 0));

    pillar->UnFall();
    EXPECT_FALSE(xPhysics::Simulating(entity));
    EXPECT_FALSE(pillar->Able());
    EXPECT_FALSE(pillar->Fallen());
    EXPECT_EQ(entity->Up(), Vec3(0, 0, 1));
}

TEST_F(Pillars, AFallAwayFromAPositionSpinsTheTopTowardsIt)
{
    Pillar(5);
    {
        NS_Custom hit("blast", entity);
        hit.NoSend();
        hit.SetMember("position", Vec3(10, 20, 0));
        pillar->Fall();
    }
    // Away from x = 10: the top moves towards +x, about +y.
    const Vec3 spin = xPhysics::RigidBody(entity)->AngularVelocity();
    EXPECT_EQ(spin.x, 0.0f);
    EXPECT_EQ(spin.z, 0.0f);
    EXPECT_GE(spin.y, 1.5079645f);
    EXPECT_LE(spin.y, 2.7646f);
}

TEST_F(Pillars, ABlockKeepsFallen)
{
    ePillarSimulator standing, fallen;
    xTest::eTextReader r("{fallen} {able}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        fallen.LoadIt(it);
    EXPECT_TRUE(fallen.Fallen());
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { fallen.Store(w, nullptr); }), "{able 1}{mass 0}{fallen}");
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { standing.Store(w, nullptr); }), "{mass 0}");
    ePillarSimulator instance;
    instance.MakeInstance(&fallen, 0);
    EXPECT_TRUE(instance.Fallen());
    EXPECT_TRUE(instance.Able());
    EXPECT_STREQ(fallen.FullName(), "simulator.pillar");
}

}  // namespace
