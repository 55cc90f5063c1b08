// Fitting the light transform of the shadow map to what the player sees.
#include "render/light/internal/shadow_fit.h"

#include <cmath>

#include "base/set.h"
#include "geometry/edge2.h"
#include "geometry/matrix33.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/shadow.h"

namespace xRender::xInternal {

namespace {

// The screen corners, clockwise from the top right.
const Vec2 kCorners[4] = {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
// The view volume's edges: the near rectangle, the sides, the far rectangle.
const int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                           {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};

// The band's points in the light's space: 0 the near side, 1 the far side.
Vec3 sides[2][12];
int sideCounts[2];

Vec3 Through(const Matrix44& m, const Vec3& p)
{
    Vec3 r;
    r.SetXform(m, p);
    return r;
}

Vec3 AtHeight(const eCamera& camera, const Vec2& screen, float height)
{
    Vec3 p(screen.x, screen.y, 0);
    camera.UnXform(p, height);
    return p;
}

Matrix44 Translation(const Vec3& t) { return Matrix44().SetTranslation(t); }
Matrix44 Scaling(const Vec3& s) { return Matrix44().SetScale(s); }

Vec2 Flat(const Vec3& p) { return Vec2(p.x, p.y); }
float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float Length(const Vec2& v) { return std::sqrt(Dot(v, v)); }

// The unit vector along, or (1, 0) for one too short.
Vec2 Direction(const Vec2& v)
{
    const float l2 = Dot(v, v);
    return l2 <= 1e-5f ? Vec2(1, 0) : Vec2(v.x / std::sqrt(l2), v.y / std::sqrt(l2));
}

// The meeting point of two lines, false for parallel ones.
bool Meet(const Vec2& p, const Vec2& d, const Vec2& q, const Vec2& e, Vec2& at)
{
    float t0 = 0, t1 = 0;
    if (!xGeometry::IntersectingLines(p, d, q, e, t0, t1))
        return false;
    at = Vec2(p.x + d.x * t0, p.y + d.y * t0);
    return true;
}

// The casters' depth range when type 1 has casters; else the given one.
void CastersDepth(const Matrix44& light, float& low, float& high)
{
    if (xShadow::type != 1)
        return;
    const auto range = CastingDepthRange(xShadow::xSingle::castingVolumes, light);
    // Without casting boxes the range is empty: the band's own depth stays.
    if (range.first <= range.second) {
        low = range.first;
        high = range.second;
    }
}

}  // namespace

int ClipEdgeToSlab(const Vec3& a, const Vec3& b, float low, float high, Vec3 out[2])
{
    const bool swapped = a.z < b.z;
    const Vec3& upper = swapped ? b : a;
    const Vec3& lower = swapped ? a : b;
    if (upper.z < low || lower.z > high)
        return 0;
    if (std::fabs(upper.z - lower.z) <= 0.0001f) {
        out[0] = upper;
        return 1;
    }
    const float top = std::fmin(upper.z, high), bottom = std::fmax(lower.z, low);
    const float span = upper.z - lower.z;
    const Vec3 along = lower - upper;
    Vec3 p1 = along, p2 = along;
    p1 *= (upper.z - top) / span;
    p2 *= (upper.z - bottom) / span;
    p1 += upper;
    p2 += upper;
    out[0] = swapped ? p2 : p1;
    out[1] = swapped ? p1 : p2;
    return 2;
}

std::pair<float, float> CastingDepthRange(const std::vector<xGeometry::eBox3>& boxes, const Matrix44& m)
{
    std::pair<float, float> range(1e38f, -1e38f);
    for (const xGeometry::eBox3& box : boxes)
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                              (i & 4) ? box.max.z : box.min.z);
            const float z = Through(m, corner).z;
            range.first = std::fmin(range.first, z);
            range.second = std::fmax(range.second, z);
        }
    return range;
}

void FitOrtho(float bottom, float top)
{
    const eCamera& camera = *cameraPerspective;
    eShadowMap& map = ShadowMap();
    const Matrix44& light = map.camera.XFormMatrix();
    Vec3 low = Through(light, AtHeight(camera, kCorners[0], bottom)), high = low;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p = Through(light, AtHeight(camera, kCorners[i & 3], i < 4 ? bottom : top));
        low.Set(std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z));
        high.Set(std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z));
    }
    CastersDepth(light, low.z, high.z);
    const Vec3 extent(std::fmax(high.x - low.x, 1e-5f), std::fmax(high.y - low.y, 1e-5f),
                      std::fmax(high.z - low.z, 1e-5f));
    const Vec3 k(2 / extent.x, 2 / extent.y, 1 / extent.z);
    map.lightTransform = light;
    map.lightTransform.PostMultiply(Scaling(k));
    map.lightTransform.PostMultiply(Translation(Vec3(-(low.x * k.x + 1), -(low.y * k.y + 1), -(k.z * low.z))));
}

void FitTrapezoid()
{
    static xSet::eSet<bool> moveTopLine("r_tsmMoveTopLine", true);
    static xSet::eSet<bool> scaleTopLine("t_tsmScaleTopLine", true);
    const eCamera& camera = *cameraPerspective;
    eShadowMap& map = ShadowMap();

    // 1. The band between the lowest and the highest height of interest.
    float top = camera.MaxHeight();
    if (xShadow::type >= 2 && map.sceneTop > top)
        top = map.sceneTop;
    const float corner = Through(camera.UnxformMatrix(), Vec3(-1, 1, camera.Parameters().HorizonInView ? 1 : 0)).z;
    top = std::fmin(top, corner);
    const float bottom = std::fmax(camera.MinHeight(), Through(camera.UnxformMatrix(), Vec3(-1, -1, 1)).z);

    // 2. Looking almost straight down or along the ground.
    if (camera.ViewAngle() > 1.5358897f || camera.ViewAngle() < 0.034906585f)
        return FitOrtho(bottom, top);

    // 3. The view volume's edges clipped to the band, seen from the light.
    Matrix44 light = map.camera.XFormMatrix();
    Vec3 c[8];
    for (int i = 0; i < 4; ++i) {
        c[i] = Through(camera.UnxformMatrix(), Vec3(kCorners[i].x, kCorners[i].y, 0));
        c[i + 4] = Through(camera.UnxformMatrix(), Vec3(kCorners[i].x, kCorners[i].y, 1));
    }
    sideCounts[0] = sideCounts[1] = 0;
    float zLow = 1e38f, zHigh = -1e38f;
    for (int e = 0; e < 12; ++e) {
        Vec3 out[2];
        const int n = ClipEdgeToSlab(c[kEdges[e][0]], c[kEdges[e][1]], bottom, top, out);
        for (int k = 0; k < n; ++k) {
            const int side = e < 4 ? 0 : e < 8 ? k : 1;
            const Vec3 p = Through(light, out[k]);
            sides[side][sideCounts[side]++] = p;
            zLow = std::fmin(zLow, p.z);
            zHigh = std::fmax(zHigh, p.z);
        }
    }
    // 4. Nothing of the band on one side.
    if (sideCounts[0] == 0 || sideCounts[1] == 0)
        return FitOrtho(bottom, top);

    // 5. The depth range onto 0..1.
    CastersDepth(light, zLow, zHigh);
    light.PostMultiply(Translation(Vec3(0, 0, -zLow)));
    light.PostMultiply(Scaling(Vec3(1, 1, 1 / (zHigh - zLow))));

    // 6. The ground seen at the screen's corners.
    Vec3 g[4];
    g[1] = AtHeight(camera, kCorners[1], bottom);
    g[2] = AtHeight(camera, kCorners[2], bottom);
    const auto onFarEdge = [&](const Vec3& from, const Vec3& to) {
        if (to.z - from.z <= 1e-5f)
            return from;
        Vec3 p = to - from;
        p *= (bottom - from.z) / (to.z - from.z);
        return p + from;
    };
    if (c[4].z <= bottom && c[7].z <= bottom) {
        g[0] = AtHeight(camera, kCorners[0], bottom);
        g[3] = AtHeight(camera, kCorners[3], bottom);
    } else {
        g[0] = onFarEdge(c[5], c[4]);
        g[3] = onFarEdge(c[6], c[7]);
    }
    Vec2 ground[4];
    for (int i = 0; i < 4; ++i) {
        g[i] = Through(light, g[i]);
        ground[i] = Flat(g[i]);
    }
    // The bottom edge's length in the light's space, depth included.
    const float g12 = (g[2] - g[1]).Norm();

    // 7. The base line beyond every point, the top line before them (or
    // through the bottom edge's middle).
    Vec2 m((ground[1].x + ground[2].x) * 0.5f, (ground[1].y + ground[2].y) * 0.5f);
    const Vec2 v = Direction(Vec2(ground[2].x - ground[1].x, ground[2].y - ground[1].y));
    const Vec2 n(v.y, -v.x);
    float sLow = 1e38f, sHigh = -1e38f;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < sideCounts[side]; ++i) {
            const float s = Dot(Vec2(sides[side][i].x - m.x, sides[side][i].y - m.y), n);
            sLow = std::fmin(sLow, s);
            sHigh = std::fmax(sHigh, s);
        }
    const Vec2 base(m.x + n.x * sHigh, m.y + n.y * sHigh);
    if (moveTopLine)
        m = Vec2(m.x + n.x * sLow, m.y + n.y * sLow);

    // 8. The side lines through the outermost points.
    const Vec2 d1 = Direction(Vec2(ground[1].x - ground[0].x, ground[1].y - ground[0].y));
    const Vec2 d2 = Direction(Vec2(ground[3].x - ground[2].x, ground[3].y - ground[2].y));
    Vec2 right, left;
    float rightMost = -1e38f, leftMost = -1e38f;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < sideCounts[side]; ++i) {
            const Vec2 p = Flat(sides[side][i]);
            const float r = Dot(Vec2(p.x - ground[0].x, p.y - ground[0].y), Vec2(-d1.y, d1.x));
            const float l = Dot(Vec2(p.x - ground[2].x, p.y - ground[2].y), Vec2(-d2.y, d2.x));
            if (r > rightMost) {
                rightMost = r;
                right = p;
            }
            if (l > leftMost) {
                leftMost = l;
                left = p;
            }
        }

    // 9. The trapezoid's corners.
    Vec2 br, tr, tl, bl;
    if (!Meet(right, d1, base, v, br) || !Meet(right, d1, m, v, tr) || !Meet(left, d2, m, v, tl) ||
        !Meet(left, d2, base, v, bl))
        return FitOrtho(bottom, top);

    // 10. A top edge shorter than the visible ground's bottom edge widened.
    if (scaleTopLine) {
        const float limit = std::fmin(g12, Length(Vec2(br.x - bl.x, br.y - bl.y)) - 1e-5f);
        const Vec2 edge(tr.x - tl.x, tr.y - tl.y);
        const float length = Length(edge);
        if (length < limit) {
            const Vec2 middle((tr.x + tl.x) * 0.5f, (tr.y + tl.y) * 0.5f);
            const Vec2 e = length < 1e-5f ? Vec2(-1, 0) : Vec2(edge.x / length, edge.y / length);
            tr = Vec2(middle.x + e.x * limit * 0.5f, middle.y + e.y * limit * 0.5f);
            tl = Vec2(middle.x - e.x * limit * 0.5f, middle.y - e.y * limit * 0.5f);
        }
    }

    // 11. The warp: the top edge along x, the apex at the origin, the base's
    // middle on the y axis, then the perspective that opens the trapezoid
    // into a square.
    Matrix44 w(xMath::xMatrix::ID);
    w.Translate(Vec3(-(tl.x + tr.x) * 0.5f, -(tl.y + tr.y) * 0.5f, 0));
    w.RotateZ(-std::atan2(tr.y - tl.y, tr.x - tl.x));
    Vec2 apex;
    if (!Meet(br, Vec2(tr.x - br.x, tr.y - br.y), bl, Vec2(tl.x - bl.x, tl.y - bl.y), apex))
        return FitOrtho(bottom, top);
    w.Translate(-Through(w, Vec3(apex.x, apex.y, 0)));
    const Vec3 baseMiddle = Through(w, Vec3((br.x + bl.x) * 0.5f, (br.y + bl.y) * 0.5f, 0));
    Matrix33 shear(xMath::xMatrix::ID);
    shear.e[3] = -baseMiddle.x / baseMiddle.y;
    w.PostMultiply(shear);
    const Vec3 p = Through(w, Vec3(tl.x, tl.y, 0));
    w.Scale(Vec2(-1 / p.x, 1 / p.y));
    Matrix44 perspective(xMath::xMatrix::ID);
    perspective.e[7] = 1;
    perspective.e[13] = 1;
    perspective.e[15] = 0;
    w.PostMultiply(perspective);
    float yLow = 1e38f, yHigh = -1e38f;
    for (const Vec2& q : {br, tr, tl, bl}) {
        const float y = Through(w, Vec3(q.x, q.y, 0)).y;
        yLow = std::fmin(yLow, y);
        yHigh = std::fmax(yHigh, y);
    }
    w.PostMultiply(Translation(Vec3(0, -(yLow + yHigh) * 0.5f, 0)));
    w.Scale(Vec3(1, -2 / (yHigh - yLow), 1));

    // 12.
    map.lightTransform.SetMultiply(light, w);
}

}  // namespace xRender::xInternal
