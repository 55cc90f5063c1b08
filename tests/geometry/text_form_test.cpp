/*
 * Checks the text forms of vectors and matrices in both directions: strings to vectors, blocks or
 * plain numbers to matrices, and matrices back to text. ReadMatrix turns text into a Matrix34,
 * Written collects what a writer puts out, and RoundTrip joins the two for the wrappers decomposed
 * and quaternioned. Matrices are written to three decimals, so most values that make the trip are
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/matrix33.h"
#include "geometry/text_form.h"
#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"

namespace {

using namespace xGeometry;
using xIo::xSdl::eWriter;

using xTest::Written;

Matrix34 ReadMatrix(const string& text)
{
    xTest::eTextReader r(text);
    Matrix34 m;
    r.reader >> m;
    return m;
}

// Form is the wrapper that selects how the matrix is written. Reading needs no such choice, as the
// text itself tells the forms apart.
template <class Form>
Matrix34 RoundTrip(const Matrix34& m)
{
    return ReadMatrix(Written([&](eWriter& w) { w << Form(m); }));
}

Matrix34 Placement(const Matrix33& rotation, const Vec3& position) { return Matrix34(rotation, position); }

TEST(TextForm, VectorsFromStrings)
{
    struct eCase {
        const char* text;
        Vec3 v3;
        Vec2 v2;
    } cases[] = {
        {"1.5", {1.5f, 0, 0}, {1.5f, 0}},
        {nullptr, {0, 0, 0}, {0, 0}},
        {"", {0, 0, 0}, {0, 0}},
        {"1 2 3 4", {1, 2, 3}, {1, 2}},
        {"-0.25 1e2", {-0.25f, 100, 0}, {-0.25f, 100}},
    };
    for (const eCase& c : cases) {
        // Starting from 7 shows that components missing from the text are set to 0 and not left
        // alone. Numbers beyond the last component are ignored.
        Vec3 v3(7, 7, 7);
        Vec2 v2(7, 7);
        _FromString(&v3, c.text);
        _FromString(&v2, c.text);
        EXPECT_EQ(v3, c.v3) << (c.text ? c.text : "null");
        EXPECT_EQ(v2, c.v2) << (c.text ? c.text : "null");
    }
    EXPECT_STREQ(ToString(Vec2(1.5f, -2)), "1.5 -2");
    EXPECT_STREQ(ToString(Vec3(0.125f, 0, 1e6f)), "0.125 0 1e+06");
}

TEST(TextForm, MatrixBlocks)
{
    Matrix34 turned(Matrix33().SetRotateY(0.5f), Vec3::ZERO);
    EXPECT_TRUE(ReadMatrix("{xform 0.5 0 0}").IsEqual(turned, 1e-6f));
    // The first number is the middle angle, the second the first.
    Matrix33 zyz;
    Matrix33::Angles angles;
    // Matches the text 0.5 0.25 1 below: its first number goes to g[1], its second to g[0] and its
    // third to g[2].
    angles.g[0] = 0.25f, angles.g[1] = 0.5f, angles.g[2] = 1;
    zyz.Compose(angles);
    EXPECT_TRUE(ReadMatrix("{xform 0.5 0.25 1}").Rotation().IsEqual(zyz, 1e-6f));

    const Matrix34 moved = ReadMatrix("{pos 1 2 3}");
    EXPECT_TRUE(moved.Rotation().IsEqual(Matrix33::ID, 0));
    EXPECT_EQ(moved.Position(), Vec3(1, 2, 3));

    // With all angles 0, nxform differs from xform only in the reversed y axis, which is how a
    // mirrored matrix can be given by angles.
    Matrix34 mirrored = Matrix34::ID;
    mirrored.AxisY().Negate();
    EXPECT_TRUE(ReadMatrix("{nxform 0 0 0}").IsEqual(mirrored, 0));
    // A later rotation replaces an earlier one; unknown and string entries pass.
    EXPECT_TRUE(ReadMatrix("{xform 1 1 1} {scale 2} {\"note\" 1} {qnion 0 0 0} {pos 0 0 1}")
                    .IsEqual(Placement(Matrix33::ID, Vec3(0, 0, 1)), 1e-6f));
    // Twelve bare numbers fill the elements in storage order, the rotation first and the position
    // last.
    const Matrix34 plain = ReadMatrix("1 2 3 4 5 6 7 8 9 10 11 12");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(plain.e[i], i + 1);
}

TEST(TextForm, MatrixRowsRoundToThousandths)
{
    Matrix34 m = Matrix34::ID;
    // Halves round away from zero, so 0.0005 becomes 0.001 and −0.0005 becomes −0.001, while
    // 2.00049 falls back to 2.
    m.Position() = Vec3(0.0005f, -0.0005f, 2.00049f);
    EXPECT_EQ(Written([&](eWriter& w) { w << m; }), "1 0 0\r\n 0 1 0\r\n 0 0 1\r\n 0.001 -0.001 2\r\n");
    EXPECT_EQ(Written([&](eWriter& w) { w << Matrix33::ID; }), "1 0 0\r\n 0 1 0\r\n 0 0 1\r\n");
    xTest::eTextReader r("1 2 3 4 5 6 7 8 9");
    Matrix33 n;
    r.reader >> n;
    EXPECT_EQ(n.e[8], 9);
}

TEST(TextForm, TransformsReadBackWhatWasWritten)
{
    Matrix33 turn;
    turn.SetRotateZ(0.3f).RotateX(-1.1f).RotateY(2.5f);
    Matrix33 mirror = turn;
    mirror.AxisY().Negate();
    // Neither three angles nor a unit quaternion can hold a scale or a shear, so these two
    // matrices come back whole only if they are written in another form.
    Matrix33 scaled = turn;
    scaled.Scale(2);
    Matrix33 sheared = Matrix33::ID;
    sheared.AxisX() = Vec3(1, 0.5f, 0);
    struct eCase {
        const char* what;
        Matrix33 rotation;
        float eps, quaternionEps;
    } cases[] = {
        // Three decimals of x, y and z leave w, and so the rows, less exact
        // when w is small (0.19 here).
        {"rotation", turn, 3e-3f, 1.5e-2f},
        {"mirrored", mirror, 3e-3f, 1e-3f},
        {"scaled", scaled, 1e-3f, 1e-3f},
        {"sheared", sheared, 1e-3f, 1e-3f},
        {"identity", Matrix33::ID, 1e-6f, 1e-6f},
    };
    for (const eCase& c : cases) {
        // The position is exact in three decimals, so the differences allowed below come from the
        // rotation.
        const Matrix34 m = Placement(c.rotation, Vec3(1.25f, -2, 3.5f));
        EXPECT_TRUE(RoundTrip<decomposed>(m).IsEqual(m, c.eps)) << "decomposed " << c.what;
        EXPECT_TRUE(RoundTrip<quaternioned>(m).IsEqual(m, c.quaternionEps)) << "quaternioned " << c.what;
    }
}

TEST(TextForm, BlockFormsAsWritten)
{
    const Matrix34 m = Placement(Matrix33().SetRotateY(0.5f), Vec3(1, 2, 3));
    EXPECT_EQ(Written([&](eWriter& w) { w << decomposed(m); }), "{pos 1 2 3}\r\n{xform 0.5 0 0}\r\n");
    const string q = Written([&](eWriter& w) { w << quaternioned(m); });
    // The first 19 characters are the 11 of the position block, the line end and the start of the
    // next block. The quaternion's own numbers are left to the round trip test.
    EXPECT_EQ(q.substr(0, 19), "{pos 1 2 3}\r\n{qnion");
    // A scale that the angles would drop goes out as the plain numbers.
    Matrix34 scaled = m;
    scaled.Rotation().Scale(2);
    // With no pos block in the text, the matrix cannot have gone out in block form.
    EXPECT_EQ(Written([&](eWriter& w) { w << decomposed(scaled); }).find("pos"), string::npos);
}

}  // namespace
