#pragma once
// The plane geometry of the path networks: obstacle outlines, clipping
// outline edges against each other and against cell squares, and the
// sides of splitting lines.
#include <vector>

#include "geometry/vec2.h"
#include "scene/pp/pp_network.h"
#include "scene/scene_api.h"

namespace xPather::xNetwork {

inline Vec2 operator*(const Vec2& v, float k) { return Vec2(v.x * k, v.y * k); }

}  // namespace xPather::xNetwork

namespace xPather::xNetwork::xInternal {

using xNetwork::operator*;

constexpr float kTolerance = 0.01f;
// The most vertices a circle or capsule outline gets.
constexpr int kMaxRoundVertices = 64;

inline float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
inline float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }

// The outline of the shape enlarged by r, counter-clockwise; empty for a
// kind without outline.
SCENE_API std::vector<Vec2> Outline(const xGeometry::eBoundingObject& shape, float r);

// The parts of edge outside the convex outline of obstacle slot clip
// (owner slot owner); 0, 1 or 2 pieces into out.
SCENE_API int ClipEdge(const eEdge& edge, const std::vector<Vec2>& outline, int clip, eEdge out[2]);

// Clips the segment to the box; false when nothing remains.
bool ClipToBox(Vec2& from, Vec2& to, const Vec2& min, const Vec2& max);

enum eSide { eOnLine, eNonPositive, ePositive, eCut };
// The side of the edge against the line; for eCut the two parts.
eSide Classify(const eBspNode& line, const eEdge& edge, eEdge& nonPositive, eEdge& positive);

inline float Value(const eBspNode& line, const Vec2& p) { return line.a * p.x + line.b * p.y + line.c; }
// The line through the edge, its normal to the edge's right.
eBspNode LineOf(const Vec2& start, const Vec2& direction);

}  // namespace xPather::xNetwork::xInternal
