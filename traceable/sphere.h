/*
 * Answers line tests, point tests and support queries for a ball described by its radius alone;
 * the transform handed to each call places it in the world, so the shape itself holds no position.
 */
#pragma once
// The sphere about the local origin.
//
//     xTraceable::eSphere ball(2);   // volume 8π (π·r³ by the engine's rule)
#include "traceable/object.h"

namespace xTraceable {

class TRACEABLE_API eSphere : public eObject {
public:
    static eIntrusiveRegInfo<eObject, const char*> ir_info;

    // Radius 0, volume 0, the box unset (zero).
    eSphere() = default;
    // Derives the volume and the box from r; for r = 2 the box runs from -2 to 2 on each axis.
    explicit eSphere(float r);

    float Radius() const { return radius; }

    eIntersection Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                               eIntersectionLine& result) const override;
    eIntersection Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const override;
    void GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const override;
    int Type() const override;
    Vec3 Support(const Vec3& v) const override;
    void Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                   const eRGBAColor& colour) const override;
    void Load(xIo::xSdl::eReader& reader) override;
    const eIntrusiveRegInfo<eObject, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // Writing this directly leaves volume and box at their old values; Load assigns a newly
    // constructed sphere to keep them in step.
    float radius = 0;
};

}  // namespace xTraceable
