// The storage's self-check and its memory estimate.
#include "scene/spatial/spatial_storage.h"

#include "base/debug.h"

namespace xSpatial {
namespace {

constexpr char kFile[] = "spatial_storage";
// Each check has a place of its own, so a report tells a wrong value from a wrong link and a begin
// from an end.
constexpr xDebug::eWhere kCache{kFile, 700};
constexpr xDebug::eWhere kPairArea{kFile, 710};
constexpr xDebug::eWhere kPairOverlap{kFile, 715};
constexpr xDebug::eWhere kOrder{kFile, 730};
constexpr xDebug::eWhere kAxisArea{kFile, 735};
constexpr xDebug::eWhere kBeginValue{kFile, 740};
constexpr xDebug::eWhere kBeginLink{kFile, 745};
constexpr xDebug::eWhere kEndValue{kFile, 750};
constexpr xDebug::eWhere kEndLink{kFile, 755};

// Strict on both sides, as on the axes: {0, 5} and {5, 9} only touch, 5 < 5 fails, and they do not
// overlap.
bool Overlap(const eInterval& a, const eInterval& b) { return a.begin < b.end && b.begin < a.end; }

}  // namespace

// The cache goes first because the pair and axis passes both look their areas up in it by id.
void eStorage::CheckIntegrity() const
{
    // A free id has a null slot and is passed over; a filed area must carry the index of its slot.
    for (size_t id = 0; id < cache_.size(); ++id)
        if (const eArea* area = cache_.Slots()[id]; area && area->id_ != int32_t(id))
            xDebug::Error(kCache, "error in area cache");
    for (int32_t bucket = 0; bucket < eCollisionTable::kBuckets; ++bucket)
        for (eCollisionPair pair : table_.Bucket(bucket)) {
            const eArea* a = cache_[pair.Smaller()];
            const eArea* b = cache_[pair.Larger()];
            if (!a || !b)
                xDebug::Error(kPairArea, "area used in collision pair, but not allocated");
            // Only x and y decide whether a pair belongs in the table; z is left to Collide, so a
            // pair apart in height is still valid here.
            if (!Overlap(a->x_, b->x_) || !Overlap(a->y_, b->y_))
                xDebug::Error(kPairOverlap, "areas in active list not overlapping");
        }
    for (const eProjectionAxis* axis : {&x_, &y_}) {
        const std::vector<eEndpoint>& points = axis->Points();
        for (size_t at = 0; at < points.size(); ++at) {
            const eEndpoint* point = &points[at];
            if (at > 0 && points[at - 1].value > point->value)
                xDebug::Error(kOrder, "wrong projection ordering");
            const eArea* area = cache_[point->Id()];
            if (!area)
                xDebug::Error(kAxisArea, "area defined in axis, but not allocated");
            // This is the extent stored at the last filing or Update, not the shape's present one,
            // so a shape moved since then raises nothing. The values are compared exactly.
            const eInterval& projection = axis->Coordinate() == 0 ? area->x_ : area->y_;
            if (point->IsBegin()) {
                if (point->value != projection.begin)
                    xDebug::Error(kBeginValue, "projection.begin wrong");
                // Find gives one place per id and side, so a duplicate shows up too: with begins
                // of one id at 3 and 9, at least one fails.
                if (axis->Find(point->Id(), true) != int32_t(at))
                    xDebug::Error(kBeginLink, "projection.begin iterator wrong");
            } else {
                if (point->value != projection.end)
                    xDebug::Error(kEndValue, "projection.end wrong");
                if (axis->Find(point->Id(), false) != int32_t(at))
                    xDebug::Error(kEndLink, "projection.end iterator wrong");
            }
        }
    }
}

size_t eStorage::MemoryGap() const
{
    // Capacities are counted rather than sizes, since a vector keeps its room after clear. Areas
    // filed by callers are not included, as the storage does not own them.
    return sizeof(*this) + pyramid_.MemoryGap() + cache_.MemoryGap() + table_.MemoryGap() + x_.MemoryGap() +
           y_.MemoryGap() + buoys_.capacity() * sizeof(eArea) + buoyShapes_.capacity() * sizeof(eBuoyShape) +
           (partners_.capacity() + queryPartners_.capacity() + changedIds_.capacity()) * sizeof(int32_t) +
           changedMarks_.capacity();
}

}  // namespace xSpatial
