// The view pyramid's items and searches.
#include "scene/spatial/spatial_view_pyramid.h"

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/entity.h"

namespace xSpatial::xView {
namespace {

constexpr xDebug::eWhere kInvalidBox{"entity_view_pyramid", 233};

// Extents from 10^6 on, and boxes that are not numbers, are no volume.
bool Usable(const xGeometry::eBox3& box)
{
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = box.max.V()[axis] - box.min.V()[axis];
        if (!(extent < 1e6f))
            return false;
    }
    return true;
}

}  // namespace

ePyramid::~ePyramid() = default;

const xScene::eExtender::eStaticInfo& ePyramid::StaticInfo()
{
    // The kind's record keeps its place in the library's ordered table; it
    // is looked up by its name once.
    static const eStaticInfo& info = static_cast<const eStaticInfo&>(*E_FindInfo("spatial.view_pyramid"));
    return info;
}

const xScene::eExtender::eStaticInfo& ePyramid::E_StaticInfo() const { return StaticInfo(); }

ePyramid* ePyramid::Find() { return dynamic_cast<ePyramid*>(SE_Find(StaticInfo().id)); }

void ePyramid::Destroy()
{
    // The skeletons that go with the scene leave no list one by one, and
    // none is filed again on its way out.
    closed_ = true;
    const auto letGo = [](const eItem& item) { item.Release(); };
    items_.ForEach(letGo);
    changed_.ForEach(letGo);
    items_.Clear();
    changed_.Clear();
    spare_.Clear();
}

void ePyramid::InsertChanged(const eItem& item)
{
    if (!closed_)
        changed_.PushBack(item);
}

void ePyramid::Insert(const eItem& item, const Vec2&)
{
    if (closed_)
        return;
    if (!Usable(item.ViewVolume())) {
        // The entity is named by its id until entities can dump themselves.
        const xEntity::eEntity* entity = item.Entity();
        xDebug::Warning(0, kInvalidBox,
                        format("ePyramid::Insert failed: invalid bounding box %1%") %
                            (entity ? int(entity->Id().Get()) : -1));
        return;
    }
    items_.PushBack(item);
}

void ePyramid::Delete(const eItem& item, const Vec2&) { items_.Remove(item); }

void ePyramid::Update(const eItem&, const Vec2&, const Vec2&)
{
    // One list holds every item: a move changes no place.
}

void ePyramid::DeleteChanged(const eItem& item) { changed_.Remove(item); }

void ePyramid::ProcessChanged(bool force)
{
    spare_.Clear();
    changed_.ForEach([&](const eItem& item) {
        if (item.ViewVolumeUpdate(force))
            item.Dequeue();
        else
            spare_.PushBack(item);
    });
    changed_.Swap(spare_);
    spare_.Clear();
}

void ePyramid::Find(eItems& out, const eBound& bound) const
{
    items_.ForEach([&](const eItem& item) {
        if (bound.NodeTest(item.ViewVolume()) && bound.ItemTest(item))
            out.push_back(item);
    });
}

void ePyramid::FindShadow(eItems& out, const eBound& bound) const
{
    items_.ForEach([&](const eItem& item) {
        if (item.ShadowCaster() && item.ShadowVolumeValid() && bound.NodeTest(item.ShadowVolume()) &&
            bound.ItemTest(item))
            out.push_back(item);
    });
}

}  // namespace xSpatial::xView
