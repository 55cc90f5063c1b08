/*
 * Checks that shapes written as text blocks load into the right kind with the right fields. Load
 * wraps a text in a shape block and runs the reader over it, the fixture keeps the resulting
 * objects alive, and As checks the kind before giving typed access. The tests cover flat kinds,
 * spatial kinds, compounds with members, and the error text for a kind that is not known.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/bounding_object.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"

namespace {

using namespace xGeometry;

using eObject = std::unique_ptr<eBoundingObject>;

// The object of the block "{shape <text>}".
eObject Load(const string& text)
{
    xTest::eTextReader r("{shape " + text + "}");
    eObject object;
    // The block holds a single key, so the loop body runs once. Loading happens inside the loop
    // because the object is read from the reader's current position.
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it) {
        it.IsKey("shape");
        object.reset(eBoundingObject::Load(r.reader));
    }
    return object;
}

// Keeps what it loads for the test's lifetime.
class BoundingLoad : public testing::Test {
protected:
    // The returned reference is to an element of the vector, and a later call may move the
    // elements, so pass it straight to As. The reference As gives back stays valid, because the
    // shape itself lives on the heap and does not move.
    const eObject& Loaded(const string& text) { return kept_.emplace_back(Load(text)); }

    xTest::eThrowingHandlerGuard guard_;

private:
    std::vector<eObject> kept_;
};

template <class T>
const T& As(const eObject& object)
{
    // The static_cast below does no check of its own, so the kind is compared first, by the
    // address of its type object.
    EXPECT_EQ(object->Shape().second, &eBoundingTemplate<T>::Type());
    return *static_cast<const eBoundingTemplate<T>*>(object.get());
}

TEST_F(BoundingLoad, FlatKinds)
{
    // The colour key is not one a circle knows; it is skipped and the other fields still load.
    const auto& circle = As<eCircle2>(Loaded("circle2 {center 1 2} {radius 3} {colour 7}"));
    EXPECT_EQ(circle.center, Vec2(1, 2));
    EXPECT_EQ(circle.radius, 3);
    // Loading accepts the capital letter in "Box2", unlike eBoundingObject::Create, which wants
    // the exact name.
    const auto& box = As<eBox2>(Loaded("Box2 {origin -1 -2} {destination 3 4}"));
    EXPECT_EQ(box.min, Vec2(-1, -2));
    EXPECT_EQ(box.max, Vec2(3, 4));
    // Direction and length are not in the text: they come from the end points, (0, 2) less (0, 0),
    // giving the unit vector (0, 1) and length 2.
    const auto& capsule = As<eCapsule2>(Loaded("capsule2 {origin 0 0} {destination 0 2} {radius 1}"));
    EXPECT_EQ(capsule.direction, Vec2(0, 1));
    EXPECT_EQ(capsule.length, 2);
    const auto& obb = As<eObb2>(Loaded("obb2 {axis 0 2} {center 1 1} {extent 2 1}"));
    EXPECT_EQ(obb.axis, Vec2(0, 2));  // as stored
    EXPECT_EQ(obb.extent, Vec2(2, 1));
    // With no fields given, the box keeps its defaults: the x axis and a zero extent.
    const auto& untouched = As<eObb2>(Loaded("obb2"));
    EXPECT_EQ(untouched.axis, Vec2(1, 0));
    EXPECT_EQ(untouched.extent, Vec2(0, 0));

    const auto& polygon = As<ePolygon2>(Loaded("polygon2 {center 1 1} {vertex 0 0} {vertex 2 0} {vertex 1 2} {radius 0.5}"));
    ASSERT_EQ(polygon.edges.size(), 3u);
    EXPECT_EQ(polygon.Vertex(2), Vec2(1, 2));
    EXPECT_EQ(polygon.origin, Vec2(1, 1));
    EXPECT_EQ(polygon.radius, 0.5f);
    // A polygon without vertices loads without error and simply has no edges.
    EXPECT_TRUE(As<ePolygon2>(Loaded("polygon2 {center 1 1}")).edges.empty());
}

TEST_F(BoundingLoad, SpatialKinds)
{
    const auto& sphere = As<eSphere3>(Loaded("sphere3 {center 1 2 3} {radius 4}"));
    EXPECT_EQ(sphere.center, Vec3(1, 2, 3));
    const auto& box = As<eBox3>(Loaded("box3 {origin 0 0 0} {destination 1 2 3}"));
    EXPECT_EQ(box.max, Vec3(1, 2, 3));
    // The origin is left out on purpose, so min must keep its zero default.
    const auto& special = As<eBox3Special>(Loaded("special {destination 1 1 1}"));
    EXPECT_EQ(special.min, Vec3(0, 0, 0));
    const auto& capsule = As<eCapsule3>(Loaded("capsule3 {origin 0 0 1} {destination 0 0 4} {radius 1}"));
    EXPECT_EQ(capsule.length, 3);
    const auto& lozenge = As<eLozenge3>(Loaded("lozenge3 {radius 1} {width 2} {length 3} {psi 90} {center 1 2 3}"));
    EXPECT_EQ(lozenge.frame.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(lozenge.length, 3);
    // psi is in degrees, so 90 is a quarter turn that carries the x axis onto the y axis. Either
    // sign passes, so the test does not fix the sense of the turn.
    EXPECT_TRUE(lozenge.frame.AxisX().IsEqual(Vec3(0, 1, 0), 1e-6f) ||
                lozenge.frame.AxisX().IsEqual(Vec3(0, -1, 0), 1e-6f));
    // Without angles or a centre the frame must be exactly the identity, hence the tolerance of 0.
    const auto& flat = As<eLozenge3>(Loaded("lozenge3 {length 1}"));
    EXPECT_TRUE(flat.frame.IsEqual(Matrix34::ID, 0));
}

TEST_F(BoundingLoad, CompoundsReadTheirMembers)
{
    // The circles reach from x = -1 to x = 5: the bound's centre is the midpoint, 2, and its
    // radius the full 6. The position is stored on its own and does not shift the bound.
    const auto& area = As<eCompound<Vec2>>(
        Loaded("compound_area {position 5 5} {a circle2 {center 0 0} {radius 1}} {b circle2 {center 4 0} {radius 1}}"));
    ASSERT_EQ(area.children.size(), 2u);
    EXPECT_EQ(area.position, Vec2(5, 5));
    EXPECT_EQ(area.bound.center, Vec2(2, 0));
    EXPECT_EQ(area.bound.radius, 6);
    // With a single member the bound has that member's own radius.
    const auto& volume = As<eCompound<Vec3>>(Loaded("compound_volume {m sphere3 {center 0 0 0} {radius 1}}"));
    ASSERT_EQ(volume.children.size(), 1u);
    EXPECT_EQ(volume.bound.radius, 1);
}

TEST_F(BoundingLoad, UnknownKindsAreErrors)
{
    // The message quotes the source line with a \xab mark right after the word where reading
    // stopped. The space or brace that follows also ends the hex escape, which would otherwise
    // take in further hex digits.
    EXPECT_EQ(xTest::ErrorTextOf([] { Load("triangle {center 0 0}"); }),
              "triangle: Unknown bounding object (bounding_object, 70)\n> \n\n1:\t{shape triangle\xab {center 0 0}}");
    // A bad kind inside a compound gives the same error as one at the top level, naming the member
    // and not the compound.
    EXPECT_EQ(xTest::ErrorTextOf([] { Load("compound_area {m hexagon}"); }),
              "hexagon: Unknown bounding object (bounding_object, 70)\n> \n\n1:\t{shape compound_area {m hexagon\xab}}");
}

}  // namespace
