#pragma once
// The cylinder along local Z about the origin, caps at ±halfHeight.
//
//     xTraceable::eCylinder post(1, 2);   // halfHeight 1, volume 2π
#include "traceable/object.h"

namespace xTraceable {

class TRACEABLE_API eCylinder : public eObject {
public:
    static eIntrusiveRegInfo<eObject, const char*> ir_info;

    // Radius 0, volume 0, the box unset (zero).
    eCylinder() = default;
    eCylinder(float radius, float height);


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

    float halfHeight = 0;
    float radius = 0;
};

}  // namespace xTraceable
