// The sorted endpoint array of one axis and the sweep that keeps the pair
// table in step as extents move.
#include "scene/spatial/spatial_projection_axis.h"

#include <algorithm>

#include "scene/spatial/spatial_area_cache.h"
#include "scene/spatial/spatial_collision_table.h"

namespace xSpatial {

eProjectionAxis::eProjectionAxis() = default;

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

int32_t eProjectionAxis::Find(int32_t id, bool begin) const
{
    const uint32_t word = uint32_t(id) | (begin ? eEndpoint::kBegin : 0);
    if (id >= 0 && size_t(id) < spans_.size()) {
        // Found by its value among the endpoints of equal value.
        const float value = begin ? spans_[size_t(id)].begin : spans_[size_t(id)].end;
        auto at = std::lower_bound(points_.begin(), points_.end(), value,
                                   [](const eEndpoint& point, float v) { return point.value < v; });
        for (; at != points_.end() && at->value == value; ++at)
            if (at->word == word)
                return int32_t(at - points_.begin());
    }
    // A value that does not order (not a number) leaves its endpoint where
    // it was: the whole array is searched.
    for (size_t at = 0; at < points_.size(); ++at)
        if (points_[at].word == word)
            return int32_t(at);
    return -1;
}

void eProjectionAxis::Insert(int32_t id, const eInterval& projection, int32_t beside)
{
    size_t begin = 0, end = 0;
    if (const int32_t b = beside >= 0 ? Find(beside, true) : -1, e = beside >= 0 ? Find(beside, false) : -1;
        b >= 0 && e >= 0) {
        begin = size_t(b);
        end = size_t(e);
    }
    // Both made room for in one pass: the endpoints before the later place
    // shift by one, those after it by two.
    const size_t count = points_.size();
    points_.resize(count + 2);
    eEndpoint* points = points_.data();
    const size_t low = std::min(begin, end), high = std::max(begin, end);
    std::copy_backward(points + high, points + count, points + count + 2);
    std::copy_backward(points + low, points + high, points + high + 1);
    // The begin goes before beside's begin, then the end before beside's
    // end, which the begin may have pushed one place on.
    const eEndpoint first{projection.begin, uint32_t(id) | eEndpoint::kBegin}, last{projection.end, uint32_t(id)};
    if (begin <= end) {
        points[begin] = first;
        points[end + 1] = last;
    } else {
        points[end] = last;
        points[begin + 1] = first;
    }
    Keep(id, projection);
}

void eProjectionAxis::Remove(int32_t id)
{
    const int32_t begin = Find(id, true), end = Find(id, false);
    if (begin < 0 || end < 0) {
        if (const int32_t at = std::max(begin, end); at >= 0)
            points_.erase(points_.begin() + at);
        return;
    }
    // Both closed in one pass.
    eEndpoint* points = points_.data();
    const size_t count = points_.size();
    const size_t low = size_t(std::min(begin, end)), high = size_t(std::max(begin, end));
    std::copy(points + low + 1, points + high, points + low);
    std::copy(points + high + 1, points + count, points + high - 1);
    points_.resize(count - 2);
}

void eProjectionAxis::Clear()
{
    points_.clear();
    spans_.clear();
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
    bool growBegin = to.begin < projection.begin, growEnd = to.end > projection.end;
    bool shrinkBegin = to.begin > projection.begin, shrinkEnd = to.end < projection.end;
    if (growBegin || growEnd || shrinkBegin || shrinkEnd) {
        // Whether the area of a crossed endpoint overlaps this one on the
        // other axis; most crossings end here.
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
        int32_t first = Find(id, true), last = Find(id, false);
        // An id that is not stored here has nothing to walk.
        if (first < 0 || last < 0)
            growBegin = growEnd = shrinkBegin = shrinkEnd = false;
        eEndpoint* points = points_.data();
        const int32_t count = int32_t(points_.size());
        // Each walk moves the endpoint at moving to value while the next one
        // passes, shifting those it passes by one place (the area's other
        // endpoint, if passed, keeps its place in step) and telling each to
        // cross.
        const auto walkLeft = [&](int32_t& moving, int32_t& other, float value, auto passes, auto cross) {
            const eEndpoint point{value, points[moving].word};
            int32_t at = moving;
            for (; at > 0 && passes(points[at - 1]); --at) {
                const eEndpoint crossed = points[at - 1];
                cross(crossed);
                points[at] = crossed;
            }
            points[at] = point;
            if (other >= at && other < moving)
                ++other;
            moving = at;
        };
        const auto walkRight = [&](int32_t& moving, int32_t& other, float value, auto passes, auto cross) {
            const eEndpoint point{value, points[moving].word};
            int32_t at = moving;
            for (; at + 1 < count && passes(points[at + 1]); ++at) {
                const eEndpoint crossed = points[at + 1];
                cross(crossed);
                points[at] = crossed;
            }
            points[at] = point;
            if (other > moving && other <= at)
                --other;
            moving = at;
        };
        // Growing first: the extent never passes its own endpoints on the way.
        const float begin = growBegin ? to.begin : projection.begin;
        if (growBegin)
            walkLeft(
                first, last, to.begin, [&](const eEndpoint& at) { return at.value > to.begin; },
                [&](const eEndpoint& at) {
                    if (!at.IsBegin() && meets(at))
                        Crossed(id, at, true, begin, projection.end);
                });
        if (growEnd)
            walkRight(
                last, first, to.end, [&](const eEndpoint& at) { return at.value < to.end; },
                [&](const eEndpoint& at) {
                    if (at.IsBegin() && meets(at))
                        Crossed(id, at, true, begin, to.end);
                });
        // Shrinking: a begin passes the ends at its new value, an end the
        // begins at its new value, since touching is no overlap.
        if (shrinkBegin)
            walkRight(
                first, last, to.begin,
                [&](const eEndpoint& at) { return at.value < to.begin || (at.value == to.begin && !at.IsBegin()); },
                [&](const eEndpoint& at) {
                    if (!at.IsBegin() && meets(at))
                        Crossed(id, at, false, 0, 0);
                });
        if (shrinkEnd)
            walkLeft(
                last, first, to.end,
                [&](const eEndpoint& at) { return at.value > to.end || (at.value == to.end && at.IsBegin()); },
                [&](const eEndpoint& at) {
                    if (at.IsBegin() && meets(at))
                        Crossed(id, at, false, 0, 0);
                });
    }
    projection.begin = to.begin;
    projection.end = to.end;
    Keep(id, projection);
}

}  // namespace xSpatial
