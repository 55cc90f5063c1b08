/*
 * Checks the common interface of the bounding shapes: type numbers, creation by name, copying,
 * moving, and the bounds that compounds build from their children. Objects come either from the
 * factory as base pointers, which As casts to the concrete kind, or directly as typed templates on
 * the stack. Pairs of kinds with no matching operation must report an error that names both. A
 * compound owns its children and updates its bound on each Add, so the expected bounds depend on
 * what was added before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "geometry/bounding_object.h"
#include "geometry/matrix34.h"
#include "support/throwing_handler.h"

namespace {

using namespace xGeometry;

using eObject = std::unique_ptr<eBoundingObject>;

// The cast is unchecked, so the caller must name the kind the object was created as.
template <class T>
eBoundingTemplate<T>& As(const eObject& object)
{
    return *static_cast<eBoundingTemplate<T>*>(object.get());
}

void ExpectNear(const Vec3& v, const Vec3& expected)
{
    EXPECT_TRUE(v.IsEqual(expected, 1e-5f)) << v.x << " " << v.y << " " << v.z;
}

TEST(BoundingObject, TypeNumbersInOrder)
{
    // The position in this array is the expected type number, so the order matters. The dimensions
    // below run in parallel: 1 for flat kinds and 2 for spatial ones.
    const eObjectType* types[] = {&type_Vec2,         &type_Vec3,         &type_Matrix34,      &type_eObb2,
                                  &type_eConcave2,    &type_ePolygon2,    &type_eLozenge3,     &type_eCapsule2,
                                  &type_eCapsule3,    &type_eCircle2,     &type_eSphere3,      &type_eBox2,
                                  &type_eBox3,        &type_eBox3Special, &type_eCompoundArea, &type_eCompoundVolume};
    const int dimensions[] = {1, 2, 2, 1, 1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 1, 2};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(types[i]->type, i);
        EXPECT_EQ(types[i]->dimension, dimensions[i]) << i;
    }
    // The counter must equal the length of both arrays, so registering another type means adding a
    // row to each and raising the 16s.
    EXPECT_EQ(eEnum<eObjectType>::eDef::Get(), 16);
}

TEST(BoundingObject, CreateByExactName)
{
    struct eCase {
        const char* name;
        const char* className;
        const eObjectType* type;
    } cases[] = {
        {"circle2", "eCircle2", &type_eCircle2},
        {"box2", "eBox2", &type_eBox2},
        {"capsule2", "eCapsule2", &type_eCapsule2},
        {"polygon2", "ePolygon2", &type_ePolygon2},
        {"obb2", "eObb2", &type_eObb2},
        {"compound_area", "eCompoundArea", &type_eCompoundArea},
        {"sphere3", "eSphere3", &type_eSphere3},
        {"box3", "eBox3", &type_eBox3},
        {"special", "eBox3Special", &type_eBox3Special},
        {"capsule3", "eCapsule3", &type_eCapsule3},
        {"lozenge3", "eLozenge3", &type_eLozenge3},
        {"compound_volume", "eCompoundVolume", &type_eCompoundVolume},
    };
    for (const eCase& c : cases) {
        const eObject object(eBoundingObject::Create(c.name));
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_STREQ(object->ClassName(), c.className);
        EXPECT_EQ(object->Shape().second, c.type);
        // The lookup is checked both ways: the name creates the kind, and the kind's type gives
        // back the same name.
        EXPECT_STREQ(eBoundingObject::Name(*c.type), c.name);
    }
    // Each of these is close to a valid name but differs in case, length, a trailing space or the
    // class prefix, and the empty name is tried too. All give null and no error.
    for (const char* name : {"Circle2", "circle", "circle2 ", "", "eCircle2"})
        EXPECT_EQ(eBoundingObject::Create(name), nullptr) << name;
    EXPECT_EQ(eBoundingObject::Create(nullptr), nullptr);
    // Types that have a number but no factory name answer with a placeholder text, not null.
    EXPECT_STREQ(eBoundingObject::Name(type_Vec2), "<Unregistered>");
    EXPECT_STREQ(eBoundingObject::Name(type_eConcave2), "<Unregistered>");
}

TEST(BoundingObject, CopyToAnotherKindIsAnError)
{
    const eObject box(eBoundingObject::Create("box2"));
    const eObject circle(eBoundingObject::Create("circle2"));
    // A radius set by hand shows whether the refused copy touched the target: it must still be 7
    // afterwards.
    As<eCircle2>(circle).radius = 7;
    EXPECT_EQ(xTest::ErrorTextOf([&] { box->CopyTo(circle.get()); }),
              "eBoundingObject::CopyTo(box2, circle2): objects should be same type (bounding_object, 93)\n");
    EXPECT_EQ(As<eCircle2>(circle).radius, 7);

    const eObject other(eBoundingObject::Create("circle2"));
    As<eCircle2>(other).center = Vec2(1, 2);
    As<eCircle2>(other).radius = 3;
    // Between two circles the copy overwrites both fields, so the earlier radius 7 becomes 3.
    other->CopyTo(circle.get());
    EXPECT_EQ(As<eCircle2>(circle).center, Vec2(1, 2));
    EXPECT_EQ(As<eCircle2>(circle).radius, 3);
}

TEST(BoundingObject, XformByMatrixNotAvailableForBox2AndLozenge3)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"box2", "xGeometry::Xform(eBox2, Matrix34) not found (types, 16)\n"},
        {"lozenge3", "xGeometry::Xform(eLozenge3, Matrix34) not found (types, 16)\n"},
    };
    for (const auto& c : cases) {
        const eObject object(eBoundingObject::Create(c.name));
        // Even the identity matrix is refused, since the error depends on the kinds involved and
        // not on what the matrix would do.
        EXPECT_EQ(xTest::ErrorTextOf([&] { object->Xform(Matrix34::ID); }), c.text);
    }
}

TEST(BoundingObject, XformOfCircleAndCapsule)
{
    eBoundingTemplate<eCircle2> circle(eCircle2{Vec2(0, 0), 1});
    Matrix34 m = Matrix34::ID;
    // Only the x axis is stretched, to length 2, yet the circle stays a circle: its radius goes
    // from 1 to 2 and its centre moves by the offset to (5, 0).
    m.AxisX() = Vec3(2, 0, 0);
    m.Position() = Vec3(5, 0, 0);
    circle.Xform(m);
    EXPECT_EQ(circle.center, Vec2(5, 0));
    EXPECT_EQ(circle.radius, 2);

    eBoundingTemplate<eCapsule3> capsule;
    // Set takes the end points, and the checks below also rely on the direction and length that go
    // with them; the radius is assigned separately.
    capsule.Set(Vec3(0, 0, 0), Vec3(1, 0, 0));
    capsule.radius = 0.5f;
    // The angle is in radians, a quarter turn about z that takes (1, 0, 0) to (0, 1, 0). The
    // stored direction has to turn along with the end point, while length and radius stay as they
    // were.
    Matrix34 turn(Matrix33().SetRotateZ(1.5707964f), Vec3::ZERO);
    capsule.Xform(turn);
    ExpectNear(capsule.destination, Vec3(0, 1, 0));
    ExpectNear(capsule.direction, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(capsule.length, 1);
    EXPECT_EQ(capsule.radius, 0.5f);
}

TEST(BoundingObject, MovesByAnOffset)
{
    eBoundingTemplate<eLozenge3> lozenge;
    lozenge.length = 2, lozenge.width = 1, lozenge.radius = 0.5f;
    lozenge.frame = Matrix34::ID;
    // An offset is accepted for a lozenge although a matrix is not: it only shifts the frame's
    // position and leaves rotation and sizes alone.
    lozenge.Xform(Vec3(1, 2, 3));
    EXPECT_TRUE(lozenge.frame.Rotation().IsEqual(Matrix33::ID, 0));
    EXPECT_EQ(lozenge.frame.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(lozenge.length, 2);

    eBoundingTemplate<eBox2> box(eBox2{Vec2(0, 0), Vec2(1, 1)});
    box.Xform(Vec3(1, 2, 3));  // a flat kind takes x and y
    EXPECT_EQ(box.min, Vec2(1, 2));
    EXPECT_EQ(box.max, Vec2(2, 3));

    eBoundingTemplate<eBox3> box3(eBox3{Vec3(-1, -1, -1), Vec3(1, 1, 1)});
    // The result stays aligned to the axes, so it must grow to hold the turned box. At 45 degrees
    // the corner (1, 1) reaches 1.4142135 along x and y, and z goes from 1 to 1 + 5 = 6.
    box3.Xform(Matrix34(Matrix33().SetRotateZ(0.7853982f), Vec3(0, 0, 5)));
    ExpectNear(box3.max, Vec3(1.4142135f, 1.4142135f, 6));
}

TEST(BoundingObject, CompoundAreaBoundAndDeepCopies)
{
    eBoundingTemplate<eCompound<Vec2>> area;
    // Add takes over the raw pointer, because children are held in unique pointers, so the test
    // does not delete it.
    area.Add(new eBoundingTemplate<eCircle2>(eCircle2{Vec2(0, 0), 1}));
    area.Add(new eBoundingTemplate<eCircle2>(eCircle2{Vec2(4, 0), 1}));
    EXPECT_EQ(area.bound.center, Vec2(2, 0));
    EXPECT_EQ(area.bound.radius, 6);

    const eObject clone(area.Clone());
    auto& copy = As<eCompound<Vec2>>(clone);
    ASSERT_EQ(copy.children.size(), 2u);
    // Different addresses show that the clone has its own children and does not share the
    // originals.
    EXPECT_NE(copy.children[0].get(), area.children[0].get());
    EXPECT_EQ(copy.bound.radius, 6);

    // Children of the target stay in front of the copied ones.
    eBoundingTemplate<eCompound<Vec2>> target;
    target.Add(new eBoundingTemplate<eCircle2>(eCircle2{Vec2(9, 9), 1}));
    // CopyTo appends to a compound: the target's one child plus the two copied ones make 3.
    area.CopyTo(&target);
    ASSERT_EQ(target.children.size(), 3u);
    EXPECT_EQ(static_cast<eBoundingTemplate<eCircle2>&>(*target.children[0]).center, Vec2(9, 9));

    // Moving a compound moves its bound and its children together: the centre goes from (2, 0) to
    // (3, 1) and the second circle from (4, 0) to (5, 1).
    area.Xform(Vec3(1, 1, 0));
    EXPECT_EQ(area.bound.center, Vec2(3, 1));
    EXPECT_EQ(static_cast<eBoundingTemplate<eCircle2>&>(*area.children[1]).center, Vec2(5, 1));
}

TEST(BoundingObject, CompoundVolumeGrowsBySpheres)
{
    eBoundingTemplate<eCompound<Vec3>> volume;
    volume.Add(new eBoundingTemplate<eSphere3>(eSphere3{Vec3(0, 0, 0), 1}));
    volume.Add(new eBoundingTemplate<eBox3>(eBox3{Vec3(3, -1, -1), Vec3(5, 1, 1)}));
    // The sphere around the box has centre (4, 0, 0) and radius √3.
    const float r = 1.7320508f;
    // Along x the two spheres reach from -1 to 4 + r, about 5.732. Half that span is the radius,
    // about 3.366, and its midpoint is the centre, about 2.366.
    EXPECT_NEAR(volume.bound.radius, (4 + r + 1) / 2, 1e-5f);
    ExpectNear(volume.bound.center, Vec3((4 + r - 1) / 2, 0, 0));
}

TEST(BoundingObject, CompoundRefusesKindsWithoutAnEnclosingShape)
{
    const struct {
        const char* compound;
        const char* child;
        const char* text;
    } cases[] = {
        {"compound_area", "lozenge3", "xGeometry::Construct(eCircle2, eLozenge3) not found (types, 16)\n"},
        {"compound_area", "box3", "xGeometry::Construct(eCircle2, eBox3) not found (types, 16)\n"},
        {"compound_volume", "circle2", "xGeometry::Construct(eSphere3, eCircle2) not found (types, 16)\n"},
    };
    // Adding needs a circle built around the child for an area and a sphere for a volume. The
    // error names that enclosing shape first and the refused child second.
    for (const auto& c : cases) {
        const eObject compound(eBoundingObject::Create(c.compound));
        eBoundingObject* child = eBoundingObject::Create(c.child);
        // The tenth letter of the compound's name, 'a' or 'v', tells an area from a volume. The
        // cast needs that choice, because Add is called on the concrete compound type.
        EXPECT_EQ(xTest::ErrorTextOf([&] {
                      if (c.compound[9] == 'a')
                          As<eCompound<Vec2>>(compound).Add(child);
                      else
                          As<eCompound<Vec3>>(compound).Add(child);
                  }),
                  c.text);
    }
}

}  // namespace
