// The slicer's result as real vertices: every piece takes its attributes
// from the source face it was cut from.
#include <algorithm>
#include <cmath>

#include "render/draw/triangle_interpolator.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_slicer.h"

namespace xRender::xMesh {

namespace {

// Below this |normal z| a source face is seen edge-on from above.
constexpr float kVertical = 0.001f;
constexpr int kMostSets = 3;

// One attribute over the three source corners.
template <class Get>
float Over(const eTriangleInterpolator& at, const eVertexAccessor (&s)[3], Get get)
{
    // The corner values go in the order the interpolator was given the corners, and are weighed at
    // the point last passed to SetPoint.
    return at.Interpolate(Vec3(get(s[0]), get(s[1]), get(s[2])));
}

}  // namespace

// Indices are copied first, then vertices are filled face by face. A vertex shared by several
// faces is written once for each, so the attributes from the last face in the list remain.
void eSlicer::GetMesh(const eMeshData& data, const eVertices& source, const uint16_t* indices) const
{
    uint16_t* out = data.indices;
    for (const eFace& face : faces_)
        for (const uint16_t i : face.index)
            *out++ = i;
    const bool normal = data.format & VF_NORMAL;
    const bool color = data.format & VF_COLOR1;
    const bool sourceColor = source.VertexFormat() & VF_COLOR1;
    const int sets = std::min<int>(VF_TEXCOORDS.Get(data.format), kMostSets);
    for (const eFace& face : faces_) {
        // Three source indices make a face: id 5 reads indices 15, 16 and 17.
        const size_t first = static_cast<size_t>(face.id) * 3;
        const eVertexAccessor s[3] = {source[indices[first]], source[indices[first + 1]], source[indices[first + 2]]};
        eTriangleInterpolator at(s[0].Position(), s[1].Position(), s[2].Position());
        // Seen from above, a vertical face collapses to a line, so a horizontal point gives no
        // usable weights across it.
        const bool interpolate = at.invertible && std::fabs(at.plane.normal.z) >= kVertical;
        for (const uint16_t v : face.index) {
            const eVertexAccessor to = data.vertices[v];
            if (!interpolate) {
                to.Position() = s[0].Position();
                if (normal)
                    to.Normal() = s[0].Normal();
                if (color)
                    to.Color() = xColors::WHITE;
                for (int k = 0; k < sets; ++k)
                    to.UV(k) = s[0].UV(k);
                continue;
            }
            // The stored vertex has only its horizontal place. This call must come before the
            // position and each Over below, which all depend on the point it sets.
            at.SetPoint(vertices_[v]);
            to.Position() = Vec3(at.point[0], at.point[1], at.point[2]);
            if (normal) {
                Vec3 n(Over(at, s, [](const eVertexAccessor& c) { return c.Normal().x; }),
                       Over(at, s, [](const eVertexAccessor& c) { return c.Normal().y; }),
                       Over(at, s, [](const eVertexAccessor& c) { return c.Normal().z; }));
                const float length2 = n.Norm2();
                // Blending unit normals shortens them: halfway between (1,0,0) and (0,1,0) lies
                // (0.5,0.5,0), squared length 0.5, which is scaled by about 1.414. Opposite
                // normals can cancel to nearly nothing, and the fixed vector then avoids a
                // division by zero.
                to.Normal() = length2 > 1e-10f ? n.Scale(1 / std::sqrt(length2)) : Vec3::K;
            }
            if (color && sourceColor) {
                eRGBAColor& c = to.Color();
                // Truncated; rounding may step just past the channel's range.
                auto channel = [&](uint8_t eRGBAColor::*part) {
                    const float value = Over(at, s, [part](const eVertexAccessor& x) { return float(x.Color().*part); });
                    // Clamping comes before the cast because converting a float outside the byte's
                    // range is undefined; 254.9 becomes 254 and 255.1 becomes 255.
                    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
                };
                c = {channel(&eRGBAColor::r), channel(&eRGBAColor::g), channel(&eRGBAColor::b),
                     channel(&eRGBAColor::a)};
            } else if (color) {
                // A source without the colour element has no valid offset for it, so its colour
                // must not be read.
                to.Color() = xColors::WHITE;
            }
            for (int k = 0; k < sets; ++k)
                to.UV(k) = Vec2(Over(at, s, [k](const eVertexAccessor& c) { return c.UV(k).x; }),
                                Over(at, s, [k](const eVertexAccessor& c) { return c.UV(k).y; }));
        }
    }
}

}  // namespace xRender::xMesh
