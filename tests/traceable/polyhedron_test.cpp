/*
 * Loads polyhedra from tagged binary blocks, either as bytes or as quoted hex text, and checks the
 * geometry, the side names and the support tree that result. The data starts from a shared cube,
 * to which a test appends blocks or from which it cuts bytes. Bad data must end in an exact error
 * text. The last tests fix how repeated blocks, a second load and a copy treat what was there
 * before.
 */
#include <gtest/gtest.h>

#include "cube_data.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "support/throwing_handler.h"
#include "traceable/box.h"
#include "traceable/polyhedron.h"

namespace {

using namespace xTraceable;
using xTest::ePolyData;

using xTest::eLoadable;

// Keeps the first line of the error. Without a line break find gives npos, and substr then returns
// the whole text.
string LoadError(const ePolyData& data)
{
    eLoadable hull;
    const string error = xTest::ErrorTextOf([&] { hull.LoadBytes(data); });
    return error.substr(0, error.find('\n'));
}

TEST(TraceablePolyhedron, CubeLoadsCentred)
{
    xTest::eThrowingHandlerGuard guard;
    eLoadable hull;
    hull.LoadBytes(xTest::Cube());
    EXPECT_NEAR(hull.volume, 1, 1e-4);
    // The tolerance is wide: the offset need only fall within 0.2 of the cube's middle, so tests
    // that need the exact place must read Offset().
    EXPECT_TRUE(hull.Offset().IsEqual(Vec3(0.5f, 0.5f, 0.5f), 0.2f));
    ASSERT_EQ(hull.Sides().size(), 12u);
    const xEnumWithNames::eItem* names = xEnumWithNames::eDef<ePlaneID>::Get();
    const char* expected[] = {"front", "top", "left", "right", "back", "bottom"};
    // Two triangles in a row share a side, so triangle 5 is looked up as expected[2], "left".
    for (int k = 0; k < 12; ++k)
        EXPECT_STREQ(xEnumWithNames::Find(names, hull.Sides()[size_t(k)])->name, expected[k / 2]);
    EXPECT_EQ(hull.RandomPoints().size(), 16u);
    ASSERT_NE(hull.Tree(), nullptr);
    // The first listed vertex with the largest x.
    EXPECT_EQ(hull.Support(Vec3(1, 0, 0)), hull.Vertices()[1]);
}

TEST(TraceablePolyhedron, TextFormDecodesEitherCase)
{
    xTest::eThrowingHandlerGuard guard;
    const string upper = xTest::Cube().Hex();
    string lower = upper;
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const string& digits : {upper, lower}) {
        const string text = "\"" + digits + "\"";
        xIo::eBufferStream source(text.data(), text.size());
        xIo::xSdl::eReader reader(&source);
        ePolyhedron hull;
        hull.Load(reader);
        EXPECT_NEAR(hull.volume, 1, 1e-4);
        EXPECT_EQ(hull.Vertices().size(), 8u);
    }
}

TEST(TraceablePolyhedron, BadDataIsReported)
{
    struct eCase {
        const char* what;
        ePolyData data;
        const char* error;
    };
    ePolyData unknown = xTest::Cube();
    unknown.Tag("JUNK");
    ePolyData truncated = xTest::Cube();
    truncated.bytes.push_back(1);
    ePolyData farIndex;
    // One vertex allows index 0 alone, so the third index, 9, is the one reported.
    farIndex.Word(0).Tag("VERT").Word(1).Float(0).Float(0).Float(0).Tag("INDX").Word(3).Half(0).Half(0).Half(9);
    ePolyData huge;
    // The count 0x10000000 is 268435456, far more than the data holds, and must be refused as a
    // count.
    huge.Word(0).Tag("VERT").Word(0x10000000);
    ePolyData negative;
    // All bits set read as the signed count -1.
    negative.Word(0).Tag("SIDE").Word(0xFFFFFFFF);
    ePolyData empty;
    empty.Word(0).Tag("VERT").Word(1).Float(0).Float(0).Float(0);
    // The cube without its "SIDE" block (tag, count, twelve bytes).
    const ePolyData cube = xTest::Cube();
    ePolyData fewSides;
    // Tag and count take 4 bytes each, so 4 + 4 + 12 = 20. This works as long as "SIDE" is the
    // last block of the cube.
    fewSides.bytes.assign(cube.bytes.begin(), cube.bytes.end() - 20);
    ePolyData shrunk = xTest::Cube();
    // A second "VERT" replaces the eight vertices with one, so indices that were valid when read
    // now point past the end. The check therefore has to see the final vertices.
    shrunk.Tag("VERT").Word(1).Float(0).Float(0).Float(0);
    const eCase cases[] = {
        {"unknown tag", unknown, "Invalid block in polyhedron data! (polyhedron, 497)"},
        {"a byte after the blocks", truncated, "Truncated polyhedron data! (polyhedron, 489)"},
        {"index past the vertices", farIndex, "Vertex index 9 beyond the 1 vertices in polyhedron data! (polyhedron, 512)"},
        {"vertex count past the data", huge, "Bad count 268435456 in polyhedron data! (polyhedron, 492)"},
        {"negative count", negative, "Bad count -1 in polyhedron data! (polyhedron, 492)"},
        {"no triangle", empty, "Polyhedron data without triangles! (polyhedron, 518)"},
        {"no sides", fewSides, "Polyhedron data has 0 sides for 12 triangles! (polyhedron, 521)"},
        {"vertices cut after the triangles", shrunk, "Vertex index 1 beyond the 1 vertices in polyhedron data! (polyhedron, 512)"},
        {"one triangle turned", xTest::Cube(3), "Non-convex polyhedron (polyhedron, 531)"},
        {"every triangle turned inside out", xTest::Cube(-2), "Non-convex polyhedron (polyhedron, 531)"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(LoadError(c.data), c.error) << c.what;
}

TEST(TraceablePolyhedron, SideBytesAndShortIndexLists)
{
    xTest::eThrowingHandlerGuard guard;
    ePolyData data = xTest::Cube();
    // A second "SIDE" block adds to the first, giving 12 + 2 = 14 sides, while the second "INDX"
    // below replaces the earlier indices. Byte 9 reads as the front plane and byte 0 as none.
    data.Tag("SIDE").Word(2);
    data.bytes.push_back(9);
    data.bytes.push_back(0);
    // Seven indices: two triangles read, the seventh left 0.
    data.Tag("INDX").Word(7);
    for (int i = 0; i < 6; ++i)
        data.Half(xTest::WoundTriangles()[size_t(i)]);
    eLoadable hull;
    hull.LoadBytes(data);
    ASSERT_EQ(hull.Sides().size(), 14u);
    EXPECT_EQ(hull.Sides()[12], PLANE_FRONT);
    EXPECT_EQ(hull.Sides()[13], PLANE_NONE);
    ASSERT_EQ(hull.Indices().size(), 7u);
    EXPECT_EQ(hull.Indices()[6], 0);
    EXPECT_EQ(hull.Faces().size(), 2u);
}

TEST(TraceablePolyhedron, ReloadReplacesTheData)
{
    xTest::eThrowingHandlerGuard guard;
    eLoadable hull;
    hull.LoadBytes(xTest::Cube());
    // A cube of side 2 has volume 8. Twelve sides, not 24, show that a new load starts empty
    // although "SIDE" blocks within one load add up.
    hull.LoadBytes(xTest::Cube(-1, 2));
    EXPECT_NEAR(hull.volume, 8, 1e-3);
    EXPECT_EQ(hull.Sides().size(), 12u);
    EXPECT_EQ(hull.Faces().size(), 12u);
    const ePolyhedron copy(hull);
    EXPECT_EQ(copy.Faces().size(), 12u);
    ASSERT_NE(copy.Tree(), nullptr);
    // The tree holds pointers to faces, so a copy must have its tree point into its own face list,
    // not into that of the source.
    EXPECT_EQ(copy.Tree()->faces.front(), &copy.Faces()[0]);
}

}  // namespace
