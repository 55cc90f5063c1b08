// Distances from rectangles to segments and to other rectangles.
//
// The closest points of two convex pieces lie either on an edge pair or
// between a corner (a segment end) and the inside of a face, unless the
// pieces cross. Each candidate is measured and the nearest kept, so the
// answer is the true distance in every arrangement, parallel ones included.
#include "geometry/internal/dot.h"
#include "geometry/internal/guard.h"
#include "geometry/primitives.h"

namespace xGeometry {

using namespace xInternal;

namespace {

// The rectangle's coordinates of p: along X, along Y and above the face.
Vec3 Local(const eRect3& r, const Vec3& p)
{
    const Vec3 d = p - r.frame.Position();
    return Vec3(Dot(d, r.frame.AxisX()), Dot(d, r.frame.AxisY()), Dot(d, r.frame.AxisZ()));
}

bool OverFace(const eRect3& r, const Vec3& local)
{
    return local.x >= 0 && local.x <= r.length && local.y >= 0 && local.y <= r.width;
}

// The four edges in the order X = 0, X = length, Y = width, Y = 0.
void Edges(const eRect3& r, eSegmentGeneric<Vec3>* out)
{
    const Matrix34& f = r.frame;
    const Vec3 o = f.Position();
    const Vec3 x = Vec3(o).DisplaceU(f.AxisX(), r.length), y = Vec3(o).DisplaceU(f.AxisY(), r.width);
    const Vec3 xy = Vec3(x).DisplaceU(f.AxisY(), r.width);
    out[0].Set(o, y);
    out[1].Set(x, xy);
    out[2].Set(y, xy);
    out[3].Set(o, x);
}

// Fills the record for P on the rectangle (by its coordinates) and Q on the
// segment at parameter u.
void Fill(eSSVDistance& rec, const eRect3& r, const Vec3& P, const Vec3& Q, float u, const Vec3& vector, float sq)
{
    const Vec3 local = Local(r, P);
    rec.paramsP[0] = Clamp(local.x, 0, r.length);
    rec.paramsP[1] = Clamp(local.y, 0, r.width);
    rec.P = P;
    rec.paramsQ[0] = u;
    rec.Q = Q;
    rec.vector = vector;
    rec.sqrDistance = sq;
}

}  // namespace

float SqrDistance(const eRect3& r, const eSegmentGeneric<Vec3>& s, eSSVDistance* record)
{
    eSSVDistance best;
    const Vec3 a = Local(r, s.origin), b = Local(r, s.destination);
    // The face normal towards the segment.
    const Vec3 normal = a.z + b.z > 0 ? r.frame.AxisZ() : -r.frame.AxisZ();
    const float dirZ = Dot(s.direction, r.frame.AxisZ());
    if (a.z * b.z < 0 && UsableDivisor(dirZ)) {
        const float u = -a.z / dirZ;
        const Vec3 crossing = Vec3(s.origin).DisplaceU(s.direction, u);
        if (OverFace(r, Local(r, crossing))) {
            if (record)
                Fill(*record, r, crossing, crossing, u, normal, 0);
            return 0;
        }
    }
    best.sqrDistance = -1;
    eSegmentGeneric<Vec3> edges[4];
    Edges(r, edges);
    for (const eSegmentGeneric<Vec3>& edge : edges) {
        eSSVDistance rec;
        const float sq = SqrDistance(edge, s, &rec);
        if (best.sqrDistance < 0 || sq < best.sqrDistance)
            Fill(best, r, rec.P, rec.Q, rec.paramsQ[0], rec.vector, sq);
    }
    // An end over the face: straight down to it (the second end on a tie).
    // An edge that is as near keeps its place.
    const Vec3 ends[2] = {a, b};
    bool face = false;
    for (int i = 0; i < 2; ++i) {
        const Vec3& e = ends[i];
        const float sq = e.z * e.z;
        if (OverFace(r, e) && (sq < best.sqrDistance || (face && sq == best.sqrDistance))) {
            face = true;
            const Vec3& Q = i == 0 ? s.origin : s.destination;
            const Vec3 P = Vec3(Q).DisplaceU(r.frame.AxisZ(), -e.z);
            Fill(best, r, P, Q, i == 0 ? 0 : s.length, normal, sq);
        }
    }
    if (record)
        *record = best;
    return best.sqrDistance;
}

float SqrDistance(const eRect3& a, const eRect3& b, eSSVDistance* record)
{
    // Each edge of one rectangle against the other rectangle; crossing
    // rectangles meet on an edge of one of them, and a rectangle inside
    // another has its edges on it.
    eSSVDistance best;
    best.sqrDistance = -1;
    eSegmentGeneric<Vec3> edges[4];
    Edges(b, edges);
    for (const eSegmentGeneric<Vec3>& edge : edges) {
        eSSVDistance rec;
        const float sq = SqrDistance(a, edge, &rec);
        if (best.sqrDistance < 0 || sq < best.sqrDistance) {
            best = rec;
            const Vec3 local = Local(b, rec.Q);
            best.paramsQ[0] = Clamp(local.x, 0, b.length);
            best.paramsQ[1] = Clamp(local.y, 0, b.width);
        }
    }
    Edges(a, edges);
    for (const eSegmentGeneric<Vec3>& edge : edges) {
        eSSVDistance rec;
        const float sq = SqrDistance(b, edge, &rec);
        if (sq < best.sqrDistance) {
            // Measured from b: swap the roles so that P stays on a.
            const Vec3 local = Local(a, rec.Q);
            best.paramsP[0] = Clamp(local.x, 0, a.length);
            best.paramsP[1] = Clamp(local.y, 0, a.width);
            best.P = rec.Q;
            best.paramsQ[0] = rec.paramsP[0];
            best.paramsQ[1] = rec.paramsP[1];
            best.Q = rec.P;
            best.vector = -rec.vector;
            best.sqrDistance = sq;
        }
    }
    if (record)
        *record = best;
    return best.sqrDistance;
}

}  // namespace xGeometry
