// The placements of camera-facing trace strips.
#include "render/context/camera.h"
#include "render/internal/vector_math.h"

namespace xRender {

void CalcTraceMatrix(const Vec3& from, const Vec3& to, float width, Matrix34* out)
{
    using xInternal::Cross;
    using xInternal::Normalised;
    out->SetIdentity();
    Vec3 x = to - from;
    const float length = x.Unify();  // 0, and x (0, 0, 1), for a trace of no length
    const Vec3 y = Normalised(Cross(x, cameraPerspective->Parameters().Direction));
    const Vec3 z = Normalised(Cross(x, y));
    x.Scale(length / (width * 0.05f));
    out->AxisX() = x;
    out->AxisY() = y;
    out->AxisZ() = z;
    out->Position() = from;
}

void CalcTraceMatrix(const Vec3& direction, float width, Matrix34* out)
{
    Vec3 to = direction;
    to.Scale(0.05f * width);
    CalcTraceMatrix(Vec3(ZERO_VALUE), to, width, out);
}

}  // namespace xRender
