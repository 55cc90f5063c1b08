// A storage's life: made empty, prepared over a box with its buoys,
// emptied; the buoy nearest to an extent.
#include "scene/spatial/spatial_storage.h"

#include "scene/spatial/internal/spatial_report_tap.h"

namespace xSpatial {

eStorage::eStorage(eStorageClass storageClass) : class_(storageClass)
{
    // Bound from the start, so that a storage is usable before Create.
    x_.Bind(0, &table_, &cache_, &y_);
    y_.Bind(1, &table_, &cache_, &x_);
    table_.Create(this);
}

eStorage::eStorage(const eStorage& other) : eStorage(other.class_)
{
    box_ = other.box_;
    capacity_ = other.capacity_;
}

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
    // Areas filed before (into a storage not yet prepared, or over another
    // box) are filed again, so that none is lost.
    std::vector<eArea*> kept;
    for (eArea* area : cache_)
        if (area && !(size_t(area->id_) < buoys_.size() && area == &buoys_[size_t(area->id_)]))
            kept.push_back(area);
    Destroy();
    settingUpBuoys_ = false;
    box_ = box;
    capacity_ = capacity;
    x_.Bind(0, &table_, &cache_, &y_);
    y_.Bind(1, &table_, &cache_, &x_);
    table_.Create(this);
    pyramid_.Create(kPyramidDepth, box.min, box.max);
    pyramid_.Reset();
    SetupBuoys(kBuoyGrid, kBuoyGrid);
    for (eArea* area : kept) {
        area->id_ = -1;
        Insert(area, -1);
    }
}

void eStorage::Destroy()
{
    cache_.Clear();
    table_.Clear();
    x_.Clear();
    y_.Clear();
    pyramid_.Destroy();
    table_.Destroy();
    buoys_.clear();
    buoyShapes_.clear();
    gridWidth_ = gridHeight_ = 0;
    changedMarks_.clear();
    changedIds_.clear();
}

void eStorage::SetupBuoys(int32_t width, int32_t height)
{
    settingUpBuoys_ = true;
    gridWidth_ = width;
    gridHeight_ = height;
    cellWidth_ = width > 0 ? (box_.max.x - box_.min.x) / float(width) : 0;
    cellHeight_ = height > 0 ? (box_.max.y - box_.min.y) / float(height) : 0;
    const size_t count = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
    // Sized before any is filed: the cache holds their addresses.
    buoyShapes_.resize(count);
    buoys_.resize(count);
    for (int32_t row = 0; row < height && count; ++row)
        for (int32_t column = 0; column < width; ++column) {
            const size_t i = size_t(row) * size_t(width) + size_t(column);
            eBuoyShape& shape = buoyShapes_[i];
            shape.center = Vec3((float(column) + 0.5f) * cellWidth_ + box_.min.x,
                                (float(row) + 0.5f) * cellHeight_ + box_.min.y, 0);
            shape.radius = kBuoyRadius;
            buoys_[i] = eArea(*this, &shape, 0, 0);
            buoys_[i].Insert(i ? buoys_[i - 1].Id() : -1);
        }
    settingUpBuoys_ = false;
}

int32_t eStorage::BestMatch(const eInterval& x, const eInterval& y) const
{
    if (settingUpBuoys_ || buoys_.empty())
        return -1;
    const int32_t column =
        xArea::ePyramid::Cell(((x.begin + x.end) * 0.5f - box_.min.x) / cellWidth_ - 0.5f, gridWidth_);
    const int32_t row = xArea::ePyramid::Cell(((y.begin + y.end) * 0.5f - box_.min.y) / cellHeight_ - 0.5f, gridHeight_);
    return buoys_[size_t(row) * size_t(gridWidth_) + size_t(column)].Id();
}

namespace xInternal {

eReportTap::~eReportTap() = default;

void SetReportTap(eStorage& storage, eReportTap* tap) { storage.tap_ = tap; }

}  // namespace xInternal

}  // namespace xSpatial
