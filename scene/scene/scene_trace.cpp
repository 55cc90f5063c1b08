// A ray trace: its segment, the land and the water, the sorting of the
// hits, and the free functions that wrap the three steps.
#include "scene/scene/scene_trace.h"

#include <algorithm>
#include <cmath>

#include "scene/land/land_queries.h"
#include "scene/land/land_type.h"
#include "scene/scene/internal/scene_trace_state.h"
#include "scene/scene/scene_state.h"

namespace xScene {
namespace {

// Below this squared length a segment has no direction of its own.
constexpr float kShortSegment2 = 1e-10f;
// Below this height difference the water crossing is the start.
constexpr float kFlatSegment = 0.00001f;
// The room TraceRay makes for hits.
constexpr size_t kReservedHits = 32;

}  // namespace

// Becoming the running trace returns the one before, kept in previous_, so traces nest like a
// stack: the inner one must go first, or the destructor puts back the wrong trace.
eTraceRay::eTraceRay(const eTraceRayFilter& filter, xEntity::eEntity* source, int code)
    : entityFilters_(filter.entities),
      volumeFilters_(filter.volumes),
      mode_(filter.mode),
      code_(code),
      source_(source),
      previous_(xInternal::RunningTrace(this))
{
}

eTraceRay::~eTraceRay() { xInternal::RunningTrace(previous_); }

const eTraceRay* eTraceRay::Running() { return xInternal::RunningTrace(); }

void eTraceRay::Prepare(const Vec3& start, const Vec3& end)
{
    found_ = false;
    start_ = start;
    end_ = end;
    origin_ = start;
    const Vec3 span = end - start;
    const float length2 = span.Norm2();
    // Squares are compared, so 1e-10 stands for a length of 1e-5. The fixed unit direction avoids
    // dividing by a length near zero.
    if (length2 <= kShortSegment2) {
        direction_ = Vec3(0, 0, 1);
        length_ = 0;
        return;
    }
    length_ = std::sqrt(length2);
    direction_.SetScale(span, 1.0f / length_);
}

// The result is signed and not clamped: from origin (0, 0, 10) along (0, 0, -1), the point (3, 0,
// 4) gives 6, its sideways 3 lost, and a point behind the origin gives a negative distance.
float eTraceRay::Along(const Vec3& p) const
{
    return (p.x - origin_.x) * direction_.x + (p.y - origin_.y) * direction_.y + (p.z - origin_.z) * direction_.z;
}

Vec3 eTraceRay::At(float distance) const { return Vec3().SetDisplaceTU(origin_, direction_, distance); }

bool eTraceRay::ValidEntity(const xEntity::eEntity* entity) const
{
    if (!entity || entity == source_)
        return false;
    return std::all_of(entityFilters_.begin(), entityFilters_.end(),
                       [entity](eTraceEntityFilter keep) { return keep(entity); });
}

bool eTraceRay::ValidVolume(const xEntity::eVolume* volume) const
{
    return std::all_of(volumeFilters_.begin(), volumeFilters_.end(),
                       [volume](eTraceVolumeFilter keep) { return keep(volume); });
}

void eTraceRay::Hit(uint32_t type, float distance, xEntity::eEntity* entity, xEntity::eVolume* volume)
{
    // Set before the list is looked at, so that a trace without a list still has its answer.
    found_ = true;
    if (!hits_)
        return;
    eTraceHit hit;
    hit.type = type;
    hit.distance = distance;
    hit.entity = entity;
    hit.volume = volume;
    hits_->push_back(hit);
}

bool eTraceRay::Trace(eTraceHits* hits)
{
    found_ = false;
    hits_ = hits;
    if (mode_ & TRM_ENTITIES) {
        // The lease holds the shared scratch until the block ends; a trace started meanwhile, by a
        // filter for example, finds it busy and uses the one in its own lease.
        const xInternal::eTraceScratchLease scratch;
        scratch_ = &*scratch;
        TraceEntities();
        scratch_ = nullptr;
    }
    if ((mode_ & TRM_LAND) && state.HasLand())
        TraceLand();
    if (hits_ && !hits_->empty()) {
        // Hits already in the caller's list are sorted along with the new ones, and their points
        // are worked out again on this trace's line.
        std::sort(hits_->begin(), hits_->end(),
                  [](const eTraceHit& a, const eTraceHit& b) { return a.distance < b.distance; });
        for (eTraceHit& hit : *hits_)
            hit.point = At(hit.distance);
    }
    return found_;
}

void eTraceRay::TraceLand()
{
    Vec3 ground;
    if (LandIntersecting(start_, end_, &ground))
        Hit(TH_LAND, Along(ground), nullptr, nullptr);
    const float water = WaterAltitude();
    // Only a level or falling segment meets the water, which keeps t within 0 and 1: from z 10 to
    // 0 with water at 4, t is 6 / 10 = 0.6. A level one on the surface would divide 0 by 0, so it
    // takes the start.
    if (start_.z >= water && water >= end_.z) {
        const float drop = start_.z - end_.z;
        const float t = std::fabs(drop) < kFlatSegment ? 0.0f : (start_.z - water) / drop;
        const Vec3 crossing = Vec3().SetDisplaceTU(start_, end_ - start_, t);
        // The altitude is asked for without a position, so the land type at the crossing decides
        // whether water counts there.
        if (xLand::TypeByPos(Vec2(crossing.x, crossing.y)).WaterForSwim())
            Hit(TH_WATER, Along(crossing), nullptr, nullptr);
    }
}

eTraceHits TraceRay(const Vec3& start, const Vec3& end, const eTraceRayFilter& filter, xEntity::eEntity* source)
{
    eTraceHits hits;
    hits.reserve(kReservedHits);
    TraceRay(start, end, filter, &hits, source, -1);
    return hits;
}

bool TraceRay(const Vec3& start, const Vec3& end, const eTraceRayFilter& filter, eTraceHits* hits,
              xEntity::eEntity* source, int code)
{
    // From here on this is the running trace, so that filters can reach its source through
    // Running().
    eTraceRay trace(filter, source, code);
    trace.Prepare(start, end);
    return trace.Trace(hits);
}

}  // namespace xScene
