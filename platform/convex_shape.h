#pragma once
// Convex shapes of the collision layer: anything that answers support
// queries, and a shape placed by an affine transform.
//
// A support point of a shape for a direction v is a point of the shape that
// lies furthest along v. The queries of convex_query.h need nothing else.
//
//     struct eBall : DT_Convex {
//         eVector Support(const eVector& v) const override { ... }
//     };
//     eBall ball;
//     xPlatform::xConvex::eAffine place;
//     place.SetOrigin({0, 0, 5});
//     DT_Transform placed(ball, place);
#include "platform/convex_vector.h"
#include "platform/platform_api.h"

// The base of every shape the collision layer knows.
class PLATFORM_API DT_Shape {
public:
    enum eKind { eConvex };

    virtual ~DT_Shape();
    virtual eKind Kind() const = 0;
};

// A convex shape, known through its support mapping.
class PLATFORM_API DT_Convex : public DT_Shape {
public:
    using eVector = xPlatform::xConvex::eVector;

    eKind Kind() const override { return eConvex; }
    // A point of the shape furthest along v (v need not be unit length; the
    // zero vector gives some point of the shape).
    virtual eVector Support(const eVector& v) const = 0;
    // v · Support(v).
    virtual double SupportValue(const eVector& v) const;
    // A point inside the shape, where the queries start their search; the
    // origin unless a shape knows better.
    virtual eVector Centre() const { return eVector(); }
};

namespace xPlatform::xConvex {

// x ↦ B·x + origin. The flags say what the transform does, so that a pure
// translation skips the basis; setting a part adds its flag.
struct eAffine {
    enum : unsigned { eTranslation = 1, eLinear = 2 };

    eBasis basis;
    eVector origin;
    unsigned flags = 0;

    // A general affine transform: basis and origin.
    void Set(const eBasis& b, const eVector& o)
    {
        basis = b;
        origin = o;
        flags = eLinear | eTranslation;
    }
    void SetOrigin(const eVector& o)
    {
        origin = o;
        flags |= eTranslation;
    }
    eVector Apply(const eVector& p) const { return ((flags & eLinear) ? basis.Apply(p) : p) + origin; }
};

}  // namespace xPlatform::xConvex

// A convex shape placed by an affine transform: a direction is taken into
// the child's frame (by the transposed basis), the child's support point
// placed back. The child is not owned.
class PLATFORM_API DT_Transform : public DT_Convex {
public:
    DT_Transform(const DT_Convex& child, const xPlatform::xConvex::eAffine& placement)
        : child_(&child), placement_(placement)
    {
    }

    eVector Support(const eVector& v) const override;
    eVector Centre() const override { return placement_.Apply(child_->Centre()); }
    const xPlatform::xConvex::eAffine& Placement() const { return placement_; }
    const DT_Convex* Child() const { return child_; }

private:
    const DT_Convex* child_;
    xPlatform::xConvex::eAffine placement_;
};
