// The constructor table: cell (target, source) builds the target kind's
// shape around the source.
#include "geometry/construct.h"
#include "geometry/internal/dispatch_cells.h"

namespace xGeometry::xInternal {

namespace {

// Registers, for pairs of target and source kind, the function that writes the target shape from
// the source. Most cells are the Construct overloads themselves; the small functions here cover
// what those lack, such as plain copies, compounds and the special box. A spatial box around a
// flat shape has no height to go by, so it is first boxed in the plane and then stretched from
// -FAR to FAR in z.
constexpr float FAR = 1e38f;

template <class T>
void Copy(T* target, const T& source)
{
    *target = source;
}
void SphereOfBox(eSphere3* t, const eBox3& s) { Construct(t, s); }
// A compound already carries its bound, so the children are not visited and the result is only as
// current as that bound.
void SphereOfCompound(eSphere3* t, const eCompound<Vec3>& s) { *t = s.bound; }
void CircleOfCompound(eCircle2* t, const eCompound<Vec2>& s) { *t = s.bound; }
void BoxOfSpecial(eBox3* t, const eBox3Special& s) { *t = s; }
void SphereOfSpecial(eSphere3* t, const eBox3Special& s) { Construct(t, static_cast<const eBox3&>(s)); }
void Box2OfSpecial(eBox2* t, const eBox3Special& s) { Construct(t, static_cast<const eBox3&>(s)); }

// The vertical prism over a flat box.
void Prism(eBox3* t, const eBox2& flat)
{
    // The height stays finite: FAR - (-FAR) is 2e38, below the float limit of about 3.4e38. Its
    // square does not fit a float.
    t->min = Vec3(flat.min, -FAR);
    t->max = Vec3(flat.max, FAR);
}
template <class S>
void PrismOf(eBox3* t, const S& s)
{
    eBox2 flat;
    Construct(&flat, s);
    Prism(t, flat);
}
void PrismOfBox2(eBox3* t, const eBox2& s) { Prism(t, s); }
void PrismOfBox3(eBox3* t, const eBox3& s)
{
    // The source's own z range is dropped: (0, 0, 5) to (2, 2, 6) becomes (0, 0, -1e38) to (2, 2,
    // 1e38).
    eBox2 flat;
    Construct(&flat, s);
    Prism(t, flat);
}

template <class A, class B, void (*F)(A*, const B&)>
void Add(eVirtualTable& table)
{
    // F has a type fixed by A and B, which is how the bare name Construct in the rows below picks
    // the right overload.
    table.Add(TypeOf<A>(), TypeOf<B>(), new eConstructAxB<A, B, F>);
}

}  // namespace

void FillConstructor(eVirtualTable& c)
{
    // The same pair is added again at the end with PrismOfBox3, so the order of the two calls
    // matters.
    Add<eBox3, eBox3, Copy<eBox3>>(c);
    // Unlike a plain box, the special box is copied with its own z range and does not become a
    // prism.
    Add<eBox3, eBox3Special, BoxOfSpecial>(c);
    Add<eSphere3, eBox3, SphereOfBox>(c);
    Add<eSphere3, eBox3Special, SphereOfSpecial>(c);
    Add<eBox3, eSphere3, Construct>(c);
    Add<eBox3, eCapsule3, Construct>(c);
    Add<eBox3, eLozenge3, Construct>(c);
    Add<eSphere3, eSphere3, Copy<eSphere3>>(c);
    Add<eSphere3, eCapsule3, Construct>(c);
    Add<eSphere3, eLozenge3, Construct>(c);
    Add<eSphere3, eCompound<Vec3>, SphereOfCompound>(c);
    Add<ePolygon2, ePolygon2, Copy<ePolygon2>>(c);
    Add<ePolygon2, eLozenge3, Construct>(c);
    Add<eCapsule2, eCapsule2, Copy<eCapsule2>>(c);
    Add<eCapsule2, eCapsule3, Construct>(c);
    Add<eCircle2, eCircle2, Copy<eCircle2>>(c);
    Add<eCircle2, eBox2, Construct>(c);
    Add<eCircle2, eObb2, Construct>(c);
    Add<eCircle2, eCapsule2, Construct>(c);
    Add<eCircle2, ePolygon2, Construct>(c);
    Add<eCircle2, eConcave2, Construct>(c);
    Add<eCircle2, eSphere3, Construct>(c);
    Add<eCircle2, eCompound<Vec2>, CircleOfCompound>(c);
    Add<eBox2, eBox2, Copy<eBox2>>(c);
    Add<eBox3, eBox2, PrismOfBox2>(c);
    Add<eBox2, eCircle2, Construct>(c);
    Add<eBox3, eCircle2, PrismOf<eCircle2>>(c);
    Add<eBox2, eObb2, Construct>(c);
    Add<eBox2, eCapsule2, Construct>(c);
    Add<eBox2, ePolygon2, Construct>(c);
    Add<eBox2, eConcave2, Construct>(c);
    Add<eBox3, eObb2, PrismOf<eObb2>>(c);
    Add<eBox3, eCapsule2, PrismOf<eCapsule2>>(c);
    Add<eBox3, ePolygon2, PrismOf<ePolygon2>>(c);
    Add<eBox3, eConcave2, PrismOf<eConcave2>>(c);
    Add<eBox2, eBox3, Construct>(c);
    Add<eBox2, eBox3Special, Box2OfSpecial>(c);
    // Last: a box from a box becomes the prism over its footprint.
    Add<eBox3, eBox3, PrismOfBox3>(c);
}

}  // namespace xGeometry::xInternal
