#pragma once
// Pairwise operations between bounding objects whose kinds are known only
// at run time: whether they meet, how far apart they are, which shape of a
// kind encloses one, whether one includes another, and a random point
// inside one. Each answer comes from the cell of the two type numbers in a
// table built when "app.start" is created; a pair without a cell is a fatal
// error, and so is any dispatch before the tables exist.
//
//     if (xGeometry::Intersecting(area, Vec2(3, 4))) ...        // an object and a point
//     float d = xGeometry::Distance(*zoneA, *zoneB);
//     xGeometry::eCircle2 around;
//     xGeometry::Construct(&around, *zone);                   // the enclosing circle
#include <concepts>

#include "base/virtual_table.h"
#include "geometry/bounding_object.h"
#include "geometry/call_error.h"
#include "geometry/shape_type.h"

namespace xGeometry {

// The tables: null until "app.start" built them.
GEOMETRY_API extern eVirtualTable* virtual_intersector;     // bool: A and B touch or overlap
GEOMETRY_API extern eVirtualTable* virtual_distancer;       // float: distance between A and B
GEOMETRY_API extern eVirtualTable* virtual_constructor;     // target of kind A written from B
GEOMETRY_API extern eVirtualTable* virtual_includor;        // bool: A wholly contains B
GEOMETRY_API extern eVirtualTable* virtual_random_inside_point;  // a Vec2 target from B

namespace xDispatch {

// One argument: its shape, type number and class name.
struct eArg {
    const void* shape;
    int type;
    const char* name;
};

inline eArg Arg(const eBoundingObject& object)
{
    const eBoundingObject::eConstShape shape = object.Shape();
    return eArg{shape.first, shape.second ? shape.second->type : -1, object.ClassName()};
}

template <class T>
eArg Arg(const T& value)
{
    return eArg{&value, eShapeType<T>::Type().type, eShapeType<T>::name};
}

// The re-entry counter of one form (an operation and its argument types):
// −1 when the form is not running. Each library that compiles a form has
// its own (hidden) counter.
template <class Op, class A, class B>
int& Counter()
{
    static int counter = -1;
    return counter;
}

// Counts one entry for the lifetime of the object.
class eEntry {
public:
    explicit eEntry(int& counter) : counter_(counter), running_(counter++ != -1) {}
    ~eEntry() { --counter_; }
    eEntry(const eEntry&) = delete;
    eEntry& operator=(const eEntry&) = delete;
    bool Running() const { return running_; }

private:
    int& counter_;
    bool running_;
};

struct eIntersecting {
    static constexpr const char* name = "Intersecting";
    static eVirtualTable* Table() { return virtual_intersector; }
};
struct eDistance {
    static constexpr const char* name = "Distance";
    static eVirtualTable* Table() { return virtual_distancer; }
};
struct eConstruct {
    static constexpr const char* name = "Construct";
    static eVirtualTable* Table() { return virtual_constructor; }
};
struct eIncluding {
    static constexpr const char* name = "Including";
    static eVirtualTable* Table() { return virtual_includor; }
};
struct eRandomPoint {
    static constexpr const char* name = "RandomInsidePoint";
    static eVirtualTable* Table() { return virtual_random_inside_point; }
};

// Calls the cell of (a, b); a missing cell is the "not found" error, and a
// form that is already running the "registered but not exist" one.
template <class Op, class A, class B>
void Call(const eArg& a, const eArg& b, void* result)
{
    const eEntry entry(Counter<Op, A, B>());
    const eVirtualTable* table = Op::Table();
    const eVirtualTable::eFunctor* cell = table ? table->Cell(a.type, b.type) : nullptr;
    if (!entry.Running() && cell) {
        (*cell)(a.shape, b.shape, result);
        return;
    }
    CallError(Op::name, a.name, b.name, entry.Running() ? "registered but not exist" : nullptr);
}

template <class T>
concept eConcrete = !std::derived_from<T, eBoundingObject>;

}  // namespace xDispatch

inline bool Intersecting(const eBoundingObject& a, const eBoundingObject& b)
{
    bool result = false;
    xDispatch::Call<xDispatch::eIntersecting, eBoundingObject, eBoundingObject>(xDispatch::Arg(a), xDispatch::Arg(b),
                                                                              &result);
    return result;
}
template <xDispatch::eConcrete B>
bool Intersecting(const eBoundingObject& a, const B& b)
{
    bool result = false;
    xDispatch::Call<xDispatch::eIntersecting, eBoundingObject, B>(xDispatch::Arg(a), xDispatch::Arg(b), &result);
    return result;
}
template <xDispatch::eConcrete A>
bool Intersecting(const A& a, const eBoundingObject& b)
{
    bool result = false;
    xDispatch::Call<xDispatch::eIntersecting, A, eBoundingObject>(xDispatch::Arg(a), xDispatch::Arg(b), &result);
    return result;
}

inline float Distance(const eBoundingObject& a, const eBoundingObject& b)
{
    float result = 0;
    xDispatch::Call<xDispatch::eDistance, eBoundingObject, eBoundingObject>(xDispatch::Arg(a), xDispatch::Arg(b),
                                                                          &result);
    return result;
}
template <xDispatch::eConcrete B>
float Distance(const eBoundingObject& a, const B& b)
{
    float result = 0;
    xDispatch::Call<xDispatch::eDistance, eBoundingObject, B>(xDispatch::Arg(a), xDispatch::Arg(b), &result);
    return result;
}

inline bool Including(const eBoundingObject& a, const eBoundingObject& b)
{
    bool result = false;
    xDispatch::Call<xDispatch::eIncluding, eBoundingObject, eBoundingObject>(xDispatch::Arg(a), xDispatch::Arg(b),
                                                                           &result);
    return result;
}

// The target (an object's shape) becomes its kind's shape around source.
inline void Construct(eBoundingObject* target, const eBoundingObject& source)
{
    const eBoundingObject::eShape shape = target->Shape();
    bool unused = false;
    xDispatch::Call<xDispatch::eConstruct, eBoundingObject, eBoundingObject>(
        xDispatch::eArg{shape.first, shape.second ? shape.second->type : -1, target->ClassName()},
        xDispatch::Arg(source), &unused);
}
// A plain shape (a circle, a sphere, a box ...) around source.
template <xDispatch::eConcrete T>
void Construct(T* target, const eBoundingObject& source)
{
    bool unused = false;
    // The cell writes through the first pointer.
    xDispatch::Call<xDispatch::eConstruct, T, eBoundingObject>(xDispatch::Arg(*target), xDispatch::Arg(source),
                                                               &unused);
}

// A random point inside the object, drawn from xRnd::randomizer.
inline void RandomInsidePoint(Vec2* out, const eBoundingObject& inside)
{
    xDispatch::Call<xDispatch::eRandomPoint, Vec2, eBoundingObject>(xDispatch::Arg(*out), xDispatch::Arg(inside),
                                                                    nullptr);
}

}  // namespace xGeometry
