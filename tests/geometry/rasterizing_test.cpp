/*
 * Draws boxes and spheres into an eRecordingRasterizer and checks the recorded lines. Box is held
 * to an exact order and direction of its edges, Sphere to its line count, its distance from the
 * centre and its closed triangles. Each drawing gets a fresh recorder, so the indices into lines
 * start at 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/geosphere.h"
#include "geometry/matrix33.h"
#include "support/recording_rasterizer.h"

namespace {

using namespace xGeometry;
using xTest::eRecordingRasterizer;

const eRGBAColor kGreen(0, 255, 0, 255);

TEST(Rasterizing, BoxEdgesInOrder)
{
    eRecordingRasterizer recorder;
    xRasterizing::Box(&recorder, Vec3(1, 1, 1), Matrix34::ID, kGreen);
    ASSERT_EQ(recorder.lines.size(), 12u);
    // The extents are half sizes, so 1 gives edges of length 2. Corners 0 to 3 go round the face
    // at x = −1 and 4 to 7 round the one at x = 1; the last four edges join equal corners of the
    // two.
    const Vec3 c[8] = {Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, 1), Vec3(-1, 1, -1),
                       Vec3(1, -1, -1),  Vec3(1, -1, 1),  Vec3(1, 1, 1),  Vec3(1, 1, -1)};
    const int edge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int i = 0; i < 12; ++i) {
        const eRecordingRasterizer::eLine& line = recorder.lines[i];
        EXPECT_EQ(line.a, c[edge[i][0]]) << i;
        EXPECT_EQ(line.b, c[edge[i][1]]) << i;
        EXPECT_EQ((line.b - line.a).Norm(), 2) << i;
        EXPECT_EQ(line.colour, kGreen);
    }
}

TEST(Rasterizing, BoxPlacedByTheMatrix)
{
    // Unequal extents tell the axes apart: half sizes 1, 2 and 3 must give edges of 2, 4 and 6,
    // and a turn does not change lengths.
    Matrix34 m;
    m.Set(Matrix33().SetRotateZ(0.5f), Vec3(10, 0, 0));
    eRecordingRasterizer recorder;
    xRasterizing::Box(&recorder, Vec3(1, 2, 3), m, kGreen);
    ASSERT_EQ(recorder.lines.size(), 12u);
    EXPECT_TRUE(recorder.lines[0].a.IsEqual(Vec3(-1, -2, -3).Xform(m), 1e-6f));
    EXPECT_NEAR((recorder.lines[0].b - recorder.lines[0].a).Norm(), 6, 1e-5f);  // along z
    EXPECT_NEAR((recorder.lines[1].b - recorder.lines[1].a).Norm(), 4, 1e-5f);  // along y
    EXPECT_NEAR((recorder.lines[8].b - recorder.lines[8].a).Norm(), 2, 1e-5f);  // along x
}

TEST(Rasterizing, SphereLineCountsAndScale)
{
    // Twenty triangles with three lines each make 60; at frequency 2 each splits into four, making
    // 240. Edges shared by two triangles are drawn twice. The finer sphere starts just above a
    // radius of 0.5.
    struct eCase {
        float radius;
        size_t lines;
        int frequency;
    } cases[] = {{0.5f, 60, 1}, {0.51f, 240, 2}, {0.1f, 60, 1}, {3, 240, 2}};
    for (const eCase& c : cases) {
        // Compares addresses: radii of one class must get the very same sphere object, with 0 and
        // 1 standing for the coarse and the fine one.
        EXPECT_EQ(&xRasterizing::SelectGS(c.radius), &xRasterizing::SelectGS(c.frequency == 1 ? 0 : 1));
        EXPECT_EQ(xRasterizing::SelectGS(c.radius).vertices.size(), size_t(10 * c.frequency * c.frequency + 2));
        // A matrix scaled by 2 is scaled again by the radius.
        Matrix34 m;
        m.Set(Matrix33().SetScale(2), Vec3(1, 2, 3));
        eRecordingRasterizer recorder;
        xRasterizing::Sphere(&recorder, c.radius, m, kGreen);
        ASSERT_EQ(recorder.lines.size(), c.lines) << c.radius;
        for (const eRecordingRasterizer::eLine& line : recorder.lines) {
            EXPECT_NEAR((line.a - Vec3(1, 2, 3)).Norm(), 2 * c.radius, 1e-5f * c.radius);
            EXPECT_EQ(line.colour, kGreen);
        }
        // Each triangle's three edges close on themselves.
        EXPECT_EQ(recorder.lines[0].b, recorder.lines[1].a);
        EXPECT_EQ(recorder.lines[2].b, recorder.lines[0].a);
    }
}

}  // namespace
