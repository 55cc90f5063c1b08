// The segment update.
#include "geometry/segment.h"

namespace xGeometry {

template <class V>
void eSegmentGeneric<V>::Set(const V& from, const V& to)
{
    origin = from;
    destination = to;
    Update();
}

template <class V>
void eSegmentGeneric<V>::Update()
{
    // Unify has the same bounds and fall-back directions (Vec2::I, and
    // Vec3::K at length 1).
    direction.SetSub(destination, origin);
    length = direction.Unify(1);
}

template struct eSegmentGeneric<Vec2>;
template struct eSegmentGeneric<Vec3>;

}  // namespace xGeometry
