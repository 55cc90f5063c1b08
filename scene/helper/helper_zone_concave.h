#pragma once
// The concave area of a polygon zone as a bounding object: clone, copy from
// the same kind, its shape (type_eConcave2, "eConcave2") and moves by a
// Vec3; a Matrix34 transform is the geometry error "Xform" between
// "eConcave2" and "Matrix34". The geometry tables hold no test for it: a
// zone tests it itself.
//
//     if (xHelper::ConcaveTouches(area, footprint)) ...
#include "geometry/bounding_object.h"
#include "geometry/box.h"
#include "geometry/concave2.h"
#include "scene/scene_api.h"

namespace xGeometry {

template <>
class SCENE_API eBoundingTemplate<eConcave2> : public eConcave2, public eBoundingObject {
public:
    eBoundingTemplate() = default;
    explicit eBoundingTemplate(const eConcave2& shape) : eConcave2(shape) {}
    ~eBoundingTemplate() override;
    eBoundingObject* Clone() const override;
    void CopyTo(eBoundingObject* target) const override;
    eShape Shape() override;
    const char* ClassName() const override;
    void Xform(const Matrix34& m) override;
    void Xform(const Vec3& offset) override;
    using eBoundingObject::Shape;
    static const eObjectType& Type();
};

}  // namespace xGeometry

namespace xHelper {

// The centre inside the outline, or an edge within the radius of it.
SCENE_API bool ConcaveTouches(const xGeometry::eConcave2& area, const xGeometry::eCircle2& circle);
// A corner of the box inside the outline, or an edge reaching into the box
// (its border included).
SCENE_API bool ConcaveTouches(const xGeometry::eConcave2& area, const xGeometry::eBox2& box);

}  // namespace xHelper
