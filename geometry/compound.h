#pragma once
// A group of bounding objects that acts as one: flat (V = Vec2, an area) or
// spatial (V = Vec3, a volume). It owns its children; its bound is a circle
// or sphere that holds all of them.
//
//     xGeometry::eBoundingTemplate<xGeometry::eCompound<Vec2>> area;
//     area.Add(xGeometry::eBoundingObject::Create("circle2"));   // after it is set
#include <memory>
#include <vector>

#include "geometry/geometry_api.h"
#include "geometry/sphere.h"

namespace xGeometry {

class eBoundingObject;

template <class V>
struct GEOMETRY_API eCompound {
    std::vector<std::unique_ptr<eBoundingObject>> children;
    eSphereGeneric<V> bound{V(ZERO_VALUE), 0};
    V position{ZERO_VALUE};

    eCompound();
    ~eCompound();
    eCompound(eCompound&&) noexcept;
    eCompound& operator=(eCompound&&) noexcept;

    // Takes the child and grows the bound by its enclosing circle or sphere;
    // a kind with no enclosing shape of the bound's kind is a fatal error,
    // and the child is deleted.
    void Add(eBoundingObject* child);
    // Deletes every child.
    void Clear();
};

extern template struct GEOMETRY_API eCompound<Vec2>;
extern template struct GEOMETRY_API eCompound<Vec3>;

}  // namespace xGeometry
