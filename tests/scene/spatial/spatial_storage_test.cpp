/*
 * Places small spheres in a storage and checks the indices they get, what queries around them
 * return, and what is left after removal, copying or destruction. An area is constructed over a
 * shape, filed with Insert, refreshed with Update after its shape has moved, and taken out with
 * Remove; a query with Intersect also works for an area that was never filed. The fixture gives
 * each of its tests a fresh storage whose buoys come first, so expected ids count from there. The
 * last test drives the point pyramid on its own.
 */
#include "scene/spatial/spatial_storage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "geometry/bounding_object.h"
#include "scene/spatial/spatial_point_pyramid.h"
#include "support/throwing_handler.h"

namespace {

using xSpatial::eArea;
using xSpatial::eStorage;
using eSphere = xGeometry::eBoundingTemplate<xGeometry::eSphere3>;

// An area of the storage around a sphere of its own.
struct eBall {
    // The area refers to the sphere beside it, so a test moves a ball by writing to sphere and
    // then calling area.Update(). Construction does not file the area; that takes an Insert.
    eBall(eStorage& storage, Vec3 center, float radius, uint32_t kind, uint32_t mask)
    {
        sphere.center = center;
        sphere.radius = radius;
        area.Construct(&storage, &sphere, kind, mask);
    }
    eSphere sphere;
    eArea area;
};

// Starts from an empty list because Intersect appends. The order of the results is kept, so
// comparing with a vector checks the order too.
std::vector<const eArea*> Meeting(const eArea& area)
{
    std::vector<const eArea*> found;
    area.Intersect(found, 7);
    return found;
}

// A created storage over 200 x 200; its 25 buoys hold the ids 0 to 24.
class SpatialStorageTest : public testing::Test {
protected:
    static constexpr int kFirst = 25;
    SpatialStorageTest() { storage.Create({Vec2(-100, -100), Vec2(100, 100)}, 2000); }
    eStorage storage;
};

TEST_F(SpatialStorageTest, IndicesAreTheLowestFreeOnes)
{
    eBall a(storage, Vec3(0, 0, 0), 1, 1, 1), b(storage, Vec3(5, 0, 0), 1, 1, 1), c(storage, Vec3(9, 0, 0), 1, 1, 1);
    EXPECT_EQ(a.area.Insert(-1), kFirst);
    EXPECT_EQ(b.area.Insert(-1), kFirst + 1);
    EXPECT_EQ(c.area.Insert(-1), kFirst + 2);
    // Index 26 is freed before 25, yet a gets 25 back below: indices do not return in the order
    // they were freed.
    b.area.Remove();
    a.area.Remove();
    EXPECT_FALSE(a.area.Linked());
    EXPECT_EQ(storage.Areas()[kFirst], nullptr);
    EXPECT_EQ(a.area.Insert(-1), kFirst);
    EXPECT_EQ(b.area.Insert(-1), kFirst + 1);
    // c kept index 27 throughout, so the two freed slots were filled again and the list ends at 28
    // entries.
    EXPECT_EQ(storage.Areas().size(), kFirst + 3u);
}

// The hint only says where the area lies: a stale, free, foreign or absent
// index files it the same way.
TEST_F(SpatialStorageTest, AnyHintFilesTheAreaInTheFirstFreeIndex)
{
    // Here 0 names a filed area, 1 the freed index that the new area itself will take, and 2, 99
    // and -7 no area at all.
    for (int hint : {-1, 0, 1, 2, 99, -7}) {
        // Without Create there are no buoys, so ids start at 0: first gets 0, gone gets 1.
        eStorage fresh;
        eBall first(fresh, Vec3(0, 0, 0), 1, 1, 1), gone(fresh, Vec3(0, 0, 0), 1, 1, 1);
        first.area.Insert(-1);
        gone.area.Insert(-1);
        gone.area.Remove();  // index 1 is free again
        eBall area(fresh, Vec3(0.5f, 0, 0), 1, 1, 1);
        EXPECT_EQ(area.area.Insert(hint), 1) << hint;
        EXPECT_EQ(Meeting(area.area), std::vector<const eArea*>{&first.area}) << hint;
    }
}

TEST_F(SpatialStorageTest, FilingTwiceKeepsOneIndex)
{
    eBall a(storage, Vec3(0, 0, 0), 1, 1, 1);
    EXPECT_EQ(a.area.Insert(-1), kFirst);
    EXPECT_EQ(a.area.Insert(-1), kFirst);
    EXPECT_EQ(storage.Areas().size(), kFirst + 1u);
    // One Remove is enough to empty the slot, although Insert was called twice.
    a.area.Remove();
    EXPECT_EQ(storage.Areas()[kFirst], nullptr);
}

TEST_F(SpatialStorageTest, UnfiledAreaCannotBeUpdatedOrRemoved)
{
    eBall filed(storage, Vec3(0, 0, 0), 1, 1, 1), loose(storage, Vec3(0, 0, 0), 1, 1, 1);
    filed.area.Insert(-1);
    // The message is compared whole, including the number at its end, so these strings must change
    // along with the storage's own text.
    EXPECT_EQ(xTest::ErrorTextOf([&] { loose.area.Update(); }), "Invalid ID (spatial_storage, 171)\n");
    EXPECT_EQ(xTest::ErrorTextOf([&] { loose.area.Remove(); }), "Invalid ID (spatial_storage, 215)\n");
    // A copy of a filed area claims an index that is not its own.
    eArea copy = filed.area;
    // The copy carries id 25, but slot 25 points to filed.area. Remove therefore has to compare
    // the slot with the area, not just check that the id is in range, and the refusal must leave
    // the slot as it was.
    EXPECT_EQ(xTest::ErrorTextOf([&] { copy.Remove(); }), "Invalid ID (spatial_storage, 215)\n");
    EXPECT_EQ(storage.Areas().size(), kFirst + 1u);
    EXPECT_EQ(storage.Areas()[kFirst], &filed.area);
}

TEST_F(SpatialStorageTest, IntersectFindsActiveAreasOfTheMaskThatMeetTheShape)
{
    // The mask is 6. Of the others, near (kind 2, centres 1.5 apart, radii adding up to 2) passes;
    // nearOther fails on kind, as 8 & 6 is 0; far is 5 away; sleeping matches by kind 4 and
    // distance but is switched off.
    eBall self(storage, Vec3(0, 0, 0), 1, 1, 2 | 4);
    eBall near(storage, Vec3(1.5f, 0, 0), 1, 2, 0), nearOther(storage, Vec3(0, 1.5f, 0), 8, 0, 0),
        far(storage, Vec3(5, 0, 0), 1, 2, 0), sleeping(storage, Vec3(0, -1.5f, 0), 1, 4, 0);
    for (eBall* ball : {&near, &nearOther, &far, &sleeping})
        ball->area.Insert(-1);
    sleeping.area.Activate(false);
    const std::vector<const eArea*> expected{&near.area};
    EXPECT_EQ(Meeting(self.area), expected);  // not filed
    self.area.Insert(-1);
    EXPECT_EQ(Meeting(self.area), expected);  // filed: never itself
    sleeping.area.Activate(true);
    // The expected order follows the ids, near 25 and sleeping 28; far, with 27, comes between
    // them once it has moved.
    EXPECT_EQ(Meeting(self.area), (std::vector<const eArea*>{&near.area, &sleeping.area}));
    // A moved shape is found where it is once updated.
    far.sphere.center = Vec3(-1.5f, 0, 0);
    far.area.Update();
    EXPECT_EQ(Meeting(self.area), (std::vector<const eArea*>{&near.area, &far.area, &sleeping.area}));
    // Results are appended to what the list holds.
    std::vector<const eArea*> found{&self.area};
    self.area.Intersect(found, 0);
    EXPECT_EQ(found.size(), 4u);
}

TEST_F(SpatialStorageTest, RemovingEmptiesTheContactList)
{
    eBall a(storage, Vec3(0, 0, 0), 1, 1, 1), b(storage, Vec3(0, 0, 0), 1, 1, 1);
    a.area.Flags(a.area.Flags() | eArea::AF_Contacts);
    a.area.Insert(-1);
    // The report is handed over directly, without Collide, and b is never filed. The contact thus
    // belongs to no stored pair, and Remove must clear the list itself.
    a.area.ReportCollision({0, 0, &a.area, &b.area});
    ASSERT_EQ(a.area.Contacts().size(), 1u);
    a.area.Remove();
    EXPECT_TRUE(a.area.Contacts().empty());
}

TEST_F(SpatialStorageTest, CopyTakesTheSettingsButNoArea)
{
    storage.Create({Vec2(-10, -20), Vec2(30, 40)}, 2000);
    eBall a(storage, Vec3(0, 0, 0), 1, 1, 1);
    a.area.Insert(-1);
    // Starts with another class, so the SC_Main check below shows that assignment replaces the
    // class as well.
    eStorage path(eStorage::SC_Path);
    const eStorage copy(storage);
    path = storage;
    for (const eStorage* made : {&copy, static_cast<const eStorage*>(&path)}) {
        EXPECT_EQ(made->StorageClass(), eStorage::SC_Main);
        EXPECT_EQ(made->Capacity(), 2000);
        EXPECT_EQ(made->Box().max.y, 40.f);
        EXPECT_TRUE(made->Areas().empty());
    }
    EXPECT_EQ(storage.Areas().size(), kFirst + 1u);
    storage.Destroy();
    EXPECT_TRUE(storage.Areas().empty());
    // Destroy has emptied the slots, so a is detached with Unlink rather than Remove, which looks
    // for the area in its slot.
    a.area.Unlink();
    EXPECT_FALSE(a.area.Linked());
}

// A crowd moving from one leaf of the pyramid to another, and on, finds
// room where it left: the pyramid's memory stays at its high-water mark, and
// queries find the crowd where it is now only.
TEST_F(SpatialStorageTest, CrowdMovingBetweenLeavesKeepsThePyramidsMemory)
{
    constexpr int kCrowd = 12;
    // The last corner repeats the first, so the crowd ends where it began; the final query relies
    // on this.
    const Vec3 corners[] = {Vec3(-90, -90, 0), Vec3(90, 90, 0), Vec3(90, -90, 0), Vec3(-90, -90, 0)};
    std::vector<std::unique_ptr<eBall>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(std::make_unique<eBall>(storage, corners[0] + Vec3(0.1f * float(i), 0, 0), 0.5f, 1, 0));
        crowd.back()->area.Insert(-1);
    }
    // Taken with the whole crowd filed and before any move, this is the mark that later steps must
    // not exceed.
    const size_t memory = storage.Pyramid().MemoryGap();
    for (size_t at = 1; at < std::size(corners); ++at) {
        for (int i = 0; i < kCrowd; ++i) {
            crowd[size_t(i)]->sphere.center = corners[at] + Vec3(0.1f * float(i), 0, 0);
            crowd[size_t(i)]->area.Update();
        }
        EXPECT_EQ(storage.Pyramid().MemoryGap(), memory) << at;
        // Both probes stay unfiled, so they take no room in the storage. The crowd spreads only
        // 1.1 from its corner, well within the radius of 3, while corners lie at least 180 apart,
        // so the counts must be exactly 12 and 0.
        const eBall here(storage, corners[at], 3, 0, 1), left(storage, corners[at - 1], 3, 0, 1);
        EXPECT_EQ(Meeting(here.area).size(), size_t(kCrowd)) << at;
        EXPECT_TRUE(Meeting(left.area).empty()) << at;
    }
    // Taken out and filed again, the areas reuse the same entries.
    for (int i = 0; i < kCrowd; i += 2)
        crowd[size_t(i)]->area.Remove();
    // Six areas are out before the first returns, so six entries must be reused for the memory to
    // stay level.
    for (int i = 0; i < kCrowd; i += 2)
        crowd[size_t(i)]->area.Insert(-1);
    EXPECT_EQ(storage.Pyramid().MemoryGap(), memory);
    const eBall here(storage, corners[0], 3, 0, 1);
    EXPECT_EQ(Meeting(here.area).size(), size_t(kCrowd));
}

TEST(SpatialTemplateTest, PyramidHasItsLevelsUntilDestroyed)
{
    xSpatial::ePointPyramid pyramid;
    EXPECT_FALSE(pyramid.Valid());
    pyramid.Create(3, Vec2(-4, 0), Vec2(4, 16));
    EXPECT_TRUE(pyramid.Valid());
    // Levels count from 0, so three levels put the leaves on level 2, with 4 nodes along an edge
    // and 4 * 4 = 16 in all.
    EXPECT_EQ(pyramid.LeafLevel(), 2);
    EXPECT_EQ(pyramid.Size().y, 16.f);
    EXPECT_EQ(xSpatial::ePointPyramid::EdgeOnLayer(2), 4);
    EXPECT_EQ(xSpatial::ePointPyramid::NodesOnLayer(2), 16);
    pyramid.Destroy();
    EXPECT_FALSE(pyramid.Valid());
}

}  // namespace
