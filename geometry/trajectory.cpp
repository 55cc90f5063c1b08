// The flight time from the quadratic in t², then the launch direction.
#include "geometry/trajectory.h"

#include <cmath>
#include <initializer_list>

#include "base/fpu.h"

namespace xGeometry {

namespace {

// Double precision for the solve, the caller's precision afterwards.
class eDoublePrecision {
public:
    eDoublePrecision() : saved_(xFpu::GetStatus()) { xFpu::SetState(xFpu::PC_53, xFpu::MCW_PC); }
    ~eDoublePrecision() { xFpu::SetState(saved_, xFpu::MCW_PC); }
    eDoublePrecision(const eDoublePrecision&) = delete;
    eDoublePrecision& operator=(const eDoublePrecision&) = delete;

private:
    unsigned long saved_;
};

}  // namespace

int eParabolicTrajectory::Eval(float speed, const Vec3& from, const Vec3& to, float gravity)
{
    // Without gravity the quadratic degenerates, without speed the direction
    // divides by zero: neither has a parabola to offer.
    if (gravity == 0 || speed == 0)
        return 0;
    eDoublePrecision precision;
    const Vec3 d = to - from;
    const double g = gravity;
    const double s = speed;
    const double a = g * g / 4;
    const double b = -double(d.z) * g - s * s;
    const double c = double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return 0;
    const double root = std::sqrt(disc);
    int count = 0;
    for (double T : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (!(T > 0))
            continue;
        const double t = std::sqrt(T);
        eSolution& out = solutions[count++];
        out.time = t;
        out.direction = Vec3(float(d.x / (s * t)), float(d.y / (s * t)), float((d.z - g * T / 2) / (s * t)));
    }
    return count;
}

}  // namespace xGeometry
