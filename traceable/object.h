#pragma once
// Traceable shapes: convex volumes made by name, placed by an eTransform,
// tested against points, rays and each other, filled with random points and
// drawn for debugging. Every shape lives in its own local frame.
//
//     eObject* shape = xTraceable::Create("box");   // null for an unknown name
//     shape->Load(reader);                          // the box's three sizes
//     xTraceable::eIntersectionPoint hit;
//     if (shape->Intersecting(xTraceable::eTransform(placement), point, hit) == xTraceable::INTERSECTION_INSIDE) ...
#include <vector>

#include "base/color.h"
#include "base/extensible_enum.h"
#include "base/intrusive_registrator.h"
#include "loombase/resource.h"
#include "traceable/records.h"
#include "traceable/transform.h"
#include "io/sdl_fwd.h"

namespace xGeometry::xRasterizing {
class eRasterizer;
}

namespace xTraceable {
class eObject;
}
INTRUSIVE_REGISTRY_DECLARE(TRACEABLE_API, eIntrusiveRegInfo<xTraceable::eObject, const char*>, xTraceable::eObject);
EXTENSIBLE_ENUM_DECLARE(TRACEABLE_API, xTraceable::eObject, 0);

namespace xTraceable {

class TRACEABLE_API eObject : public eReferenced, public eIR_Item<eObject, const char*> {
public:
    eObject() = default;
    eObject(const eObject&) = default;
    eObject& operator=(const eObject&) = default;
    ~eObject() override;

    // The line test of the ray start + t·direction, t ≥ 0 (world).
    virtual eIntersection Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                                       eIntersectionLine& result) const = 0;
    // The point test (world).
    virtual eIntersection Intersecting(const eTransform& at, const Vec3& point,
                                       eIntersectionPoint& result) const = 0;
    // Appends the world points of the shape's outline.
    virtual void GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const = 0;
    // The class's TYPE_ value.
    virtual int Type() const = 0;
    // The local point of the shape furthest along the local direction v.
    virtual Vec3 Support(const Vec3& v) const = 0;
    // Draws the placed shape as lines.
    virtual void Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                           const eRGBAColor& colour) const = 0;
    // Reads the shape's parameters after its name in a block.
    virtual void Load(xIo::xSdl::eReader& reader) = 0;

    // A fresh point drawn uniformly from the interior (local); the box
    // centre for a shape without interior.
    Vec3 RandomInsidePoint() const;
    // Tops the random points up to 16; a shape without interior stops
    // with what it found.
    void CalculateRandomPoints();

    const std::vector<Vec3>& RandomPoints() const { return randomPoints; }

    // Up to 16 random local points inside the shape.
    std::vector<Vec3> randomPoints;
    // Mass is density × volume.
    float volume = 0;
    // The local bounding box.
    Vec3 bboxMin = Vec3(ZERO_VALUE), bboxMax = Vec3(ZERO_VALUE);
};

// A new default shape of the class registered under the exact name, owned by
// the caller; null for an unknown name.
TRACEABLE_API eObject* Create(const char* name);

// The class numbers: 0 to 3 in this order.
TRACEABLE_API extern const eEnum<eObject, 0> TYPE_CYLINDER;
TRACEABLE_API extern const eEnum<eObject, 0> TYPE_BOX;
TRACEABLE_API extern const eEnum<eObject, 0> TYPE_POLYHEDRON;
TRACEABLE_API extern const eEnum<eObject, 0> TYPE_SPHERE;

}  // namespace xTraceable
