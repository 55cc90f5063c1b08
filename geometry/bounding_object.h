#pragma once
// Bounding objects: small flat (x, y on the ground) or spatial shapes behind
// one polymorphic base, made by name, copied, cloned and moved. Each kind is
// eBoundingTemplate<T> over a plain shape type T.
//
//     std::unique_ptr<xGeometry::eBoundingObject> area(xGeometry::eBoundingObject::Create("circle2"));
//     auto* circle = static_cast<xGeometry::eBoundingTemplate<xGeometry::eCircle2>*>(area.get());
//     circle->center = Vec2(0, 0), circle->radius = 1;
//     area->Xform(placement);
//     auto [shape, type] = area->Shape();     // the circle's data, type_eCircle2
#include <type_traits>
#include <utility>

#include "base/intrusive_registrator.h"
#include "geometry/box.h"
#include "geometry/compound.h"
#include "geometry/geometry_api.h"
#include "geometry/object_type.h"
#include "geometry/obb2.h"
#include "geometry/polygon2.h"
#include "geometry/rect3.h"
#include "geometry/segment.h"
#include "geometry/sphere.h"
#include "io/sdl_fwd.h"

namespace xGeometry {

class GEOMETRY_API eBoundingObject {
public:
    // The shape's data and its type.
    using eShape = std::pair<void*, const eObjectType*>;
    using eConstShape = std::pair<const void*, const eObjectType*>;

    virtual ~eBoundingObject();
    // A deep copy of the same kind.
    virtual eBoundingObject* Clone() const = 0;
    // Copies the shape into target, which must be of the same kind; another
    // kind is a fatal error and nothing is copied.
    virtual void CopyTo(eBoundingObject* target) const = 0;
    // (null, null) for the base.
    virtual eShape Shape();
    // "eBoundingObject" for the base.
    virtual const char* ClassName() const;
    // Transforms the shape in place.
    virtual void Xform(const Matrix34& m) = 0;
    // Moves the shape; flat kinds use offset.x and offset.y.
    virtual void Xform(const Vec3& offset) = 0;

    eConstShape Shape() const { return const_cast<eBoundingObject*>(this)->Shape(); }

    // The registered name of the type; "<Unregistered>" when no kind has it.
    static const char* Name(const eObjectType& type);
    // A new object of the kind registered under exactly that name (case
    // counts), or null.
    static eBoundingObject* Create(const char* name);
    // Reads a kind name (lower-cased) and builds that kind from the block
    // that follows; an unknown name is a fatal error (null should the
    // handler return).
    static eBoundingObject* Load(xIo::xSdl::eReader& reader);
};

// A kind: the shape's data and the operations for it.
template <class T>
class GEOMETRY_API eBoundingTemplate : public T, public eBoundingObject {
public:
    eBoundingTemplate() = default;
    // A member template, so that instantiating the class for a shape that
    // cannot be copied (a compound) leaves it out on every compiler.
    template <class U = T>
        requires std::is_copy_constructible_v<U>
    explicit eBoundingTemplate(const T& shape) : T(shape)
    {
    }
    ~eBoundingTemplate() override;

    eBoundingObject* Clone() const override;
    void CopyTo(eBoundingObject* target) const override;
    eShape Shape() override;
    const char* ClassName() const override;
    void Xform(const Matrix34& m) override;
    void Xform(const Vec3& offset) override;
    using eBoundingObject::Shape;

    // The kind's type.
    static const eObjectType& Type();
};

// The registry of kinds by name, in registration order.
struct eBoundingRegister : eIntrusiveRegistrator<eBoundingRegister, eBoundingRegister> {
    using eCreate = eBoundingObject* (*)();
    using eLoad = eBoundingObject* (*)(xIo::xSdl::eReader& reader);

    eBoundingRegister(const eObjectType* type, const char* name, eCreate create, eLoad load)
        : type(type), name(name), create(create), load(load)
    {
    }

    const eObjectType* type;
    const char* name;
    eCreate create;
    eLoad load;
};

extern template class GEOMETRY_API eBoundingTemplate<eCircle2>;
extern template class GEOMETRY_API eBoundingTemplate<eBox2>;
extern template class GEOMETRY_API eBoundingTemplate<eCapsule2>;
extern template class GEOMETRY_API eBoundingTemplate<ePolygon2>;
extern template class GEOMETRY_API eBoundingTemplate<eObb2>;
extern template class GEOMETRY_API eBoundingTemplate<eCompound<Vec2>>;
extern template class GEOMETRY_API eBoundingTemplate<eSphere3>;
extern template class GEOMETRY_API eBoundingTemplate<eBox3>;
extern template class GEOMETRY_API eBoundingTemplate<eBox3Special>;
extern template class GEOMETRY_API eBoundingTemplate<eCapsule3>;
extern template class GEOMETRY_API eBoundingTemplate<eLozenge3>;
extern template class GEOMETRY_API eBoundingTemplate<eCompound<Vec3>>;

}  // namespace xGeometry

INTRUSIVE_REGISTRY_DECLARE(GEOMETRY_API, xGeometry::eBoundingRegister, xGeometry::eBoundingRegister);
