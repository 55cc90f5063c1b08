#pragma once
// The function objects of the pairwise tables, each over the pair's shape
// types and the plain function that answers for them, and the known-form
// call that the cells without a distance make.
#include "geometry/dispatch.h"

namespace xGeometry::xInternal {

using eFunctor = eVirtualTable::eFunctor;

template <class T>
int TypeOf()
{
    return eShapeType<T>::Type().type;
}

template <class A, class B, bool (*F)(const A&, const B&)>
struct eIntersectingAxB : eFunctor {
    void operator()(const void* a, const void* b, void* r) const override
    {
        *static_cast<bool*>(r) = F(*static_cast<const A*>(a), *static_cast<const B*>(b));
    }
};
// The cell (B, A): the arguments swapped into the same test.
template <class A, class B, bool (*F)(const A&, const B&)>
struct eIntersectingBxA : eFunctor {
    void operator()(const void* b, const void* a, void* r) const override
    {
        *static_cast<bool*>(r) = F(*static_cast<const A*>(a), *static_cast<const B*>(b));
    }
};
struct eIntersectingSpecial : eFunctor {
    void operator()(const void*, const void*, void* r) const override { *static_cast<bool*>(r) = true; }
};

template <class A, class B, float (*F)(const A&, const B&)>
struct eDistanceAxB : eFunctor {
    void operator()(const void* a, const void* b, void* r) const override
    {
        *static_cast<float*>(r) = F(*static_cast<const A*>(a), *static_cast<const B*>(b));
    }
};
template <class A, class B, float (*F)(const A&, const B&)>
struct eDistanceBxA : eFunctor {
    void operator()(const void* b, const void* a, void* r) const override
    {
        *static_cast<float*>(r) = F(*static_cast<const A*>(a), *static_cast<const B*>(b));
    }
};

// The known-form call of the library, built with the known-argument check
// on: it is refused before any look-up.
GEOMETRY_LOCAL void KnownCall(const char* op, const char* nameA, const char* nameB);

// A distance cell that has no distance: the known form of the pair.
template <class A, class B>
struct eDistanceNone : eFunctor {
    void operator()(const void*, const void*, void*) const override
    {
        KnownCall("Distance", eShapeType<A>::name, eShapeType<B>::name);
    }
};

template <class A, class B, void (*F)(A*, const B&)>
struct eConstructAxB : eFunctor {
    void operator()(const void* target, const void* source, void*) const override
    {
        F(static_cast<A*>(const_cast<void*>(target)), *static_cast<const B*>(source));
    }
};

template <class A, class B, bool (*F)(const A&, const B&)>
struct eIncludingAxB : eFunctor {
    void operator()(const void* a, const void* b, void* r) const override
    {
        *static_cast<bool*>(r) = F(*static_cast<const A*>(a), *static_cast<const B*>(b));
    }
};

template <class B, void (*F)(Vec2*, const B&)>
struct eRipPxO : eFunctor {
    void operator()(const void* target, const void* inside, void*) const override
    {
        F(static_cast<Vec2*>(const_cast<void*>(target)), *static_cast<const B*>(inside));
    }
};

// The table filling functions, run at "app.start" (dispatch_tables.cpp).
GEOMETRY_LOCAL void FillIntersectorAndDistancer(eVirtualTable& intersector, eVirtualTable& distancer);
GEOMETRY_LOCAL void FillConstructor(eVirtualTable& constructor);
GEOMETRY_LOCAL void FillIncludor(eVirtualTable& includor);
GEOMETRY_LOCAL void FillRandomPoint(eVirtualTable& random);

// A cell of the table called directly, without the form's re-entry count:
// how compounds test their children, so that a compound inside a compound
// is tested like any other child.
GEOMETRY_LOCAL void CallCell(const eVirtualTable* table, const char* op, const xDispatch::eArg& a,
                             const xDispatch::eArg& b, void* result);

}  // namespace xGeometry::xInternal
