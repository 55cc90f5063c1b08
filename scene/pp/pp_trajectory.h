#pragma once
// Trajectory segments: lines, circular arcs and cubic curves on the ground
// plane, each running over t from 0 (its start) to 1 (its end). Locomotion
// paths chain them; vehicles ask the current one for position, tangent and
// whether it is driven backwards.
//
//     xPather::xTrajectory::eLine line(Vec2(0, 0), Vec2(4, 0));
//     Vec2 p, tangent;
//     line.GetPosition(0.5f, p);                       // (2, 0)
//     line.moveType = xPather::xTrajectory::eBasic::MT_Backward;
//     line.GetTangent(0.5f, tangent);                  // (-1, 0)
//     xPather::xTrajectory::eArc turn(Vec2(1, 0), Vec2(0, 1), Vec2(0, 0), 1);  // a quarter, counter-clockwise
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xPather::xTrajectory {

class SCENE_API eBasic {
public:
    // How the mover stands along the segment.
    enum : int32_t { MT_Forward = 0, MT_Backward = 1, MT_Left = 2, MT_Right = 3 };

    virtual ~eBasic();
    // A new copy of the same class, every field copied; the caller owns it.
    virtual eBasic* Duplicate() const = 0;
    // The unit direction at t, turned by moveType.
    virtual void GetTangent(float t, Vec2& out) const = 0;
    virtual void GetPosition(float t, Vec2& out) const = 0;
    // The squared distance from p to the segment, the nearest point to
    // nearest; the base answers 1e38 and leaves nearest.
    virtual float SqrDistance(const Vec2& p, Vec2& nearest) const;
    // The parameter that corresponds to p; the base answers 0.
    virtual float Tau(const Vec2& p) const;

    // direction turned by moveType: 1 reversed, 2 a quarter left, 3 a
    // quarter right.
    Vec2 Turned(const Vec2& direction) const;

    int32_t userTag = 0;
    float length = 0;
    int32_t moveType = MT_Forward;

protected:
    eBasic() = default;
    eBasic(const eBasic&) = default;
    eBasic& operator=(const eBasic&) = default;
};

class SCENE_API eLine : public eBasic {
public:
    eLine() = default;
    // Direction (1, 0) and length 0 when the ends are (nearly) equal.
    eLine(const Vec2& start, const Vec2& end);

    eBasic* Duplicate() const override { return new eLine(*this); }
    void GetTangent(float t, Vec2& out) const override;
    // start + delta·t, t not clamped.
    void GetPosition(float t, Vec2& out) const override;
    float SqrDistance(const Vec2& p, Vec2& nearest) const override;
    // |p − start| / length, not clamped; 0 for a line of length 0.
    float Tau(const Vec2& p) const override;

    Vec2 start{0, 0};
    Vec2 delta{0, 0};
    Vec2 direction{0, 0};
};

class SCENE_API eArc : public eBasic {
public:
    eArc() = default;
    // The shorter turn from start to end around centre.
    eArc(const Vec2& start, const Vec2& end, const Vec2& centre, float radius);
    // The turn by sweep (positive counter-clockwise) from start.
    eArc(const Vec2& start, const Vec2& centre, float radius, float sweep);
    // The turn from start to end in the given direction.
    eArc(const Vec2& start, const Vec2& end, const Vec2& centre, float radius, bool counterClockwise);

    eBasic* Duplicate() const override { return new eArc(*this); }
    void GetTangent(float t, Vec2& out) const override;
    void GetPosition(float t, Vec2& out) const override;
    float SqrDistance(const Vec2& p, Vec2& nearest) const override;
    // Clamped to [0, 1].
    float Tau(const Vec2& p) const override;
    // startAngle + sweep·t.
    float Angle(float t) const { return startAngle + sweep * t; }

    float startAngle = 0;
    float sweep = 0;
    float radius = 0;
    Vec2 centre{0, 0};
};

// The cubic curves: tangents by central difference, lengths by 32 chords.
class SCENE_API eCurve : public eBasic {
public:
    void GetTangent(float t, Vec2& out) const override;

protected:
    eCurve() = default;
    // The 32-chord length.
    void Measure();
};

class SCENE_API eBezier : public eCurve {
public:
    eBezier() = default;
    eBezier(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3);

    eBasic* Duplicate() const override { return new eBezier(*this); }
    void GetPosition(float t, Vec2& out) const override;

    // Power form per axis: ((a·t + b)·t + c)·t + d.
    float ax = 0, bx = 0, cx = 0, dx = 0;
    float ay = 0, by = 0, cy = 0, dy = 0;
};

class SCENE_API eHermite : public eCurve {
public:
    eHermite() = default;
    eHermite(const Vec2& p0, const Vec2& p1, const Vec2& m0, const Vec2& m1);
    // Through p0 and p1, the tangents from the neighbours with spacing
    // correction; both biases 0 over even spacing give Catmull-Rom.
    eHermite(const Vec2& previous, const Vec2& p0, const Vec2& p1, const Vec2& next, float bias0, float bias1);

    eBasic* Duplicate() const override { return new eHermite(*this); }
    void GetPosition(float t, Vec2& out) const override;

    Vec2 p0{0, 0}, p1{0, 0}, m0{0, 0}, m1{0, 0};
};

class SCENE_API eBezierPoly : public eCurve {
public:
    eBezierPoly() = default;
    explicit eBezierPoly(std::vector<Vec2> points);

    eBasic* Duplicate() const override { return new eBezierPoly(*this); }
    // The first point for t ≤ 0, the last for t ≥ 1, the Bernstein sum
    // between; (0, 0) without points.
    void GetPosition(float t, Vec2& out) const override;

    std::vector<Vec2> points;
};

}  // namespace xPather::xTrajectory
