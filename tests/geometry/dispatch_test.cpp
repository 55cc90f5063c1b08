/*
 * Checks the geometry calls that choose their code from the types of both arguments, and the table
 * of functors addressed by a pair of indices. Shapes are built from short texts through Made, and
 * an unsupported pair is recognised by its exact error text, which names both classes in call
 * order. ErrorOf turns a raised error into a string, so one loop can walk supported and
 * unsupported pairs alike. The random point test also swaps a global generator and has to put it
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "geometry/dispatch.h"
#include "loombase/randomizer.h"
#include "support/throwing_handler.h"
#include "tests/geometry/shape_text.h"

namespace {

using namespace xGeometry;

using xTest::eObject;
using xTest::Made;

// The cast is unchecked, so T must be the shape type the object was created with. The reference
// points into the object held by o and is valid only as long as that object lives.
template <class T>
T& As(const eObject& o)
{
    return *static_cast<eBoundingTemplate<T>*>(o.get());
}

// The error text, or "" when the call raised none.
template <class F>
string ErrorOf(F&& call)
{
    // The guard is built before call() runs and outlives it, so an error raised inside arrives
    // here as eErrorThrown and its text becomes the result.
    xTest::eThrowingHandlerGuard guard;
    try {
        call();
    } catch (const xTest::eErrorThrown& error) {
        return error.Text();
    }
    return string();
}

// The table tests only ask whether a cell is filled, so a functor that does nothing is enough.
struct eNothing : eVirtualTable::eFunctor {
    void operator()(const void*, const void*, void*) const override {}
};

TEST(VirtualTable, AddOutOfRangeStoresNothing)
{
    // Size 16 allows indices 0 to 15 on both axes. The adds below try one index just past the end
    // and one negative, then the last valid cell (15, 15).
    eVirtualTable table(16);
    EXPECT_EQ(xTest::ErrorTextOf([&] { table.Add(16, 3, new eNothing); }),
              "eVirtualTable: adding pair(16, 3) is out of range (16, 16) (virtual_table, 43)\n");
    EXPECT_EQ(xTest::ErrorTextOf([&] { table.Add(3, -1, new eNothing); }),
              "eVirtualTable: adding pair(3, -1) is out of range (16, 16) (virtual_table, 43)\n");
    // This scan must come before the valid add below, since it expects the whole table to be empty
    // after the two refused ones.
    for (const auto& cell : table.entries)
        EXPECT_EQ(cell, nullptr);
    table.Add(15, 15, new eNothing);
    EXPECT_NE(table.Cell(15, 15), nullptr);
    // Reading outside the range gives null, while adding outside it raises an error.
    EXPECT_EQ(table.Cell(16, 0), nullptr);
}

// The kinds by name, and what the intersector holds for them.
const char* const KINDS[] = {"circle2", "box2",    "capsule2", "polygon2", "obb2",     "compound_area",
                             "sphere3", "box3",    "special",  "capsule3", "lozenge3", "compound_volume"};

// Each supported pair is listed once, in one order. eBox3Special is absent because the test that
// uses this set accepts it with any partner.
std::set<std::pair<std::string, std::string>> IntersectingPairs()
{
    const std::pair<const char*, const char*> rows[] = {
        {"eCompoundVolume", "Vec3"}, {"eCompoundVolume", "eSphere3"}, {"eLozenge3", "Vec3"},
        {"eCapsule3", "Vec3"},       {"eBox3", "Vec3"},               {"eBox3", "eBox3"},
        {"eBox3", "eSphere3"},       {"eSphere3", "Vec3"},            {"eSphere3", "eSphere3"},
        {"eCompoundArea", "Vec2"},   {"eCompoundArea", "eCircle2"},   {"ePolygon2", "Vec2"},
        {"ePolygon2", "eCircle2"},   {"ePolygon2", "eBox2"},          {"ePolygon2", "eObb2"},
        {"ePolygon2", "eCapsule2"},  {"eObb2", "Vec2"},               {"eObb2", "eObb2"},
        {"eObb2", "eBox2"},          {"eObb2", "eCircle2"},           {"eObb2", "eCapsule2"},
        {"eCapsule2", "Vec2"},       {"eCapsule2", "eCapsule2"},      {"eCapsule2", "eCircle2"},
        {"eBox2", "Vec2"},           {"eBox2", "eBox2"},              {"eBox2", "eCircle2"},
        {"eCircle2", "Vec2"},        {"eCircle2", "eCircle2"},        {"eCircle2", "eSphere3"},
    };
    std::set<std::pair<std::string, std::string>> pairs;
    // Both orders go in, so a lookup need not care which argument came first. A pair of equal
    // names, such as eBox3 with eBox3, collapses to one entry in the set.
    for (const auto& [a, b] : rows)
        pairs.insert({a, b}), pairs.insert({b, a});
    return pairs;
}

// Twelve kinds give 144 ordered pairs, and each kind also meets a Vec2 as second argument and a
// Vec3 as first. A new intersection needs a row in IntersectingPairs, or this test fails on the
// missing error.
TEST(Dispatch, IntersectingEveryPairInBothOrders)
{
    std::vector<eObject> objects;
    for (const char* kind : KINDS)
        objects.push_back(Made(kind));
    const auto pairs = IntersectingPairs();
    const auto expected = [&](const std::string& a, const std::string& b) {
        return a == "eBox3Special" || b == "eBox3Special" || pairs.count({a, b}) > 0;
    };
    const auto text = [](const std::string& a, const std::string& b) {
        return "xGeometry::Intersecting(" + a + ", " + b + ") not found (types, 16)\n";
    };
    for (const eObject& a : objects) {
        for (const eObject& b : objects) {
            // The answer is dropped here: only whether the pair is supported matters, not whether
            // the default shapes touch.
            const string error = ErrorOf([&] { Intersecting(*a, *b); });
            EXPECT_EQ(error, expected(a->ClassName(), b->ClassName()) ? "" : text(a->ClassName(), b->ClassName()))
                << a->ClassName() << " " << b->ClassName();
        }
        const string flat = ErrorOf([&] { Intersecting(*a, Vec2(0, 0)); });
        EXPECT_EQ(flat, expected(a->ClassName(), "Vec2") ? "" : text(a->ClassName(), "Vec2")) << a->ClassName();
        const string spatial = ErrorOf([&] { Intersecting(Vec3(0, 0, 0), *a); });
        EXPECT_EQ(spatial, expected("Vec3", a->ClassName()) ? "" : text("Vec3", a->ClassName())) << a->ClassName();
    }
    // Index 8 is "special" in KINDS, so reordering that list changes what these two lines test.
    EXPECT_TRUE(Intersecting(*objects[8], Vec2(100, 100)));  // the special box meets everything
    EXPECT_TRUE(Intersecting(*objects[8], *objects[8]));
}

TEST(Dispatch, CirclesAndPoints)
{
    const eObject circle = Made("circle2 {radius 1}");
    EXPECT_FALSE(Intersecting(*circle, Vec2(1, 0)));  // strict
    // Two circles that just touch do intersect, unlike a point on the rim: the centres are 1 apart
    // and the radii add up to 1 + 0. The sphere below is also a touching case, 1.5 against 1 +
    // 0.5.
    EXPECT_TRUE(Intersecting(*circle, eCircle2{Vec2(1, 0), 0}));
    EXPECT_TRUE(Intersecting(eCircle2{Vec2(1, 0), 0}, *circle));
    EXPECT_TRUE(Intersecting(*circle, eSphere3{Vec3(1.5f, 0, 9), 0.5f}));  // z ignored
    const eObject lozenge = Made("lozenge3");
    EXPECT_EQ(xTest::ErrorTextOf([&] { Intersecting(*lozenge, Vec2(0, 0)); }),
              "xGeometry::Intersecting(eLozenge3, Vec2) not found (types, 16)\n");
}

// Two different refusals are told apart: "denied" for circle with circle and special with special,
// and "not found" for special with circle.
TEST(Dispatch, DistanceCellsWithoutADistanceAreDenied)
{
    const eObject a = Made("circle2 {radius 1}"), b = Made("circle2 {center 5 0} {radius 1}");
    EXPECT_EQ(xTest::ErrorTextOf([&] { Distance(*a, *b); }),
              "xGeometry::Distance(eCircle2, eCircle2) virtual call with known agruments is denied (types, 16)\n");
    const eObject special = Made("special");
    EXPECT_EQ(xTest::ErrorTextOf([&] { Distance(*special, *special); }),
              "xGeometry::Distance(eBox3Special, eBox3Special) virtual call with known agruments is denied "
              "(types, 16)\n");
    EXPECT_EQ(xTest::ErrorTextOf([&] { Distance(*special, *a); }),
              "xGeometry::Distance(eBox3Special, eCircle2) not found (types, 16)\n");
    const eObject square = Made("polygon2 {vertex 0 0} {vertex 1 0} {vertex 1 1} {vertex 0 1}");
    // The right side of the square is at x = 1, so the point at x = 3 is 2 away. The two boxes
    // below have centres 4 apart and reach 1 each, which also leaves 2.
    EXPECT_FLOAT_EQ(Distance(*square, Vec2(3, 0.5f)), 2);
    const eObject o1 = Made("obb2 {extent 1 1}"), o2 = Made("obb2 {center 4 0} {extent 1 1}");
    EXPECT_FLOAT_EQ(Distance(*o1, *o2), 2);
}

TEST(Dispatch, ConstructAndInclude)
{
    const eObject box = Made("box3 {origin 0 0 1} {destination 2 3 4}");
    eBox3 out;
    // A box3 source passes on its x and y range but opens z to ±1e38, while the special box
    // further down keeps its z range of 1 to 4.
    Construct(&out, *box);
    EXPECT_EQ(out.min, Vec3(0, 0, -1e38f));
    EXPECT_EQ(out.max, Vec3(2, 3, 1e38f));
    const eObject special = Made("special {origin 0 0 1} {destination 2 3 4}");
    Construct(&out, *special);
    EXPECT_EQ(out.min, Vec3(0, 0, 1));
    EXPECT_EQ(out.max, Vec3(2, 3, 4));
    const eObject circle = Made("circle2 {center 1 1} {radius 2}");
    eBox2 flat;
    Construct(&flat, *circle);
    EXPECT_EQ(flat.min, Vec2(-1, -1));
    eObject target(eBoundingObject::Create("sphere3"));
    // Here the target's type is also found at run time. The sphere's centre is the middle of the
    // box: (0 + 2) / 2, (0 + 3) / 2 and (1 + 4) / 2.
    Construct(target.get(), *box);
    EXPECT_EQ(As<eSphere3>(target).center, Vec3(1, 1.5f, 2.5f));
    // The temporary object from Made lives until the end of the full expression, so the reference
    // stays valid during the call.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Construct(&flat, *Made("lozenge3")); }),
              "xGeometry::Construct(eBox2, eLozenge3) not found (types, 16)\n");

    const eObject sphere = Made("sphere3 {radius 10}");
    const eObject small = Made("box3 {origin -1 -1 -1} {destination 1 1 1}");
    EXPECT_TRUE(Including(*sphere, *small));
    // A box includes itself, so shared faces count as inside.
    EXPECT_TRUE(Including(*box, *box));
    EXPECT_FALSE(Including(*small, *box));
    // Inclusion depends on the order: a sphere can be asked about a box, but a box cannot be asked
    // about a sphere.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Including(*small, *sphere); }),
              "xGeometry::Including(eBox3, eSphere3) not found (types, 16)\n");
}

TEST(Dispatch, RandomPointsInside)
{
    xRnd::eRandomizer generator;
    xRnd::eRandomizer* const previous = xRnd::randomizer;
    // The global pointer now refers to a local generator, so it must be restored before this
    // function ends or it would dangle.
    xRnd::randomizer = &generator;
    // The first draw gives u1 = 0.5 exactly.
    generator.state = 3507913259u;
    const eObject circle = Made("circle2 {center 1 1} {radius 2}");
    Vec2 p;
    RandomInsidePoint(&p, *circle);
    // The second draw is 11182109 / 2^24, about 0.6665 of a full turn or 240 degrees. The first
    // draw of 0.5 puts the point 1.5 from the centre of a circle of radius 2.
    const float angle = 6.2831855f / 16777216.0f * 11182109.0f;
    EXPECT_NEAR(p.x, 1 + 1.5f * std::cos(angle), 1e-5f);
    EXPECT_NEAR(p.y, 1 + 1.5f * std::sin(angle), 1e-5f);
    // One point in a circle uses exactly two draws. This must be checked before the box below
    // draws again.
    EXPECT_EQ(generator.count, 2u);

    const eObject box = Made("box2 {origin 0 0} {destination 4 2}");
    // Resetting the state replays the same two draws: 0.5 gives y = 2 * 0.5 = 1 exactly, and
    // 0.6665 gives x of about 2.67.
    generator.state = 3507913259u;
    RandomInsidePoint(&p, *box);
    EXPECT_NEAR(p.x, 4 * (11182109.0f / 16777216.0f), 1e-5f);
    EXPECT_EQ(p.y, 1);
    const eObject triangle = Made("polygon2 {vertex 0 0} {vertex 2 0} {vertex 0 2}");
    for (int i = 0; i < 20; ++i) {
        RandomInsidePoint(&p, *triangle);
        // The slanted side of the triangle is x + y = 2; the small tolerance allows for rounding
        // on the edges.
        EXPECT_TRUE(p.x >= -1e-5f && p.y >= -1e-5f && p.x + p.y <= 2 + 1e-5f) << p.x << " " << p.y;
    }
    xRnd::randomizer = previous;
}

TEST(Dispatch, CompoundsTestTheirChildrenNestedOrNot)
{
    const eObject area = Made("compound_area {a circle2 {center 0 0} {radius 1}} "
                              "{inner compound_area {b circle2 {center 10 0} {radius 1}}}");
    EXPECT_TRUE(Intersecting(*area, Vec2(0.5f, 0)));
    EXPECT_TRUE(Intersecting(*area, Vec2(10.5f, 0)));  // through the inner compound
    EXPECT_FALSE(Intersecting(*area, Vec2(5, 0)));
    // Only the nested circle can answer this: its centre is 2 away and the radii add up to 2.5,
    // while the outer circle is 12 away.
    EXPECT_TRUE(Intersecting(*area, eCircle2{Vec2(12, 0), 1.5f}));
    const eObject volume = Made("compound_volume {s sphere3 {radius 1}} {b box3 {origin 2 2 2} {destination 3 3 3}}");
    EXPECT_TRUE(Intersecting(*volume, Vec3(2.5f, 2.5f, 2.5f)));
    // The point lies in the gap between the children: about 2.6 from the sphere's centre and below
    // the box, which starts at 2.
    EXPECT_FALSE(Intersecting(*volume, Vec3(1.5f, 1.5f, 1.5f)));
    const eObject capsule = Made("compound_area {c capsule2 {origin 0 0} {destination 4 0} {radius 1}}");
    EXPECT_EQ(ErrorOf([&] { Intersecting(*capsule, eCircle2{Vec2(9, 9), 1}); }), "");
    const eObject withObb = Made("compound_volume {c capsule3 {origin 0 0 0} {destination 0 0 4} {radius 1}}");
    // The compound accepts a sphere, but hands the question to its child, so the error names
    // eCapsule3 and not the compound.
    EXPECT_EQ(xTest::ErrorTextOf([&] { Intersecting(*withObb, eSphere3{Vec3(0, 0, 2), 1}); }),
              "xGeometry::Intersecting(eCapsule3, eSphere3) not found (types, 16)\n");
}

}  // namespace
