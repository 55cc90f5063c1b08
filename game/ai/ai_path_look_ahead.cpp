// The look-ahead tables and the check at a locomotion place.
#include "game/ai/ai_path_look_ahead.h"

#include <algorithm>

#include "game/ai/ai_placement.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"

namespace Game::AI {
namespace {

constexpr float kFloor = 1.1920929e-7f;
// Room for the common paths; longer ones grow the tables.
constexpr size_t kReserved = 300;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The first from is 0, the last to is 1.
void Close(PathLookAhead::Ranges& ranges)
{
    if (ranges.empty())
        return;
    ranges.front().first = 0.0f;
    ranges.back().second = 1.0f;
}

}  // namespace

void PathLookAhead::Reset()
{
    waypoints_.clear();
    locomotion_.clear();
    blocked_ = false;
}

void PathLookAhead::Build(const xPather::ePath& waypoints, const xPather::xLocomotion::ePath& locomotion)
{
    Reset();
    // The room comes with the first path, not with the handle.
    if (waypoints_.capacity() < kReserved)
        waypoints_.reserve(kReserved);
    if (locomotion_.capacity() < kReserved)
        locomotion_.reserve(kReserved);
    const auto& points = waypoints.Points();
    if (points.size() >= 2) {
        const float whole = std::max(waypoints.Length(), kFloor);
        // Points run from the destination back: segment k of the walk joins
        // points[n - 1 - k] to points[n - 2 - k].
        const size_t segments = points.size() - 1;
        waypoints_.resize(segments);
        float remaining = whole;
        for (size_t j = 0; j < segments; ++j) {
            const float d = (points[j].position - points[j + 1].position).Norm();
            waypoints_[segments - 1 - j] = {Clamp01((remaining - d) / whole), Clamp01(remaining / whole)};
            remaining -= d;
        }
        Close(waypoints_);
    }
    float total = 0.0f;
    for (size_t i = 0; i < locomotion.Size(); ++i)
        total += locomotion.Length(i);
    total = std::max(total, kFloor);
    float before = 0.0f;
    for (size_t i = 0; i < locomotion.Size(); ++i) {
        const float length = locomotion.Length(i);
        locomotion_.emplace_back(Clamp01(before / total), Clamp01((before + length) / total));
        before += length;
    }
    Close(locomotion_);
}

Vec2 PathLookAhead::Position(int piece, float t, const xPather::ePath& waypoints) const
{
    const auto& points = waypoints.Points();
    if (!waypoints.IsValid() || waypoints_.size() != points.size() - 1)
        return Vec2(0.0f, 0.0f);
    float u = 0.0f;
    if (piece >= 0 && size_t(piece) < locomotion_.size()) {
        const auto& range = locomotion_[size_t(piece)];
        u = Clamp01(range.first + (range.second - range.first) * Clamp01(t));
    }
    // The range that holds u, by bisection.
    size_t low = 0;
    size_t high = waypoints_.size() - 1;
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (u > waypoints_[mid].second)
            low = mid + 1;
        else
            high = mid;
    }
    const auto& range = waypoints_[low];
    const float s = Clamp01((u - range.first) / std::max(range.second - range.first, kFloor));
    const size_t n = points.size();
    const Vec2& from = points[n - 1 - low].position;
    const Vec2& to = points[n - 2 - low].position;
    Vec2 along = to - from;
    along *= s;
    return from + along;
}

bool PathLookAhead::Check(int piece, float t, const xPather::ePath& waypoints, const xPather::eProfile* profile)
{
    blocked_ = IsPositionBlockedForProfile(profile, Position(piece, t, waypoints));
    return blocked_;
}

}  // namespace Game::AI
