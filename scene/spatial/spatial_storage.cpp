// Filing areas by index and answering which filed areas meet a shape, by
// testing each filed area in index order.
#include "scene/spatial/spatial_storage.h"

#include "base/debug.h"
#include "geometry/dispatch.h"

namespace xSpatial {
namespace {

constexpr char kFile[] = "spatial_storage";
constexpr xDebug::eWhere kNotAllocated{kFile, 118};
constexpr xDebug::eWhere kUpdateInvalid{kFile, 171};
constexpr xDebug::eWhere kRemoveInvalid{kFile, 215};

// Whether candidate is active, what mask asks for and meets the shape.
bool Meets(const xGeometry::eBoundingObject& shape, uint32_t mask, const eArea& candidate)
{
    return candidate.Active() && (candidate.Kind() & mask) && candidate.Bound() &&
           xGeometry::Intersecting(shape, *candidate.Bound());
}

}  // namespace

eStorage::eStorage(eStorageClass storageClass) : class_(storageClass) {}

eStorage::eStorage(const eStorage& other) : class_(other.class_), box_(other.box_), capacity_(other.capacity_) {}

eStorage& eStorage::operator=(const eStorage& other)
{
    if (this != &other) {
        Destroy();
        class_ = other.class_;
        box_ = other.box_;
        capacity_ = other.capacity_;
    }
    return *this;
}

eStorage::~eStorage() { Destroy(); }

void eStorage::Create(const xGeometry::eBoxGeneric<Vec2>& box, int32_t capacity)
{
    box_ = box;
    capacity_ = capacity;
}

void eStorage::Destroy()
{
    areas_.clear();
    firstFree_ = 0;
}

bool eStorage::Holds(const eArea* area) const
{
    return area->id_ >= 0 && static_cast<size_t>(area->id_) < areas_.size() && areas_[area->id_] == area;
}

int eStorage::Insert(eArea* area, int hint)
{
    // Filing an area twice would leave a second index naming it.
    if (Holds(area)) {
        Update(area);
        return area->id_;
    }
    // The hint only tells where the area lies; the filing is the same
    // whatever it names, a stale or free index included.
    (void)hint;
    int32_t id = firstFree_;
    while (static_cast<size_t>(id) < areas_.size() && areas_[id])
        ++id;
    if (static_cast<size_t>(id) == areas_.size())
        areas_.push_back(nullptr);
    firstFree_ = id + 1;
    areas_[id] = area;
    area->id_ = id;
    area->changed_ = 1;
    if (!Holds(area))
        xDebug::Error(kNotAllocated, "Not allocated");
    area->GetIntervals(area->x_, area->y_, area->z_);
    return id;
}

void eStorage::Update(eArea* area)
{
    if (!Holds(area)) {
        xDebug::Error(kUpdateInvalid, "Invalid ID");
        return;
    }
    area->changed_ = 1;
    area->GetIntervals(area->x_, area->y_, area->z_);
}

void eStorage::Remove(eArea* area)
{
    if (!Holds(area)) {
        xDebug::Error(kRemoveInvalid, "Invalid ID");
        return;
    }
    areas_[area->id_] = nullptr;
    if (firstFree_ > area->id_)
        firstFree_ = area->id_;
    area->id_ = -1;
}

void eStorage::Intersect(std::vector<const eArea*>& out, const eArea* area, int) const
{
    if (!area->bound_)
        return;
    for (const eArea* other : areas_)
        if (other && other != area && Meets(*area->bound_, area->mask_, *other))
            out.push_back(other);
}

// Queries read the active flag from the area itself: nothing is cached.
void eStorage::UpdateCachedInfo(eArea*) {}

}  // namespace xSpatial
