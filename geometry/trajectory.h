#pragma once
// The launch of a projectile of a given speed from one point to another
// under constant gravity along Z (a downward pull is negative when Z points
// up): up to two solutions, the flatter and faster path first.
//
//     xGeometry::eParabolicTrajectory shot;
//     if (shot.Eval(30, gun, target, -9.81f) > 0)
//         fire(shot.solutions[0].direction);
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

namespace xGeometry {

class GEOMETRY_API eParabolicTrajectory {
public:
    struct eSolution {
        double time;    // from launch to arrival
        Vec3 direction; // unit launch direction
    };

    // Fills the solutions and answers how many there are (0, 1 or 2). No
    // gravity or no speed answers 0.
    int Eval(float speed, const Vec3& from, const Vec3& to, float gravity);

    eSolution solutions[2] = {};
};

}  // namespace xGeometry
