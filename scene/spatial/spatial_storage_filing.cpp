// Filing, re-filing and taking out areas: ids, the sweep from a start
// area, the pyramid entry.
#include "scene/spatial/spatial_storage.h"

#include <algorithm>

#include "base/debug.h"

namespace xSpatial {
namespace {

constexpr char kFile[] = "spatial_storage";
constexpr xDebug::eWhere kNotAllocated{kFile, 118};
constexpr xDebug::eWhere kFull{kFile, 120};
constexpr xDebug::eWhere kUpdateInvalid{kFile, 171};
constexpr xDebug::eWhere kRemoveInvalid{kFile, 215};

// Below any extent: where an area without a start area begins its sweep.
constexpr float kFarLeft = -1.0e38f;

}  // namespace

int32_t eStorage::StartOf(const eArea* area, int hint) const
{
    // A hint is only taken when it names another area of this storage.
    const eArea* start = hint >= 0 ? cache_[hint] : nullptr;
    if (start && start != area && start->storage_ == this)
        return hint;
    eInterval x, y, z;
    area->GetIntervals(x, y, z);
    return BestMatch(x, y);
}

int eStorage::Insert(eArea* area, int hint)
{
    // Filing an area twice would leave a second id naming it.
    if (Holds(area)) {
        Update(area);
        return area->id_;
    }
    // Pair words hold 15-bit ids: a further area would alias another.
    if (cache_.NextFree() >= kMaxAreas)
        xDebug::Error(kFull, "Spatial storage is full: no more than 32768 areas, buoys included");
    const int32_t id = cache_.Allocate(area);
    area->id_ = id;
    Mark(area);
    if (!Holds(area))
        xDebug::Error(kNotAllocated, "Not allocated");
    File(area, StartOf(area, hint));
    area->ContactRoom();
    return id;
}

void eStorage::File(eArea* area, int32_t start)
{
    const int32_t id = area->id_;
    eInterval x, y, z;
    area->GetIntervals(x, y, z);
    const eArea* from = start >= 0 ? cache_[start] : nullptr;
    if (from) {
        // The same extent as the start area overlaps what it overlaps, and
        // the start area itself unless that has no width on an axis.
        area->x_ = from->x_;
        area->y_ = from->y_;
        area->z_ = from->z_;
        partners_.clear();
        table_.Partners(start, partners_);
        for (int32_t partner : partners_)
            table_.Add(eCollisionPair::Of(id, partner));
        if (from->x_.begin < from->x_.end && from->y_.begin < from->y_.end)
            table_.Add(eCollisionPair::Of(id, start));
    } else {
        area->x_ = {kFarLeft, kFarLeft};
        area->y_ = {kFarLeft, kFarLeft};
        area->z_ = {0, 0};
    }
    x_.Insert(id, area->x_, from ? start : -1);
    y_.Insert(id, area->y_, from ? start : -1);
    x_.Update(id, area->x_, x);
    y_.Update(id, area->y_, y);
    area->z_ = z;
    if (!settingUpBuoys_)
        pyramid_.Add(area);
}

void eStorage::Update(eArea* area)
{
    if (!Holds(area))
        xDebug::Error(kUpdateInvalid, "Invalid ID");
    Mark(area);
    const Vec2 from = xArea::ePyramid::Centre(*area);
    eInterval x, y, z;
    area->GetIntervals(x, y, z);
    x_.Update(area->id_, area->x_, x);
    y_.Update(area->id_, area->y_, y);
    area->z_ = z;
    pyramid_.Move(area, from, xArea::ePyramid::Centre(*area));
}

void eStorage::Remove(eArea* area)
{
    if (!Holds(area))
        xDebug::Error(kRemoveInvalid, "Invalid ID");
    pyramid_.Remove(area, xArea::ePyramid::Centre(*area));
    const int32_t id = area->id_;
    x_.Remove(id);
    y_.Remove(id);
    cache_.Free(id);
    area->id_ = -1;
    partners_.clear();
    table_.RemoveId(id, partners_, true);
    // The removed area hears nothing: it has no id any more.
    for (int32_t partner : partners_)
        if (const eArea* other = cache_[partner])
            ReportCollision(1, eArea::AF_End, *other, *area);
}

void eStorage::Mark(eArea* area)
{
    area->changed_ = 1;
    const size_t id = size_t(area->id_);
    if (changedMarks_.size() <= id)
        changedMarks_.resize(std::max(id + 1, changedMarks_.size() * 2));
    if (!changedMarks_[id]) {
        changedMarks_[id] = 1;
        changedIds_.push_back(area->id_);
    }
}

void eStorage::UpdateCachedInfo(eArea* area)
{
    if (Holds(area))
        pyramid_.Refresh(area);
}

}  // namespace xSpatial
