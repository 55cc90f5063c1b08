// The operations of every kind, and the explicit instantiations that users
// link against.
#include "base/debug.h"
#include "base/format.h"
#include "geometry/bounding_object.h"
#include "geometry/internal/shape_ops.h"

namespace xGeometry {

using namespace xInternal;

namespace {

constexpr const char* SOURCE = "bounding_object";
constexpr int COPY_LINE = 93;

}  // namespace

template <class T>
eBoundingTemplate<T>::~eBoundingTemplate() = default;

template <class T>
eBoundingObject* eBoundingTemplate<T>::Clone() const
{
    auto* copy = new eBoundingTemplate<T>();
    CopyShape(static_cast<const T&>(*this), static_cast<T&>(*copy));
    return copy;
}

template <class T>
void eBoundingTemplate<T>::CopyTo(eBoundingObject* target) const
{
    const eObjectType* targetType = target->Shape().second;
    if (!targetType || targetType->type != Type().type)
        xDebug::Error(SOURCE, COPY_LINE,
                      format("eBoundingObject::CopyTo(%1%, %2%): objects should be same type") % Name(Type()) %
                          (targetType ? Name(*targetType) : "<Unregistered>"));
    CopyShape(static_cast<const T&>(*this), static_cast<T&>(*static_cast<eBoundingTemplate<T>*>(target)));
}

template <class T>
eBoundingObject::eShape eBoundingTemplate<T>::Shape()
{
    return eShape(static_cast<T*>(this), &Type());
}

template <class T>
const char* eBoundingTemplate<T>::ClassName() const
{
    return eKind<T>::name;
}

template <class T>
void eBoundingTemplate<T>::Xform(const Matrix34& m)
{
    XformShape(static_cast<T&>(*this), m);
}

template <class T>
void eBoundingTemplate<T>::Xform(const Vec3& offset)
{
    MoveShape(static_cast<T&>(*this), offset);
}

template <class T>
const eObjectType& eBoundingTemplate<T>::Type()
{
    return eKind<T>::Type();
}

template class eBoundingTemplate<eCircle2>;
template class eBoundingTemplate<eBox2>;
template class eBoundingTemplate<eCapsule2>;
template class eBoundingTemplate<ePolygon2>;
template class eBoundingTemplate<eObb2>;
template class eBoundingTemplate<eCompound<Vec2>>;
template class eBoundingTemplate<eSphere3>;
template class eBoundingTemplate<eBox3>;
template class eBoundingTemplate<eBox3Special>;
template class eBoundingTemplate<eCapsule3>;
template class eBoundingTemplate<eLozenge3>;
template class eBoundingTemplate<eCompound<Vec3>>;

}  // namespace xGeometry
