// The fatal error of a bounding object cast to a kind it is not.
#include "base/debug.h"
#include "base/format.h"
#include "geometry/safe_cast.h"

namespace xGeometry {

namespace {

constexpr xDebug::eWhere kCantCast{"safe_cast", 18};

}  // namespace

void CastError(const char* from, const char* to)
{
    xDebug::Error(kCantCast, format("xGeometry::SafeCast: Can't cast %1% to %2%") % from % to);
}

}  // namespace xGeometry
