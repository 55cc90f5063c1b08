#pragma once
// The narrow test of the storage: whether two bounding objects meet. Areas
// of any kinds share a storage, and the tables have no cell for some pairs
// of kinds (a flat shape and a solid one): such a pair does not meet,
// rather than stopping the game on a fatal dispatch error.
#include "geometry/dispatch.h"

namespace xSpatial::xInternal {

inline bool Meets(const xGeometry::eBoundingObject& a, const xGeometry::eBoundingObject& b)
{
    const xGeometry::xDispatch::eArg first = xGeometry::xDispatch::Arg(a), second = xGeometry::xDispatch::Arg(b);
    const eVirtualTable* table = xGeometry::virtual_intersector;
    if (!table || !table->Cell(first.type, second.type))
        return false;
    return xGeometry::Intersecting(a, b);
}

// Meets for one shape against many: the shape's side of the dispatch is
// found once, and each other shape costs one look at its type and the cell.
class eMeetsOne {
public:
    explicit eMeetsOne(const xGeometry::eBoundingObject& a) : a_(a), shape_(a.Shape()) {}

    bool operator()(const xGeometry::eBoundingObject& b) const
    {
        const xGeometry::eBoundingObject::eConstShape other = b.Shape();
        const eVirtualTable* table = xGeometry::virtual_intersector;
        const eVirtualTable::eFunctor* cell =
            table && shape_.second && other.second ? table->Cell(shape_.second->type, other.second->type) : nullptr;
        if (!cell)
            return false;
        // A test already running in this library takes the general way,
        // which reports it.
        const xGeometry::xDispatch::eEntry entry(
            xGeometry::xDispatch::Counter<xGeometry::xDispatch::eIntersecting, xGeometry::eBoundingObject,
                                          xGeometry::eBoundingObject>());
        if (entry.Running())
            return xGeometry::Intersecting(a_, b);
        bool result = false;
        (*cell)(shape_.first, other.first, &result);
        return result;
    }

private:
    const xGeometry::eBoundingObject& a_;
    xGeometry::eBoundingObject::eConstShape shape_;
};

}  // namespace xSpatial::xInternal
