// Compounds: owning children and growing the bound.
#include "geometry/bounding_object.h"
#include "geometry/compound.h"
#include "geometry/construct.h"
#include "geometry/dispatch.h"

namespace xGeometry {

template <class V>
eCompound<V>::eCompound() = default;
template <class V>
eCompound<V>::~eCompound() = default;
template <class V>
eCompound<V>::eCompound(eCompound&&) noexcept = default;
template <class V>
eCompound<V>& eCompound<V>::operator=(eCompound&&) noexcept = default;

namespace {

void Grow(eCompound<Vec2>& compound, const eBoundingObject& child)
{
    eCircle2 circle;
    Construct(&circle, child);
    eCircle2& bound = compound.bound;
    if (compound.children.empty()) {
        bound = circle;
        return;
    }
    // A generous bound that holds both circles.
    const Vec2 old = bound.center;
    bound.center = (old + circle.center).Scale(0.5f);
    bound.radius = (old - circle.center).Norm() + bound.radius + circle.radius;
}

void Grow(eCompound<Vec3>& compound, const eBoundingObject& child)
{
    eSphere3 sphere;
    Construct(&sphere, child);
    if (compound.children.empty())
        compound.bound = sphere;
    else
        Expand(&compound.bound, sphere);
}

}  // namespace

template <class V>
void eCompound<V>::Add(eBoundingObject* child)
{
    // Owned at once, so that a child without an enclosing shape is freed
    // when the error is thrown.
    std::unique_ptr<eBoundingObject> owned(child);
    Grow(*this, *child);
    children.push_back(std::move(owned));
}

template <class V>
void eCompound<V>::Clear()
{
    children.clear();
}

template struct eCompound<Vec2>;
template struct eCompound<Vec3>;

}  // namespace xGeometry
