// Force points by level, handed out least used and nearest first, taken
// back only at their level, stored and rebuilt; door points by level; the
// level suffix of a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_support.h"
#include "game/buildings/buildings_door_point.h"
#include "game/utility/utility_text.h"
#include "scene/bone/bone.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone_skeleton.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Building;

// A bone of the name under the parent, at the point.
xBone::eBone* Bone(xBone::eBone* parent, const char* name, const Vec3& at)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    bone->LinkTo(parent);
    Matrix34 base = Matrix34::ID;
    base.Position() = at;
    bone->MatrixBase(base);
    return bone;
}

// Only the first "_l" counts, and only when a digit follows it. In "wall_left_l3" the first one
// begins "_left", so the result is 0 and the later "_l3" is not tried; "attack_p_l" ends right
// after the mark and gives 0 too.
TEST(LevelSuffixTest, TheDigitAfterTheFirstMark)
{
    const std::pair<const char*, int> cases[] = {
        {"wall_l2", 2}, {"door_p_l1", 1}, {"door_p", 0}, {"wall_left_l3", 0}, {"attack_p_l", 0}, {"a_l7_l2", 7},
    };
    for (const auto& [name, level] : cases)
        EXPECT_EQ(Game::GetLevelFromName(name), level) << name;
}

TEST(ForcePointsTest, PointsAreHandedOutLeastUsedThenNearestAndTakenBackAtTheirLevel)
{
    BuildingWorld world;
    // Left unspawned so that the bones can be added first: the point list read after Spawn below
    // already holds them, with no RebuildForcePoints call.
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f, {}, false);
    entity->CreateSkeleton();
    xBone::eBone* root = entity->Skeleton();
    Bone(root, "attack_p_a", Vec3(10.0f, 0.0f, 0.0f));
    // A plain bone between the root and a point. The expected order a, b, c shows that the search
    // goes down into a bone's children before its next sibling; level by level, b would come last.
    xBone::eBone* gate = Bone(root, "gate", Vec3(0.0f, 0.0f, 0.0f));
    Bone(gate, "attack_p_b", Vec3(0.0f, 10.0f, 0.0f));
    Bone(root, "attack_p_c", Vec3(-10.0f, 0.0f, 9.0f));
    Bone(root, "attack_p_l1", Vec3(5.0f, 5.0f, 0.0f));
    entity->Spawn();
    Building* building = BuildingWorld::Of(entity);
    const Game::ForcePoints& points = building->GetForcePoints();
    // attack_p_l1 is absent because its suffix names level 1 and the building is still at level 0.
    EXPECT_EQ(points.BoneList(), (std::vector<eTag>{eTag("attack_p_a"), eTag("attack_p_b"), eTag("attack_p_c")}));

    xEntity::eEntity* unit = world.scene.Entity({});
    const Vec3 near(-8.0f, 1.0f, 0.0f);
    unit->SetPlacement(&near, nullptr);
    int level = -1;
    int index = -1;
    // Used 0, 1, 0: the nearer unused one (height does not count).
    const_cast<Game::ForcePoints&>(points).AddUse(1);
    building->AcquireForcePoint(unit, level, index);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(index, 2);
    // All used once: the nearest.
    building->AcquireForcePoint(unit, level, index);
    // The counters were 0, 1, 1 before this call, so the one unused point wins although the third
    // is nearer. They are now 1, 1, 1; the next call breaks the tie by distance and takes index 2,
    // whose counter ends at 2.
    EXPECT_EQ(index, 0);
    building->AcquireForcePoint(unit, level, index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(points.Entries()[2].counter, 2);

    // An upgrade: the old level's release does nothing to the new points.
    BuildingWorld::Level(entity, 1);
    building->RebuildForcePoints();
    EXPECT_EQ(points.BoneList(), std::vector<eTag>{eTag("attack_p_l1")});
    EXPECT_EQ(points.Entries()[0].counter, 0);
    building->AcquireForcePoint(unit, level, index);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(index, 0);
    // Index 0 exists at level 1 as well, so only the level tells this stale release from a valid
    // one. Without that check it would take away the use just acquired and the counter would read
    // 0.
    building->ReleaseForcePoint(unit, 0, 0);
    EXPECT_EQ(points.Entries()[0].counter, 1);
    building->ReleaseForcePoint(unit, 1, 0);
    building->ReleaseForcePoint(unit, 1, 7);  // past the points: nothing
    EXPECT_EQ(points.Entries()[0].counter, 0);
    xTest::eConsoleCapture console;
    // The counter is already 0, so a surplus release logs its message and leaves it there instead
    // of going to -1.
    building->ReleaseForcePoint(unit, 1, 0);
    EXPECT_EQ(points.Entries()[0].counter, 0);
    EXPECT_NE(console.Text().find("ForcePoints: incorrect remove candidate!"), std::string::npos);

    // Positions: modulo the points; a negative index is the building.
    const Vec3 own(3.0f, 4.0f, 0.0f);
    entity->SetPlacement(&own, nullptr);
    const Vec3 l1 = entity->Skeleton()->Find(eTag("attack_p_l1"))->Position();
    EXPECT_EQ(building->GetForcePointPosition(0), l1);
    EXPECT_EQ(building->GetForcePointPosition(5), l1);
    EXPECT_EQ(building->GetForcePointPosition(-1), own);
}

TEST(ForcePointsTest, WithoutPointsNothingIsHandedOutAndThePositionIsReported)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
    Building* building = BuildingWorld::Of(entity);
    xTest::eConsoleCapture console;
    int level = -1;
    int index = 5;
    // With no points to choose from, a null unit is accepted. The index starts at 5, so the -1 can
    // only come from this call.
    building->AcquireForcePoint(nullptr, level, index);
    EXPECT_EQ(index, -1);
    EXPECT_NE(console.Text().find("Incorrect sorting data \"attack points\" for building \""), std::string::npos);
    ReportRecorder reports;
    Game::ForcePoints points;
    points.GetPointPosition(nullptr, 0);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Logic points empty."), std::string::npos);
}

TEST(ForcePointsTest, StoredCountersSurviveALoadAndARebuildAtTheirLevel)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f, {}, false);
    ExtenderScene::Bones(entity, {"attack_p_a", "attack_p_b"});
    entity->Spawn();
    Game::ForcePoints& points = BuildingWorld::Of(entity)->forcePoints;
    points.AddUse(0);
    points.AddUse(1);
    points.AddUse(1);
    const std::string text = xTest::Written([&](auto& w) { points.Store(w); });
    // The text carries the level, the count and the counters but no bone names, which is why a
    // loaded list has two entries and an empty BoneList until Rebuild.
    EXPECT_EQ(text, "{level 0}\r\n{bones 2}\r\n{is_init 1}\r\n{logic_point {counter 1}\r\n}\r\n{logic_point {counter 2}\r\n}\r\n");

    struct Case {
        std::vector<const char*> bones;
        int level;
        std::vector<int32_t> counters;
    };
    // Counters are carried over by position, and only when level and point count both match the
    // stored 0 and 2. Three bones give three fresh zeros; at level 1 neither unsuffixed name
    // qualifies, so no points remain.
    const Case cases[] = {
        {{"attack_p_a", "attack_p_b"}, 0, {1, 2}},                // the same points
        {{"attack_p_a", "attack_p_b", "attack_p_c"}, 0, {0, 0, 0}},  // another count
        {{"attack_p_a", "attack_p_b"}, 1, {}},                    // another level
    };
    for (const Case& c : cases) {
        Game::ForcePoints loaded;
        xTest::eTextReader in(text);
        loaded.Load(in.reader);
        EXPECT_TRUE(loaded.BoneList().empty());
        ASSERT_EQ(loaded.Count(), 2u);
        xBone::eBone skeleton;
        for (const char* name : c.bones)
            Bone(&skeleton, name, Vec3(0.0f, 0.0f, 0.0f));
        loaded.Rebuild(&skeleton, c.level);
        std::vector<int32_t> counters;
        for (const Game::LogicPoint& point : loaded.Entries())
            counters.push_back(point.counter);
        EXPECT_EQ(counters, c.counters) << c.bones.size() << " bones at level " << c.level;
        // Bone makes its bones with new, while this skeleton is a local of the loop body, so its
        // children are taken down before it goes out of scope.
        skeleton.KillChilds();
    }
}

TEST(DoorPointTest, TheDoorOfTheCurrentLevel)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f, {}, false);
    entity->CreateSkeleton();
    xBone::eBone* hall = Bone(entity->Skeleton(), "hall", Vec3(0.0f, 0.0f, 0.0f));
    // Found although it lies under another bone and has text before door_p; having no suffix, it
    // belongs to level 0.
    xBone::eBone* first = Bone(hall, "main_door_p", Vec3(1.0f, 0.0f, 0.0f));
    xBone::eBone* second = Bone(entity->Skeleton(), "door_p_l1", Vec3(2.0f, 0.0f, 0.0f));
    entity->Spawn();
    EXPECT_EQ(Game::GetDoorPoint(entity), first);
    BuildingWorld::Level(entity, 1);
    EXPECT_EQ(Game::GetDoorPoint(entity), second);
    BuildingWorld::Level(entity, 2);
    // No door carries level 2, and the lookup does not fall back to the door of a lower level.
    EXPECT_EQ(Game::GetDoorPoint(entity), nullptr);
    EXPECT_EQ(Game::GetDoorPoint(nullptr), nullptr);
}

}  // namespace
