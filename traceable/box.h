#pragma once
// The box centred on the local origin, faces across the local axes.
//
//     xTraceable::eBox crate(Vec3(2, 4, 6));   // ext (1, 2, 3), volume 48
#include "traceable/object.h"

namespace xTraceable {

class TRACEABLE_API eBox : public eObject {
public:
    static eIntrusiveRegInfo<eObject, const char*> ir_info;

    // Half sizes 0, volume 0, the box unset (zero).
    eBox() = default;
    // Full sizes along local X, Y, Z.
    explicit eBox(const Vec3& size);

    // The half sizes.
    const Vec3& Ext() const { return ext; }
    // Moves a world point that lies on a face along it, towards world up, to
    // the face's edge.
    Vec3 GetUpperPoint(const eTransform& at, const Vec3& q) const;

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

    Vec3 ext = Vec3(ZERO_VALUE);
};

}  // namespace xTraceable
