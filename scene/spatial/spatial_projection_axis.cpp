// The sorted endpoint list of one axis and the sweep that keeps the pair
// table in step as extents move.
#include "scene/spatial/spatial_projection_axis.h"

#include "scene/spatial/spatial_area_cache.h"
#include "scene/spatial/spatial_collision_table.h"

namespace xSpatial {

eProjectionAxis::eProjectionAxis() { head_.next = head_.prev = &head_; }

eProjectionAxis::~eProjectionAxis() = default;

void eProjectionAxis::Bind(int32_t coordinate, eCollisionTable* table, const eAreaCache* cache,
                           const eProjectionAxis* other)
{
    coordinate_ = coordinate;
    table_ = table;
    cache_ = cache;
    other_ = other;
}

void eProjectionAxis::Keep(int32_t id, const eInterval& projection)
{
    if (spans_.size() <= size_t(id))
        spans_.resize(size_t(id) + 1);
    spans_[size_t(id)] = {projection.begin, projection.end};
}

eEndpoint* eProjectionAxis::Take()
{
    if (eEndpoint* point = free_) {
        free_ = point->next;
        return point;
    }
    return &pool_.emplace_back();
}

void eProjectionAxis::Unlink(eEndpoint* point)
{
    point->prev->next = point->next;
    point->next->prev = point->prev;
}

void eProjectionAxis::LinkBefore(eEndpoint* point, eEndpoint* at)
{
    point->next = at;
    point->prev = at->prev;
    at->prev->next = point;
    at->prev = point;
}

void eProjectionAxis::Insert(int32_t id, eInterval& projection)
{
    eEndpoint* begin = Take();
    eEndpoint* end = Take();
    begin->value = projection.begin;
    begin->word = uint32_t(id) | eEndpoint::kBegin;
    end->value = projection.end;
    end->word = uint32_t(id);
    LinkBefore(begin, projection.beginPoint ? projection.beginPoint : &head_);
    LinkBefore(end, projection.endPoint ? projection.endPoint : &head_);
    projection.beginPoint = begin;
    projection.endPoint = end;
    count_ += 2;
    Keep(id, projection);
}

void eProjectionAxis::Remove(eInterval& projection)
{
    for (eEndpoint* point : {projection.beginPoint, projection.endPoint}) {
        if (!point)
            continue;
        Unlink(point);
        point->next = free_;
        free_ = point;
        --count_;
    }
    projection.beginPoint = projection.endPoint = nullptr;
}

void eProjectionAxis::Clear()
{
    head_.next = head_.prev = &head_;
    pool_.clear();
    spans_.clear();
    free_ = nullptr;
    count_ = 0;
}

bool eProjectionAxis::OverlapsOther(int32_t id, int32_t other) const
{
    if (other_) {
        const eSpan& a = other_->spans_[size_t(id)];
        const eSpan& b = other_->spans_[size_t(other)];
        return b.begin < a.end && a.begin < b.end;
    }
    const eArea* self = (*cache_)[id];
    const eArea* them = (*cache_)[other];
    if (!self || !them)
        return false;
    const eInterval& a = coordinate_ == 0 ? self->Y() : self->X();
    const eInterval& b = coordinate_ == 0 ? them->Y() : them->X();
    return b.begin < a.end && a.begin < b.end;
}

void eProjectionAxis::Crossed(int32_t id, const eEndpoint& crossed, bool add, float begin, float end) const
{
    const int32_t other = crossed.Id();
    if (!add) {
        table_->Remove(eCollisionPair::Of(id, other));
        return;
    }
    // Crossing an end to the left (or a begin to the right) makes a pair
    // unless the crossed area has no width and lies where this one now ends
    // (or begins): at one value the ends come before the begins, an area's
    // own included, so that one of no width has its end before its begin.
    const eSpan& them = spans_[size_t(other)];
    if (them.begin < end && begin < them.end)
        table_->Add(eCollisionPair::Of(id, other));
}

void eProjectionAxis::Update(int32_t id, eInterval& projection, const eInterval& to)
{
    // Whether the area of a crossed endpoint overlaps this one on the other
    // axis; most crossings end here.
    const eSpan* spans = other_ ? other_->spans_.data() : nullptr;
    const eSpan mine = spans ? spans[size_t(id)] : eSpan{0, 0};
    const auto meets = [&](const eEndpoint& crossed) {
        const int32_t other = crossed.Id();
        if (other == id)
            return false;
        if (!spans)
            return OverlapsOther(id, other);
        const eSpan& them = spans[size_t(other)];
        return them.begin < mine.end && mine.begin < them.end;
    };
    // Growing first: the extent never passes its own endpoints on the way.
    float begin = projection.begin;
    if (to.begin < projection.begin) {
        begin = to.begin;
        eEndpoint* point = projection.beginPoint;
        point->value = to.begin;
        eEndpoint* at = point->prev;
        for (; at != &head_ && at->value > to.begin; at = at->prev)
            if (!at->IsBegin() && meets(*at))
                Crossed(id, *at, true, begin, projection.end);
        if (at != point->prev) {
            Unlink(point);
            LinkBefore(point, at->next);
        }
    }
    if (to.end > projection.end) {
        eEndpoint* point = projection.endPoint;
        point->value = to.end;
        eEndpoint* at = point->next;
        for (; at != &head_ && at->value < to.end; at = at->next)
            if (at->IsBegin() && meets(*at))
                Crossed(id, *at, true, begin, to.end);
        if (at != point->next) {
            Unlink(point);
            LinkBefore(point, at);
        }
    }
    // Shrinking: a begin passes the ends at its new value, an end the
    // begins at its new value, since touching is no overlap.
    if (to.begin > projection.begin) {
        eEndpoint* point = projection.beginPoint;
        point->value = to.begin;
        eEndpoint* at = point->next;
        for (; at != &head_ && (at->value < to.begin || (at->value == to.begin && !at->IsBegin())); at = at->next)
            if (!at->IsBegin() && meets(*at))
                Crossed(id, *at, false, 0, 0);
        if (at != point->next) {
            Unlink(point);
            LinkBefore(point, at);
        }
    }
    if (to.end < projection.end) {
        eEndpoint* point = projection.endPoint;
        point->value = to.end;
        eEndpoint* at = point->prev;
        for (; at != &head_ && (at->value > to.end || (at->value == to.end && at->IsBegin())); at = at->prev)
            if (at->IsBegin() && meets(*at))
                Crossed(id, *at, false, 0, 0);
        if (at != point->prev) {
            Unlink(point);
            LinkBefore(point, at->next);
        }
    }
    projection.begin = to.begin;
    projection.end = to.end;
    Keep(id, projection);
}

}  // namespace xSpatial
