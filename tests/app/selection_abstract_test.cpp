// The selection's interface: centre, moves and turns of the whole set over
// the slots of a selection of plain points.
#include "app/selection_abstract.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using xSceneControl::eSelectionAbstract;

// Points standing in for items; records the turns and the order of moves.
class Points : public eSelectionAbstract {
public:
    explicit Points(std::vector<Vec3> points) : points(std::move(points)) {}
    void Position(int index, const Vec3& p) override
    {
        points[size_t(index)] = p;
        moved.push_back(index);
    }
    Vec3 Position(int index) const override { return points[size_t(index)]; }
    void Rotate(int, float angle) override { turns.push_back(angle); }
    int Size() const override { return int(points.size()); }

    std::vector<Vec3> points;
    std::vector<int> moved;
    std::vector<float> turns;
};

void ExpectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_EQ(a.z, b.z);
}

TEST(SelectionAbstractTest, TheBaseHoldsNothing)
{
    eSelectionAbstract none;
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(none.Center(), Vec3(0, 0, 0));
    EXPECT_EQ(none.Position(3), Vec3(0, 0, 0));
    EXPECT_EQ(none.Properable(0), nullptr);
    none.Move(Vec3(1, 1, 1), xSceneControl::SMM_CENTER);  // nothing to move
    EXPECT_EQ(Points({}).Center(), Vec3(0, 0, 0));
}

TEST(SelectionAbstractTest, MovesKeepHeightsAndRunFromTheLast)
{
    Points set({Vec3(0, 0, 1), Vec3(4, 2, 5)});
    EXPECT_EQ(set.Center(), Vec3(2, 1, 3));
    set.Move(Vec3(1, -1, 9), xSceneControl::SMM_OFFSET);
    EXPECT_EQ(set.points, (std::vector<Vec3>{Vec3(1, -1, 1), Vec3(5, 1, 5)}));
    EXPECT_EQ(set.moved, (std::vector<int>{1, 0}));
    // The centre (3, 0) lands on (10, 10).
    set.Move(Vec3(10, 10, -4), xSceneControl::SMM_CENTER);
    EXPECT_EQ(set.points, (std::vector<Vec3>{Vec3(8, 9, 1), Vec3(12, 11, 5)}));
}

TEST(SelectionAbstractTest, ATurnSwingsAboutTheCentreAndTinyOnesDoNothing)
{
    Points set({Vec3(1, 0, 2), Vec3(3, 0, 7)});
    set.Turn(0.000005f);
    EXPECT_TRUE(set.turns.empty());
    EXPECT_TRUE(set.moved.empty());
    set.Turn(1.5707964f);  // a quarter about (2, 0)
    ExpectNear(set.points[0], Vec3(2, -1, 2));
    ExpectNear(set.points[1], Vec3(2, 1, 7));
    EXPECT_EQ(set.turns, (std::vector<float>{1.5707964f, 1.5707964f}));
    EXPECT_EQ(set.moved, (std::vector<int>{1, 0}));
}

}  // namespace
