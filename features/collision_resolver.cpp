// The resolver's tracks, zones and answers.
#include "features/collision_resolver.h"

#include <algorithm>

#include "features/chassis.h"
#include "features/internal/collision_index.h"
#include "geometry/primitives.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace xPather::xCollision {

namespace {

// Windows start every 0.2 s.
constexpr uint32_t kWindowGap = 200;
// The danger zones are looked at over four windows.
constexpr int kZoneWindows = 4;

// The entity must not be null. The map and the index share this key, and its order also settles
// ties in GetOrder.
uint32_t Key(const xEntity::eEntity* entity) { return uint32_t(entity->ActorId().Get()); }

// The track's motion between two quant times, lengthened by its reach; false
// where the track does not reach.
bool Motion(const eTrack& track, uint32_t from, uint32_t to, xGeometry::eSegmentGeneric<Vec2>& segment)
{
    Vec2 a, b;
    if (!track.GetPosition(from, a) || !track.GetPosition(to, b))
        return false;
    // Set comes first because ExpandSegment moves the ends along the segment's direction.
    segment.Set(a, b);
    track.ExpandSegment(segment);
    return true;
}


}  // namespace

eResolver::eResolver() : index_(std::make_unique<eCollisionIndex>()) {}

// Defined here, where eCollisionIndex is complete, because the unique_ptr has to delete it.
eResolver::~eResolver() = default;

// Each other track near this one that it meets, with when and the other's
// key, in no order; the walk both the list of candidates and the answer of
// way take, so that the answer allocates nothing. Touching rectangles count.
template <class F>
void eResolver::WalkCollisions(const eTrack& track, F&& contact) const
{
    // Near hands out a list that the index owns and refills on its next query, so contact must not
    // query or change the index during the walk.
    for (const eCollisionIndex::eBox* box : index_->Near(track.boundsMin, track.boundsMax)) {
        // Told apart by address: a copy of a stored track is not recognised as that track.
        if (box->track == &track)
            continue;
        const eTrack& other = *box->track;
        if (track.chassis && track.chassis->IgnoreCollisionsWith(other.chassis))
            continue;
        uint32_t when = 0;
        if (GetCollision(track, other, when))
            contact(other, when, box->key);
    }
}

void eResolver::Insert(const eTrack& track)
{
    if (!track.entity)
        return;
    const uint32_t key = Key(track.entity);
    // The index keeps a pointer to this map element. std::map does not move its elements, and a
    // second Insert assigns in place, so the pointer holds until Remove.
    eTrack& kept = tracks_[key] = track;
    // With no points to measure, the bounds go in as the caller's track carried them, and GetOrder
    // can still find the track.
    if (kept.points.empty()) {
        index_->Set(key, kept);
        return;
    }
    // Starting from a real point keeps the origin out of the bounds. Points (0, 0) and (2, 1) with
    // radius 0.5 end as (-0.5, -0.5) to (2.5, 1.5).
    kept.boundsMin = kept.boundsMax = kept.points.front();
    for (const Vec2& p : kept.points) {
        kept.boundsMin = Vec2(std::min(kept.boundsMin.x, p.x), std::min(kept.boundsMin.y, p.y));
        kept.boundsMax = Vec2(std::max(kept.boundsMax.x, p.x), std::max(kept.boundsMax.y, p.y));
    }
    kept.boundsMin = Vec2(kept.boundsMin.x - kept.radius, kept.boundsMin.y - kept.radius);
    kept.boundsMax = Vec2(kept.boundsMax.x + kept.radius, kept.boundsMax.y + kept.radius);
    index_->Set(key, kept);
}

void eResolver::Remove(const xEntity::eEntity* entity)
{
    if (!entity)
        return;
    // Both have to go together, or the index would point at a destroyed track. The key is read
    // from the entity, which must therefore still exist.
    tracks_.erase(Key(entity));
    index_->Erase(Key(entity));
}

const eTrack* eResolver::GetTrack(const xEntity::eEntity* entity) const
{
    if (!entity)
        return nullptr;
    const auto found = tracks_.find(Key(entity));
    return found != tracks_.end() ? &found->second : nullptr;
}

void eResolver::Refresh(const xEntity::eEntity* entity) const { (void)GetTrack(entity); }

void eResolver::InsertZone(const eDangerZone& zone)
{
    // A source and target pair is held once: radius 5 followed by radius 3 leaves one zone of 3.
    for (eDangerZone& kept : zones_)
        if (kept.source == zone.source && kept.target == zone.target) {
            kept.radius = zone.radius;
            return;
        }
    zones_.push_back(zone);
}

void eResolver::RemoveZone(const xEntity::eEntity* entity)
{
    // Matches the source alone; zones that name the entity as their target stay.
    std::erase_if(zones_, [entity](const eDangerZone& zone) { return zone.source == entity; });
}

bool eResolver::GetCollision(const eTrack& a, const eTrack& b, uint32_t& when)
{
    // In milliseconds: steps of 0.5 and 0.25 give windows of 250, each overlapping the next by 50.
    const uint32_t length = uint32_t(std::min(a.step, b.step) * 1000.0f);
    const float reach = (a.radius + b.radius) * (a.radius + b.radius);
    // No end condition is needed, since Motion fails once a window runs past the last point of
    // either track.
    for (uint32_t t0 = eQuantImpl::current;; t0 += kWindowGap) {
        xGeometry::eSegmentGeneric<Vec2> sa, sb;
        if (!Motion(a, t0, t0 + length, sa) || !Motion(b, t0, t0 + length, sb))
            return false;
        if (xGeometry::SqrDistance(sa, sb) <= reach) {
            when = t0;
            return true;
        }
    }
}

void eResolver::GetCollisions(const eTrack& track, std::vector<eCollider>& colliders) const
{
    // Entries the caller already had keep their places; the sort covers what is appended from here
    // on.
    const size_t from = colliders.size();
    WalkCollisions(track, [&](const eTrack& other, uint32_t when, uint32_t) { colliders.push_back({&other, when}); });
    // In map order.
    std::sort(colliders.begin() + std::ptrdiff_t(from), colliders.end(),
              [](const eCollider& l, const eCollider& r) { return Key(l.track->entity) < Key(r.track->entity); });
}

bool eResolver::EntersZone(const eTrack& track) const
{
    const uint32_t now = eQuantImpl::current;
    for (const eDangerZone& zone : zones_) {
        if (zone.target != track.entity || !zone.source)
            continue;
        const Vec2 centre(zone.source->Position().x, zone.source->Position().y);
        const float reach = (zone.radius + track.radius) * (zone.radius + track.radius);
        // Four windows of 200 ms look 800 ms ahead, against the source's present position
        // throughout. The comparison is strict, so touching the edge of a zone is not entering it.
        for (int i = 0; i < kZoneWindows; ++i) {
            Vec2 a, b;
            if (!track.GetPosition(now + kWindowGap * uint32_t(i), a) ||
                !track.GetPosition(now + kWindowGap * uint32_t(i + 1), b))
                break;
            xGeometry::eSegmentGeneric<Vec2> segment;
            segment.Set(a, b);
            if (xGeometry::SqrDistance(segment, centre) < reach)
                return true;
        }
    }
    return false;
}

eOrder eResolver::GetOrder(const xEntity::eEntity* entity) const
{
    // The dense list finds the track sooner than the map.
    const eCollisionIndex::eBox* box = entity ? index_->Find(Key(entity)) : nullptr;
    const eTrack* track = box ? box->track : nullptr;
    if (!track)
        return O_Proceed;
    // Zones come before contacts, so a zone makes the entity give way whatever its priority,
    // unless its chassis is avoiding a blast.
    if (!(track->chassis && track->chassis->AvoidingBlast()) && EntersZone(*track))
        return O_GiveWay;
    // The earliest contact; the first in map order on equal times.
    eCollider first;
    uint32_t firstKey = 0;
    WalkCollisions(*track, [&](const eTrack& other, uint32_t when, uint32_t key) {
        // The signed difference orders times across a wrap of the counter, and -1 lets the first
        // contact in. With 1600 held, 1400 gives -200 and replaces it; another 1600 does so only
        // with a smaller key.
        const int32_t earlier = first.track ? int32_t(when - first.when) : -1;
        if (earlier < 0 || (earlier == 0 && key < firstKey)) {
            first = {&other, when};
            firstKey = key;
        }
    });
    if (!first.track)
        return O_Proceed;
    const eTrack& other = *first.track;
    if (other.standing || other.priority > track->priority)
        return O_GiveWay;
    // On equal priority the smaller key yields, so two moving tracks that are each other's first
    // contact do not both wait on this rule: of keys 3 and 7, 3 gives way and 7 proceeds.
    if (other.priority == track->priority && other.entity && Key(entity) < Key(other.entity))
        return O_GiveWay;
    return O_Proceed;
}

}  // namespace xPather::xCollision
