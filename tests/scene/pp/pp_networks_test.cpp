#include "scene/pp/pp_networks.h"

#include <gtest/gtest.h>

#include <memory>

#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace {

using xPather::eObstacleId;
using xPather::xNetwork::eNetwork;
using xPather::xNetwork::eNetworksExtender;
using xScene::eExtender;

// A current scene whose "networks" extender holds two networks. Shapes and
// owners are only carried along, so any address stands for them.
class PathNetworksTest : public testing::Test {
protected:
    void SetUp() override
    {
        xScene::SetCurrent(&extenders, nullptr);
        extenders.Init();
        networks = eNetworksExtender::Get();
        ASSERT_NE(networks, nullptr);
        networks->Networks().push_back(std::make_unique<eNetwork>());
        networks->Networks().push_back(std::make_unique<eNetwork>());
    }
    void TearDown() override
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    const eNetwork& Network(size_t index) const { return *networks->Networks()[index]; }
    // The obstacle of the id in the network, or null.
    const xPather::xNetwork::eObstacle* Obstacle(int id, size_t network) const
    {
        return Network(network).Obstacle(networks->Slot(id, network));
    }

    const xGeometry::eBoundingObject* shapeA = reinterpret_cast<const xGeometry::eBoundingObject*>(0x1000);
    const xGeometry::eBoundingObject* shapeB = reinterpret_cast<const xGeometry::eBoundingObject*>(0x2000);
    xEntity::eEntity* owner = reinterpret_cast<xEntity::eEntity*>(0x3000);
    xScene::eExtenders extenders;
    eNetworksExtender* networks = nullptr;
};

TEST_F(PathNetworksTest, InsertedObstacleEntersEveryNetwork)
{
    const int a = xPather::xNetwork::InsertObstacle(shapeA, owner, eObstacleId(3));
    const int b = xPather::xNetwork::InsertObstacle(shapeB, nullptr, eObstacleId());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(networks->E_Name(), string("networks"));
    for (size_t n = 0; n < 2; ++n) {
        ASSERT_NE(Obstacle(a, n), nullptr);
        EXPECT_EQ(Obstacle(a, n)->shape, shapeA);
        EXPECT_EQ(Obstacle(a, n)->owner, owner);
        EXPECT_EQ(Obstacle(a, n)->obstacleClass, eObstacleId(3));
        EXPECT_FALSE(Obstacle(a, n)->Disabled());
        ASSERT_NE(Obstacle(b, n), nullptr);
        EXPECT_EQ(Obstacle(b, n)->shape, shapeB);
    }
}

TEST_F(PathNetworksTest, DisableSwitchesTheObstacleInEveryNetwork)
{
    const int a = xPather::xNetwork::InsertObstacle(shapeA, owner, eObstacleId(0));
    const int b = xPather::xNetwork::InsertObstacle(shapeB, owner, eObstacleId(0));
    xPather::xNetwork::DisableObstacle(shapeA, a, true);
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_TRUE(Obstacle(a, n)->Disabled());
        EXPECT_FALSE(Obstacle(b, n)->Disabled());
    }
    xPather::xNetwork::DisableObstacle(shapeA, a, false);
    for (size_t n = 0; n < 2; ++n)
        EXPECT_FALSE(Obstacle(a, n)->Disabled());
    // Ids without an obstacle change nothing.
    for (int id : {-1, 2, 1000})
        xPather::xNetwork::DisableObstacle(shapeA, id, true);
    EXPECT_FALSE(Obstacle(a, 0)->Disabled());
}

TEST_F(PathNetworksTest, RemovedIdIsFreedOnceAndUsedAgain)
{
    const int a = xPather::xNetwork::InsertObstacle(shapeA, owner, eObstacleId(0));
    const int b = xPather::xNetwork::InsertObstacle(shapeB, owner, eObstacleId(1));
    xPather::xNetwork::RemoveObstacle(shapeA, a);
    for (size_t n = 0; n < 2; ++n)
        EXPECT_EQ(Network(n).Obstacle(0), nullptr);
    EXPECT_EQ(networks->Slot(a, 0), -1);
    // A second removal, and ids never given, leave the table as it is: the
    // freed id is handed out once only.
    for (int id : {a, -1, 7})
        xPather::xNetwork::RemoveObstacle(shapeA, id);
    const int c = xPather::xNetwork::InsertObstacle(shapeA, nullptr, eObstacleId(2));
    const int d = xPather::xNetwork::InsertObstacle(shapeA, nullptr, eObstacleId(2));
    EXPECT_EQ(c, a);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(Obstacle(b, 1)->obstacleClass, eObstacleId(1));
    EXPECT_EQ(Obstacle(c, 1)->obstacleClass, eObstacleId(2));
    EXPECT_NE(networks->Slot(c, 1), networks->Slot(d, 1));
}

TEST_F(PathNetworksTest, ChangedLandIsQueuedInEveryNetwork)
{
    const xGeometry::eBox2 first{Vec2(0, 0), Vec2(4, 4)};
    const xGeometry::eBox2 second{Vec2(-2, 1), Vec2(3, 9)};
    xPather::xNetwork::OnLandscapeChanged(first);
    xPather::xNetwork::OnLandscapeChanged(second);
    for (size_t n = 0; n < 2; ++n) {
        const auto& areas = Network(n).ChangedAreas();
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_EQ(areas[0].max.x, 4);
        EXPECT_EQ(areas[1].min.x, -2);
        EXPECT_EQ(areas[1].max.y, 9);
    }
}

TEST(PathNetworksCreationTest, TheSceneMakesItsNetworksOnFirstUse)
{
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    const auto* info = eExtender::E_FindInfo("networks");
    ASSERT_NE(info, nullptr);
    const int id = info->id;
    EXPECT_EQ(eExtender::SE_Find(id), nullptr);
    xPather::xNetwork::OnLandscapeChanged({Vec2(0, 0), Vec2(1, 1)});
    EXPECT_NE(dynamic_cast<eNetworksExtender*>(eExtender::SE_Find(id)), nullptr);
    extenders.Delete();
    xScene::SetCurrent(nullptr, nullptr);
}

TEST(PathNetworksOutsideSceneTest, CallsWithoutASceneDoNothing)
{
    ASSERT_EQ(xScene::CurrentExtenders(), nullptr);
    EXPECT_EQ(eNetworksExtender::Get(), nullptr);
    EXPECT_EQ(xPather::xNetwork::InsertObstacle(nullptr, nullptr, eObstacleId(0)), -1);
    xPather::xNetwork::RemoveObstacle(nullptr, 0);
    xPather::xNetwork::DisableObstacle(nullptr, 0, true);
    xPather::xNetwork::OnLandscapeChanged({Vec2(0, 0), Vec2(1, 1)});
}

}  // namespace
