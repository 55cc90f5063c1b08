/*
 * Checks SqrDistance from a rectangle to a segment and between two rectangles, along with the
 * eSSVDistance record it fills. A rectangle starts at its frame's position and spans its two
 * lengths along AxisX and AxisY, so the position is a corner, not the centre. P and paramsP belong
 * to the first shape, Q and paramsQ to the second. Frame and Segment build the inputs, and the
 * expected values can be worked out by hand from the coordinates.
 */
#include <gtest/gtest.h>

#include "geometry/primitives.h"

namespace {

using namespace xGeometry;

// The normal is x × y, so x and y must be perpendicular unit vectors for the frame to be a
// rotation. The order matters: x with z gives −y.
Matrix34 Frame(const Vec3& x, const Vec3& y, const Vec3& position)
{
    Matrix34 m = Matrix34::ID;
    m.AxisX() = x;
    m.AxisY() = y;
    m.AxisZ().SetCross(x, y);
    m.Position() = position;
    return m;
}

eSegmentGeneric<Vec3> Segment(const Vec3& from, const Vec3& to)
{
    eSegmentGeneric<Vec3> s;
    s.Set(from, to);
    return s;
}

TEST(Rectangles, SegmentDistance)
{
    // The face x in [0, 2], y in [0, 1] at z = 0, normal +Z.
    const eRect3 r{2, 1, Matrix34::ID};
    // The parameter u is a length along the segment, not a fraction: from z = −2 to 1 the face is
    // crossed at u = 2. When the segment crosses the face, the vector points to the side holding
    // more of it, so −1 to 2 gives +Z and −2 to 1 gives −Z.
    struct eCase {
        const char* what;
        Vec3 from, to;
        float sq;
        Vec3 P;
        float u;
        Vec3 vector;
    } cases[] = {
        {"crossing the face", {1, 0.5f, -1}, {1, 0.5f, 2}, 0, {1, 0.5f, 0}, 1, {0, 0, 1}},
        {"crossing, more below", {1, 0.5f, -2}, {1, 0.5f, 1}, 0, {1, 0.5f, 0}, 2, {0, 0, -1}},
        {"parallel over the face", {0.5f, 0.5f, 2}, {1.5f, 0.5f, 2}, 4, {1.5f, 0.5f, 0}, 1, {0, 0, 1}},
        {"first end nearer", {1, 0.5f, 1}, {1, 0.5f, 3}, 1, {1, 0.5f, 0}, 0, {0, 0, 1}},
        {"second end nearer", {1, 0.5f, 3}, {1, 0.5f, 1}, 1, {1, 0.5f, 0}, 2, {0, 0, 1}},
        {"below the face", {1, 0.5f, -3}, {1, 0.5f, -1}, 1, {1, 0.5f, 0}, 2, {0, 0, -1}},
        {"end touching the face", {1, 0.5f, 0}, {1, 0.5f, 1}, 0, {1, 0.5f, 0}, 0, {0, 0, 1}},
        {"beside an edge", {3, 0.5f, -1}, {3, 0.5f, 1}, 1, {2, 0.5f, 0}, 1, {1, 0, 0}},
        {"in the plane, through", {-1, 0.5f, 0}, {3, 0.5f, 0}, 0, {0, 0.5f, 0}, 1, {0, 0, 0}},
        {"touching a corner", {2, 1, 0}, {3, 2, 0}, 0, {2, 1, 0}, 0, {0, 0, 0}},
        {"beyond a corner", {3, 2, 0}, {4, 3, 0}, 2, {2, 1, 0}, 0, {1, 1, 0}},
        {"crossing the plane outside", {-1, 3, -1}, {-1, 3, 1}, 5, {0, 1, 0}, 1, {-1, 2, 0}},
    };
    for (const eCase& c : cases) {
        eSSVDistance rec;
        EXPECT_NEAR(SqrDistance(r, Segment(c.from, c.to), &rec), c.sq, 1e-5f) << c.what;
        EXPECT_TRUE(rec.P.IsEqual(c.P, 1e-5f)) << c.what;
        EXPECT_NEAR(rec.paramsP[0], c.P.x, 1e-5f) << c.what;
        EXPECT_NEAR(rec.paramsP[1], c.P.y, 1e-5f) << c.what;
        EXPECT_NEAR(rec.paramsQ[0], c.u, 1e-5f) << c.what;
        // Over the face the record holds the unit normal, not the offset: 2 above the face it is
        // still (0, 0, 1). A crossing has a zero offset, so only the normal can give a direction
        // there. Beside the face or in its plane the vector is Q − P.
        if (c.vector.z != 0)
            EXPECT_EQ(rec.vector, c.vector) << c.what;
        else
            EXPECT_TRUE(rec.vector.IsEqual(rec.Q - rec.P, 1e-6f)) << c.what;
        // The record is optional, and asking for it must not change the result by even one bit.
        EXPECT_EQ(rec.sqrDistance, SqrDistance(r, Segment(c.from, c.to), nullptr)) << c.what;
    }
}

TEST(Rectangles, SegmentDistanceInAMovedFrame)
{
    // The same face turned upright (spanning x and z at y = 5).
    const eRect3 r{2, 1, Frame(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 5, 0))};
    eSSVDistance rec;
    // The nearer end is at y = 7, two above the face at y = 5, which gives 4. Its world z of 0.5
    // becomes the second parameter, since the frame's AxisY runs along z.
    EXPECT_NEAR(SqrDistance(r, Segment(Vec3(1, 8, 0.5f), Vec3(1, 7, 0.5f)), &rec), 4, 1e-5f);
    EXPECT_TRUE(rec.P.IsEqual(Vec3(1, 5, 0.5f), 1e-5f));
    EXPECT_NEAR(rec.paramsP[0], 1, 1e-5f);
    EXPECT_NEAR(rec.paramsP[1], 0.5f, 1e-5f);
    EXPECT_TRUE(rec.vector.IsEqual(Vec3(0, 1, 0), 1e-6f));  // the normal x × z = −y, turned to the segment
}

TEST(Rectangles, RectangleDistance)
{
    const eRect3 a{2, 1, Matrix34::ID};
    const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    // With the edges skew, the nearest points are (2, y, 0) and (3, y, 1), giving 1 + 1 = 2. In
    // the coplanar cases where one holds the other no edges meet, so comparing edges alone would
    // miss the distance of 0.
    struct eCase {
        const char* what;
        eRect3 b;
        float sq;
    } cases[] = {
        {"stacked face to face", {2, 1, Frame(X, Y, Vec3(0, 0, 3))}, 9},
        {"stacked, offset", {2, 1, Frame(X, Y, Vec3(1, 0.5f, -2))}, 4},
        {"apart in the plane", {2, 1, Frame(X, Y, Vec3(3, 0, 0))}, 1},
        {"touching edges", {2, 1, Frame(X, Y, Vec3(2, 0, 0))}, 0},
        {"touching corners", {1, 1, Frame(X, Y, Vec3(2, 1, 0))}, 0},
        {"apart corner to corner", {1, 1, Frame(X, Y, Vec3(3, 2, 0))}, 2},
        {"inside, coplanar", {0.5f, 0.5f, Frame(X, Y, Vec3(0.5f, 0.25f, 0))}, 0},
        {"containing, coplanar", {10, 10, Frame(X, Y, Vec3(-4, -4, 0))}, 0},
        {"crossing upright", {1, 1, Frame(X, Z, Vec3(0.5f, 0.5f, -0.5f))}, 0},
        {"upright above the face", {1, 1, Frame(X, Z, Vec3(0.5f, 0.5f, 1))}, 1},
        {"upright beside an edge", {1, 1, Frame(Y, Z, Vec3(4, 0, -0.5f))}, 4},
        {"edges skew", {1, 1, Frame(Y, Z, Vec3(3, -0.5f, 1))}, 2},
        {"much larger, above", {10, 10, Frame(X, Y, Vec3(-4, -4, 2))}, 4},
    };
    for (const eCase& c : cases) {
        // Both orders must give the same distance, although the roles of the two faces swap.
        eSSVDistance ab, ba;
        EXPECT_NEAR(SqrDistance(a, c.b, &ab), c.sq, 1e-5f) << c.what;
        EXPECT_NEAR(SqrDistance(c.b, a, &ba), c.sq, 1e-5f) << c.what;
        // P on the first, Q on the second, at their parameters.
        EXPECT_NEAR((ab.Q - ab.P).Norm2(), c.sq, 1e-5f) << c.what;
        EXPECT_TRUE(ab.P.IsEqual(Vec3(ab.paramsP[0], ab.paramsP[1], 0), 1e-5f)) << c.what;
        const Matrix34& f = c.b.frame;
        // Rebuilds Q from the second rectangle's corner and axes, which shows that paramsQ is
        // measured in that rectangle's own frame.
        EXPECT_TRUE(ab.Q.IsEqual(Vec3(f.Position()).DisplaceUV(f.AxisX(), ab.paramsQ[0], f.AxisY(), ab.paramsQ[1]),
                                 1e-5f))
            << c.what;
    }
}

TEST(Rectangles, FaceToFaceRecordsTheNormal)
{
    const eRect3 a{2, 1, Matrix34::ID};
    const eRect3 above{2, 1, Frame(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 3))};
    const eRect3 wide{10, 10, Frame(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(-4, -4, 2))};
    const auto direction = [](const eRect3& x, const eRect3& y) {
        eSSVDistance rec;
        SqrDistance(x, y, &rec);
        // The vector may be a unit normal or a longer offset, so it is brought to unit length
        // before the directions are compared.
        Vec3 v = rec.vector;
        v.Unify();
        return v;
    };
    // Swapping the arguments must flip the sign, because the vector points from the first
    // rectangle to the second.
    EXPECT_EQ(direction(a, above), Vec3(0, 0, 1));
    EXPECT_EQ(direction(above, a), Vec3(0, 0, -1));
    EXPECT_EQ(direction(a, wide), Vec3(0, 0, 1));  // decided on the second's face: still from the first
    EXPECT_EQ(direction(wide, a), Vec3(0, 0, -1));
}

}  // namespace
