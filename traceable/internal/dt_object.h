#pragma once
// A traceable shape as a convex shape of the collision layer.
#include "platform/convex_shape.h"
#include "traceable/object.h"

namespace xTraceable {

struct TRACEABLE_LOCAL eDTToObject : DT_Convex {
    explicit eDTToObject(const eObject* object) : object(object) {}

    eVector Support(const eVector& v) const override
    {
        const Vec3 s = object->Support(Vec3(float(v.x), float(v.y), float(v.z)));
        return eVector(s.x, s.y, s.z);
    }
    double SupportValue(const eVector& v) const override { return xPlatform::xConvex::Dot(v, Support(v)); }

    const eObject* object;
};

namespace xInternal {

// The collision layer's placement of a Matrix34: a local point p goes to
// p.x·X + p.y·Y + p.z·Z + position.
TRACEABLE_LOCAL xPlatform::xConvex::eAffine Placement(const Matrix34& m);

}  // namespace xInternal

}  // namespace xTraceable
