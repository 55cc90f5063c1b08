// The separating-axis test of an axis-aligned box and a frustum, after
// Eberly's test of an oriented box against a frustum, here with the box's
// axes the world axes. Axes in the published order: the view direction, the
// four side normals, the box axes, R and U crossed with the box axes, and
// the four edge directions crossed with the box axes.
#include <cmath>

#include "geometry/frustum.h"
#include "geometry/internal/frustum_planes.h"

namespace xGeometry {

namespace {

// The frustum's projection [fmin, fmax] onto an axis, from its value at the
// near plane widened by the far-to-near ratio.
bool Separated(const eFrustum& f, float centre, float radius, float nearMid, float p)
{
    float fmin = nearMid - p;
    if (fmin < 0)
        fmin *= f.ratio;
    float fmax = nearMid + p;
    if (fmax > 0)
        fmax *= f.ratio;
    return centre + radius < fmin || centre - radius > fmax;
}

// A side-face normal: the box lies beyond it when its whole projection is
// past the face or before the far edge's mirror.
bool SideSeparated(float dd, float radius, float mTwo) { return dd + radius < mTwo || dd > radius; }

bool OutsideSomePlane(const eFrustum& f, const eBoxGeneric<Vec3>& b)
{
    const Vec3 c = b.Center();
    const Vec3 e = (b.max - b.min).Scale(0.5f);
    for (int i : xInternal::kFrustumTestOrder) {
        const Vec3& n = f.planes[i].normal;
        const float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
        if (f.planes[i].Distance(c) > r)
            return true;
    }
    return false;
}

}  // namespace

bool Intersecting(const eFrustum& f, const eBoxGeneric<Vec3>& b)
{
    if (f.IsParallel())
        return !OutsideSomePlane(f, b);

    const Vec3 half = (b.max - b.min).Scale(0.5f);
    const float extent[3] = {half.x, half.y, half.z};
    const Vec3 diff = b.Center() - f.eye;
    // Components of R, U, D along the box axes (the world axes).
    const float* A = f.right.V();
    const float* B = f.up.V();
    const float* C = f.direction.V();
    const float D[3] = {xInternal::Dot(diff, f.right), xInternal::Dot(diff, f.up), xInternal::Dot(diff, f.direction)};
    auto spread = [&](const float* v) {
        return extent[0] * std::fabs(v[0]) + extent[1] * std::fabs(v[1]) + extent[2] * std::fabs(v[2]);
    };

    // M = D
    float radius = spread(C);
    if (D[2] + radius < f.dmin || D[2] - radius > f.dmax)
        return false;

    float NA[3], NB[3], NAmRC[3], NApRC[3], NBmUC[3], NBpUC[3];
    for (int i = 0; i < 3; ++i) {
        NA[i] = f.dmin * A[i];
        NB[i] = f.dmin * B[i];
        NAmRC[i] = NA[i] - f.rb * C[i];
        NApRC[i] = NA[i] + f.rb * C[i];
        NBmUC[i] = NB[i] - f.ub * C[i];
        NBpUC[i] = NB[i] + f.ub * C[i];
    }
    const float ND0 = f.dmin * D[0], ND1 = f.dmin * D[1];
    const float RD2 = f.rb * D[2], UD2 = f.ub * D[2];

    // M = ±dmin·R − rb·D, ±dmin·U − ub·D
    if (SideSeparated(ND0 - RD2, spread(NAmRC), f.mTwoRF) || SideSeparated(-(ND0 + RD2), spread(NApRC), f.mTwoRF))
        return false;
    if (SideSeparated(ND1 - UD2, spread(NBmUC), f.mTwoUF) || SideSeparated(-(ND1 + UD2), spread(NBpUC), f.mTwoUF))
        return false;

    // M = the box axes
    for (int i = 0; i < 3; ++i) {
        const float p = f.rb * std::fabs(A[i]) + f.ub * std::fabs(B[i]);
        const float dd = A[i] * D[0] + B[i] * D[1] + C[i] * D[2];
        if (Separated(f, dd, extent[i], f.dmin * C[i], p))
            return false;
    }

    // M = R × axis i, then U × axis i
    for (int i = 0; i < 3; ++i) {
        const float v[3] = {B[i] * C[0] - B[0] * C[i], B[i] * C[1] - B[1] * C[i], B[i] * C[2] - B[2] * C[i]};
        if (Separated(f, C[i] * D[1] - B[i] * D[2], spread(v), -NB[i], f.ub * std::fabs(C[i])))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const float v[3] = {A[i] * C[0] - A[0] * C[i], A[i] * C[1] - A[1] * C[i], A[i] * C[2] - A[2] * C[i]};
        if (Separated(f, -C[i] * D[0] + A[i] * D[2], spread(v), NA[i], f.rb * std::fabs(C[i])))
            return false;
    }

    // M = (dmin·D ± rb·R ± ub·U) × axis i
    float RBpUA[3], RBmUA[3];
    for (int i = 0; i < 3; ++i) {
        RBpUA[i] = f.rb * B[i] + f.ub * A[i];
        RBmUA[i] = f.rb * B[i] - f.ub * A[i];
    }
    struct eEdge {
        const float* nb;  // NB ∓ ub·C
        const float* na;  // NA ∓ rb·C
        const float* rbua;
        float sign;  // of the rb·R term
    };
    const eEdge edges[4] = {{NBmUC, NAmRC, RBmUA, 1}, {NBpUC, NAmRC, RBpUA, 1}, {NBmUC, NApRC, RBpUA, -1},
                            {NBpUC, NApRC, RBmUA, -1}};
    for (const eEdge& e : edges) {
        for (int i = 0; i < 3; ++i) {
            const float p = f.rb * std::fabs(e.nb[i]) + f.ub * std::fabs(e.na[i]);
            const float nearMid = -e.sign * f.dmin * e.rbua[i];
            const float dd = D[0] * e.nb[i] - D[1] * e.na[i] - e.sign * D[2] * e.rbua[i];
            float r = 0;
            for (int j = 0; j < 3; ++j)
                r += extent[j] * std::fabs(A[j] * e.nb[i] - B[j] * e.na[i] - e.sign * C[j] * e.rbua[i]);
            if (Separated(f, dd, r, nearMid, p))
                return false;
        }
    }
    return true;
}

}  // namespace xGeometry
