#pragma once
// The curve builder: a turning circle (a rotor) at every waypoint, joined
// by tangent lines; rotors that do not fit shrink until they do or stop
// turning. The locomotion path takes the result through ePath::Create.
//
//     xPather::xTrajectory::eCurveBuilder curves(points, 2, 8);
//     curves.DirectionAtStart(heading);
//     curves.BuildRotors();
//     curves.CleanRotors();
//     curves.CheckPassability(handle);
//     drive.Create(curves);
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xPather {

class eHandle;

namespace xTrajectory {

class SCENE_API eCurveBuilder {
public:
    // One turning circle at one waypoint.
    struct SCENE_API eRotor {
        // Radius minRadius + step × radiusStep for steps 0 to 5, 0 for −1;
        // the centre follows on the normal.
        void SetStep(int32_t value);
        bool HasRadius() const { return radius > 0; }
        // Lowers the step while x lies in the circle or nearer the waypoint
        // than the radius.
        void Shrink(const Vec2& x);
        // Has a radius and its entry, exit and arc do not make a turn at
        // its waypoint.
        bool Unfit() const;

        Vec2 centre{0, 0};
        float radius = 0;
        Vec2 waypoint{0, 0};
        Vec2 normal{0, 0};
        bool counterClockwise = false;
        bool entrySet = false;
        bool exitSet = false;
        Vec2 entry{0, 0};
        Vec2 exit{0, 0};
        int32_t step = -1;
        float radiusStep = 0;
        float minRadius = 0;
    };
    using eRotors = std::vector<eRotor>;

    eCurveBuilder(const std::vector<Vec2>& points, float minRadius, float maxRadius);
    eCurveBuilder(const eCurveBuilder&) = default;

    void DirectionAtStart(const Vec2& direction);
    void DirectionAtEnd(const Vec2& direction);
    // Appends a rotor for every waypoint; fewer than two waypoints give
    // none.
    void BuildRotors();
    // Lowers the rotors that do not fit, with their neighbours, until all
    // fit.
    void CleanRotors();
    // The entry and exit points of every rotor, from the tangents between
    // consecutive circles.
    void BuildTangents();
    // Rotors whose arc or following line is blocked for the handle stop
    // turning; then the rotors are cleaned.
    void CheckPassability(const eHandle& handle);

    const std::vector<Vec2>& Points() const { return points; }
    const eRotors& Rotors() const { return rotors; }

    const std::vector<Vec2>& points;
    eRotors rotors;
    float minRadius;
    float maxRadius;
    float radiusStep;
    bool hasStartDirection = false;
    Vec2 startDirection{1, 0};
    bool hasEndDirection = false;
    Vec2 endDirection{1, 0};

private:
    eRotor Rotor(const Vec2& w) const;
};

}  // namespace xTrajectory
}  // namespace xPather
