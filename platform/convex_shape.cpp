#include "platform/convex_shape.h"

DT_Shape::~DT_Shape() = default;

double DT_Convex::SupportValue(const eVector& v) const
{
    return xPlatform::xConvex::Dot(v, Support(v));
}

DT_Convex::eVector DT_Transform::Support(const eVector& v) const
{
    using xPlatform::xConvex::eAffine;
    if (!(placement_.flags & eAffine::eLinear))
        return child_->Support(v) + placement_.origin;
    return placement_.Apply(child_->Support(placement_.basis.ApplyTransposed(v)));
}
