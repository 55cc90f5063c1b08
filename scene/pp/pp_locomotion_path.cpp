// The locomotion path: its pieces, stops and corners.
#include <cmath>

#include "scene/pp/internal/pp_math.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_trajectory.h"

namespace xPather::xLocomotion {
namespace {

// Pieces meeting at a sharper angle than this (radians) make a corner.
const float kCorner = std::cos(0.005f);

bool Backward(const eTask& task) { return task.trajectory->moveType == xTrajectory::eBasic::MT_Backward; }

}  // namespace

// A copy gets its own trajectory through Duplicate, so changing moveType on one task leaves the
// other alone. A task without a trajectory copies to one without.
eTask::eTask(const eTask& other)
    : trajectory(other.trajectory ? other.trajectory->Duplicate() : nullptr),
      stopDistance(other.stopDistance),
      waypoint(other.waypoint),
      stopAtEnd(other.stopAtEnd),
      cornerAtStart(other.cornerAtStart)
{
}

eTask& eTask::operator=(const eTask& other)
{
    // The temporary makes the deep copy; the inner assignment must resolve to the move assignment,
    // because this operator would otherwise call itself again.
    if (this != &other)
        *this = eTask(other);
    return *this;
}

eTask::~eTask() = default;

void ePath::Insert(int32_t waypoint, std::unique_ptr<xTrajectory::eBasic> segment)
{
    // Room for a usual path at once, kept by clear() for the next one.
    if (tasks_.capacity() == 0)
        tasks_.reserve(kRoom);
    eTask& task = tasks_.emplace_back();
    task.waypoint = uint8_t(waypoint);
    task.trajectory = std::move(segment);
}

bool ePath::InsertLine(int32_t waypoint, const Vec2& from, const Vec2& to)
{
    if (xInternal::Coincide(from, to))
        return false;
    EnforceLine(waypoint, from, to);
    return true;
}

// Skips the coincidence test of InsertLine, so a path that would otherwise stay empty can still
// get one piece, even of no length.
void ePath::EnforceLine(int32_t waypoint, const Vec2& from, const Vec2& to)
{
    Insert(waypoint, std::make_unique<xTrajectory::eLine>(from, to));
}

bool ePath::InsertArc(int32_t waypoint, const Vec2& from, const Vec2& to, const Vec2& centre, float radius,
                      bool counterClockwise)
{
    // Coinciding ends add nothing, so an arc here never stands for a full circle; false tells the
    // caller that its position has not moved.
    if (xInternal::Coincide(from, to))
        return false;
    Insert(waypoint, std::make_unique<xTrajectory::eArc>(from, to, centre, radius, counterClockwise));
    return true;
}

void ePath::Build()
{
    if (tasks_.empty())
        return;
    for (eTask& task : tasks_)
        task.stopAtEnd = task.cornerAtStart = false;
    tasks_.front().cornerAtStart = true;
    for (size_t i = 0; i + 1 < tasks_.size(); ++i) {
        eTask& a = tasks_[i];
        eTask& b = tasks_[i + 1];
        // A change of driving direction forces a stop but does not by itself mark a corner.
        if (Backward(a) != Backward(b))
            a.stopAtEnd = true;
        Vec2 out, in;
        a.trajectory->GetTangent(1, out);
        b.trajectory->GetTangent(0, in);
        // The dot product is compared with a cosine, so a smaller value means a sharper angle;
        // this relies on tangents of unit length.
        if (xInternal::Dot(out, in) < kCorner) {
            a.stopAtEnd = true;
            b.cornerAtStart = true;
        }
    }
    tasks_.back().stopAtEnd = true;
    // Backwards: each stop distance is the travelled length at the end of
    // the next stopping piece.
    std::vector<float> ends(tasks_.size());
    float along = 0;
    for (size_t i = 0; i < tasks_.size(); ++i)
        ends[i] = along += Length(i);
    float stop = ends.back();
    // With lengths 3, 4 and 5 and a stop after the second piece, ends is 3, 7, 12 and the stop
    // distances become 7, 7, 12.
    for (size_t i = tasks_.size(); i-- > 0;) {
        if (tasks_[i].stopAtEnd)
            stop = ends[i];
        tasks_[i].stopDistance = stop;
    }
}

// Flips the pieces in place and keeps their order and the results of Build. Neighbours that
// differed in direction still differ afterwards.
void ePath::Reverse()
{
    for (eTask& task : tasks_)
        task.trajectory->moveType = Backward(task) ? xTrajectory::eBasic::MT_Forward : xTrajectory::eBasic::MT_Backward;
}

float ePath::Length(size_t index) const { return tasks_[index].trajectory->length; }

}  // namespace xPather::xLocomotion
