// The candidate drives between two points: straight, or first around one
// of the two turning circles beside the start.
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_tangents.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather::xLocomotion {
namespace {

// A turning circle beside the start, where driving forward on it leaves for
// end and where it meets it coming in.
struct eCircle {
    Vec2 centre;
    bool counterClockwise;
    Vec2 exit;
    Vec2 entry;
};

eCircle Circle(const Vec2& start, const Vec2& end, const Vec2& centre, float radius, bool counterClockwise)
{
    eCircle circle{centre, counterClockwise, start, start};
    const Vec2 towards = end - centre;
    Vec2 first, second;
    if (!xInternal::Tangents(towards, radius, first, second))
        return circle;
    const Vec2 travel = counterClockwise ? Vec2(-first.y, first.x) : Vec2(first.y, -first.x);
    const Vec2 a = centre + xInternal::Scaled(first, radius), b = centre + xInternal::Scaled(second, radius);
    const bool leaves = xInternal::Dot(travel, towards) > 0;
    circle.exit = leaves ? a : b;
    circle.entry = leaves ? b : a;
    return circle;
}

void SetBackward(ePath& path, bool backward)
{
    if (backward)
        path.Tasks().back().trajectory->moveType = xTrajectory::eBasic::MT_Backward;
}

// One candidate: an arc from start to to (none without a circle), then the
// line to end.
void Candidate(ePaths& paths, const Vec2& start, const Vec2& end, float radius, const eCircle* circle, bool against,
               bool arcBackward, const Vec2& to, bool lineBackward)
{
    ePath& path = paths.emplace_back();
    Vec2 cursor = start;
    if (circle) {
        const bool counterClockwise = against ? !circle->counterClockwise : circle->counterClockwise;
        if (path.InsertArc(0, start, to, circle->centre, radius, counterClockwise)) {
            SetBackward(path, arcBackward);
            cursor = to;
        }
    }
    if (!xInternal::Coincide(cursor, end)) {
        path.EnforceLine(0, cursor, end);
        SetBackward(path, lineBackward);
    }
    if (path.Empty()) {
        path.EnforceLine(0, cursor, end);
        SetBackward(path, lineBackward);
    }
}

}  // namespace

void BuildTwoPointPaths(const Vec2& start, const Vec2& end, const Vec2& direction, float radius, ePaths& paths)
{
    const Vec2 right = start + xInternal::Scaled(Vec2(direction.y, -direction.x), radius);
    const Vec2 left = start + xInternal::Scaled(Vec2(-direction.y, direction.x), radius);
    const eCircle b = Circle(start, end, left, radius, true);
    const eCircle a = Circle(start, end, right, radius, false);
    Candidate(paths, start, end, radius, nullptr, false, false, start, false);
    Candidate(paths, start, end, radius, nullptr, false, false, start, true);
    for (const eCircle* circle : {&a, &b}) {
        Candidate(paths, start, end, radius, circle, false, false, circle->exit, false);
        Candidate(paths, start, end, radius, circle, false, false, circle->entry, true);
        Candidate(paths, start, end, radius, circle, true, true, circle->exit, false);
        Candidate(paths, start, end, radius, circle, true, true, circle->entry, true);
    }
}

}  // namespace xPather::xLocomotion
