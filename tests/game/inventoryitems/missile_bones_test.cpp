// The bones missiles start from: a tower's loopholes by its level and while
// it is built, the level mark of a name, and the bone nearest the line to
// the target first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../buildings/building_support.h"
#include "game/inventoryitems/inventoryitems_missile_bones.h"
#include "scene/bone/bone.h"

namespace {

using Game::UnitActions::MissileBones;
using xBone::eBone;

eBone* Child(eBone& parent, const char* name, const Vec3& at = Vec3(0, 0, 0))
{
    auto* bone = new eBone;
    bone->Name(eTag(name));
    Matrix34 base = Matrix34::ID;
    base.Position() = at;
    bone->MatrixBase(base);
    bone->LinkTo(&parent);
    return bone;
}

std::vector<std::string> Names(const MissileBones& bones)
{
    std::vector<std::string> names;
    for (const eBone* bone : bones)
        names.push_back(bone->Name().str());
    return names;
}

TEST(MissileBonesTest, ATowerTakesTheLoopholesOfItsLevelAndBelowItWhileBuilt)
{
    eBone root;
    root.Name(eTag("root"));
    eBone* roof = Child(root, "roof");
    Child(*roof, "P_Missile_L2");
    Child(root, "p_missile_l0");
    Child(*roof, "door");
    Child(*roof, "p_missile_l1");
    MissileBones bones;
    Game::UnitActions::CollectLevelledMissileBones(&root, 1, false, bones);
    // Depth first, children in order.
    EXPECT_EQ(Names(bones), (std::vector<std::string>{"p_missile_l1", "p_missile_l0"}));
    Game::UnitActions::CollectLevelledMissileBones(&root, 1, true, bones);
    EXPECT_EQ(Names(bones), std::vector<std::string>{"p_missile_l0"});
    Game::UnitActions::CollectLevelledMissileBones(&root, 0, true, bones);
    EXPECT_TRUE(bones.empty());
}

TEST(MissileBonesTest, ABuildingEntityReadsItsLevelAndConstructionFlag)
{
    BuildingWorld world;
    xEntity::eEntity* tower = world.Building(100.0f, 100.0f);
    BuildingWorld::Level(tower, 1);
    tower->CreateSkeleton();
    for (const char* name : {"p_missile_l0", "p_missile_l1", "p_missile_l2"})
        Child(*tower->RootBone(), name);
    MissileBones bones;
    BuildingWorld::Of(tower)->in_build = false;
    Game::UnitActions::CollectMissileBones(tower, bones);
    EXPECT_EQ(Names(bones), (std::vector<std::string>{"p_missile_l0", "p_missile_l1"}));
    BuildingWorld::Of(tower)->in_build = true;
    Game::UnitActions::CollectMissileBones(tower, bones);
    EXPECT_EQ(Names(bones), std::vector<std::string>{"p_missile_l0"});
}

TEST(MissileBonesTest, SixteenBonesAtMostAreCollected)
{
    eBone root;
    for (int i = 0; i < 20; ++i)
        Child(root, ("p_missile_" + std::to_string(i)).c_str());
    MissileBones bones;
    Game::UnitActions::CollectLevelledMissileBones(&root, 0, false, bones);
    ASSERT_EQ(bones.size(), 16u);
    EXPECT_EQ(bones.back()->Name(), eTag("p_missile_15"));
}

TEST(MissileBonesTest, TheLevelMarkIsTheDigitAfterTheFirstUnderscoreL)
{
    // Only the first "_l" counts, even when a later one has a digit.
    const std::pair<const char*, int> cases[] = {{"p_missile_l3", 3}, {"p_missile_lx", 0}, {"p_missile", 0},
                                                 {"p_missile_l", 0},  {"p_left_l2", 0},    {"p_missile_l9a", 9}};
    for (const auto& [name, level] : cases)
        EXPECT_EQ(Game::UnitActions::MissileBoneLevel(name), level) << name;
}

TEST(MissileBonesTest, TheBoneOnTheLineToTheTargetComesFirst)
{
    eBone root;
    // The actor at the origin, the target far along y; the left bone lies
    // aside, the front bone straight on the way.
    eBone* left = Child(root, "p_missile_left", Vec3(-1, 0, 2));
    eBone* front = Child(root, "p_missile_front", Vec3(0, 1, 2));
    MissileBones bones;
    bones.TryPushBack(left);
    bones.TryPushBack(front);
    const Vec3 target(0, 10, 0);
    Game::UnitActions::SortMissileBones(bones, target, Vec3(0, 0, 0));
    EXPECT_EQ(bones[0], front);
    const Game::UnitActions::MissileBoneOrder order(target, Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(order.Fitness(front->Position()), 1.0f);
    // A bone above the actor has no ground direction from it: straight up
    // meets the flat way to the target at 0.
    EXPECT_FLOAT_EQ(order.Fitness(Vec3(0, 0, 5)), 0.0f);
}

}  // namespace
