// The scene's contact list: contacts added and removed, batches cut down,
// islands walked out of the list, the quant's marks and their lines.
#include <gtest/gtest.h>

#include <vector>

#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/scene_fixture.h"
#include "support/setting_guard.h"
#include "support/drawn_lines.h"

using namespace xEntity::xPhysics;

namespace {

class Contacts : public testing::Test {
protected:
    std::vector<eContact>& List() { return eSceneContacts::Get()->contacts; }

    xTest::eSceneFixture scene;
    eRigidBody bodies[6];
};

// A contact of body a (and b) told apart by its depth.
eContact Make(eRigidBody* a, eRigidBody* b, float depth, const Vec3& point = Vec3(0, 0, 0))
{
    return eContact(a, b, point, Vec3(0, 0, 1), depth, 0.5f, 0.3f);
}

std::vector<float> Depths(const std::vector<eContact>& contacts)
{
    std::vector<float> depths;
    for (const eContact& c : contacts)
        depths.push_back(c.depth);
    return depths;
}

TEST_F(Contacts, TheKindIsMadeWithTheSceneAndQuantedBetweenTheEntities)
{
    eSceneContacts* contacts = eSceneContacts::SE_Find();
    ASSERT_NE(contacts, nullptr);
    EXPECT_STREQ(eSceneContacts::static_info.name, "contacts");
    EXPECT_EQ(contacts->QuantInfo().order, xScene::ESQO_BetweenEntities);
    EXPECT_EQ(contacts->QuantInfo().priority, 1000);
    ContactAdd(Make(&bodies[0], nullptr, 1));
    contacts->Destroy();
    EXPECT_TRUE(List().empty());
}

TEST_F(Contacts, AContactMarksBothBodiesAndIsRemovedWithEither)
{
    EXPECT_FALSE(bodies[0].ContactThisStep());
    ContactAdd(Make(&bodies[0], &bodies[1], 1));
    EXPECT_TRUE(bodies[0].ContactThisStep());
    EXPECT_TRUE(bodies[1].ContactThisStep());
    ContactAdd(Make(&bodies[2], nullptr, 2));
    ContactAdd(Make(&bodies[1], &bodies[3], 3));
    ContactAdd(Make(&bodies[3], nullptr, 4));
    ContactRemove(&bodies[4]);
    EXPECT_EQ(Depths(List()), (std::vector<float>{1, 2, 3, 4}));
    ContactRemove(&bodies[1]);
    EXPECT_EQ(Depths(List()), (std::vector<float>{2, 4}));
}

TEST_F(Contacts, ABatchKeepsTheDeepestThenTheFarthest)
{
    ContactAdd(Make(&bodies[5], nullptr, 99));  // before the batch
    const eContactBatch batch(4);
    EXPECT_EQ(batch.start, 1);
    // Ten points along x, the deepest at x 4.
    for (int i = 0; i < 10; ++i)
        ContactAdd(Make(&bodies[0], nullptr, i == 4 ? 0.5f : 0.01f * i, Vec3(float(i), 0, 0)));
    batch.Reduce();
    ASSERT_EQ(List().size(), 5u);
    EXPECT_EQ(List()[0].depth, 99);
    // The deepest, then the end farthest from it, then the other end, then
    // of the two points two units from those kept the deeper.
    const float xs[4] = {4, 9, 0, 7};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(List()[1 + i].point.x, xs[i]) << i;

    // Four or fewer are kept as they are.
    List().clear();
    const eContactBatch few(4);
    for (float d : {0.1f, 0.3f, 0.2f})
        ContactAdd(Make(&bodies[0], nullptr, d));
    few.Reduce();
    EXPECT_EQ(Depths(List()), (std::vector<float>{0.1f, 0.3f, 0.2f}));

    // Two candidates at one spread: the one nearer the batch's start.
    List().clear();
    const eContactBatch two(2);
    ContactAdd(Make(&bodies[0], nullptr, 0, Vec3(0, 0, 0)));
    ContactAdd(Make(&bodies[0], nullptr, 1, Vec3(5, 0, 0)));
    ContactAdd(Make(&bodies[0], nullptr, 0, Vec3(10, 0, 0)));
    two.Reduce();
    ASSERT_EQ(List().size(), 2u);
    EXPECT_EQ(List()[0].point.x, 5);
    EXPECT_EQ(List()[1].point.x, 0);
}

TEST(ContactIslands, TheTimeConstantFollowsTheQuant)
{
    const struct {
        float dt, tau;
    } cases[] = {{0.001f, 0.04f}, {0.01f, 0.04f}, {0.055f, 0.08f}, {0.1f, 0.12f}, {0.5f, 0.12f}};
    for (const auto& c : cases)
        EXPECT_NEAR(xInternal::ContactTimeConstant(c.dt), c.tau, 1e-6f) << c.dt;
}

TEST(ContactIslands, IslandsComeInTheOrderOfTheirFirstContacts)
{
    eRigidBody b[5];
    // Stack one: 0 on 1 on the ground; stack two: 2 on 3 on the ground, and
    // 4 alone; their contacts mixed.
    std::vector<eContact> list{Make(&b[2], &b[3], 1), Make(&b[1], nullptr, 2), Make(&b[3], nullptr, 3),
                               Make(&b[0], &b[1], 4), Make(&b[4], nullptr, 5)};
    std::vector<eContact> island;
    std::vector<std::vector<float>> solved;
    xInternal::SolveIslands(list, island, [&](eContact* contacts, int count) {
        solved.push_back(Depths(std::vector<eContact>(contacts, contacts + count)));
    });
    EXPECT_TRUE(list.empty());
    // The first contact out, then the list walked from its back; the last
    // takes each place a contact leaves.
    EXPECT_EQ(solved, (std::vector<std::vector<float>>{{1, 3}, {5}, {4, 2}}));

    solved.clear();
    xInternal::SolveIslands(list, island, [&](eContact*, int count) { solved.push_back({float(count)}); });
    EXPECT_TRUE(solved.empty());
}

TEST_F(Contacts, TheQuantMarksSolvesAndEmptiesTheList)
{
    bodies[0].SetBodyPosition(Vec3(0, 0, 0.4f));
    bodies[0].SetVelocity(Vec3(0, 0, -3));
    bodies[0].Update();
    ContactAdd(Make(&bodies[0], nullptr, 0.1f, Vec3(0, 0, 0)));
    eSceneContacts& contacts = *eSceneContacts::Get();
    contacts.Quant();
    EXPECT_TRUE(contacts.contacts.empty());
    ASSERT_EQ(contacts.marks.size(), 1u);
    EXPECT_EQ(contacts.marks[0].depth, 0.1f);
    EXPECT_GT(bodies[0].Velocity().z, 0);

    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    contacts.Paint();
    EXPECT_TRUE(drawn().empty());
    {
        xTest::eSetting<bool> show("v_bodyContacts", true);
        contacts.Paint();
    }
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 3u);
    const struct {
        uint32_t color;
        float length;
    } expected[] = {{0xFFFFFF00u, 30.1f}, {0xFFFF00FFu, 10.1f}, {0xFFFF0000u, 0.1f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].color, expected[i].color) << i;
        EXPECT_EQ(lines[i].layer, xRender::L_DEBUG.Description()->index);
        EXPECT_FLOAT_EQ(lines[i].to[2] - lines[i].from[2], expected[i].length) << i;
    }

    // A quant without contacts leaves no marks.
    contacts.Quant();
    EXPECT_TRUE(contacts.marks.empty());
}

}  // namespace
