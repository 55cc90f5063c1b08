// The view pyramid's tree: making it, filing items and keeping every node's
// counts and boxes.
#include "scene/spatial/spatial_view_pyramid.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "render/effect/occlusion.h"
#include "render/light/shadow.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"
#include "scene/spatial/spatial_view_occlusion.h"

namespace xSpatial::xView {
namespace {

constexpr xDebug::eWhere kInvalidBox{"entity_view_pyramid", 233};
// The tree made for a scene: 64 x 64 leaves.
constexpr int32_t kSceneLevels = 7;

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

// Takes one more box into the half's count and box.
void Add(eHalf& half, const xGeometry::eBox3& box, int32_t count)
{
    if (half.count == 0)
        half.box = box;
    else
        for (int axis = 0; axis < 3; ++axis) {
            half.box.min.V()[axis] = std::min(half.box.min.V()[axis], box.min.V()[axis]);
            half.box.max.V()[axis] = std::max(half.box.max.V()[axis], box.max.V()[axis]);
        }
    half.count += count;
}

// The half as the sum of its children's.
void Sum(eHalf& half, const eHalf* const (&children)[4])
{
    half.count = 0;
    for (const eHalf* child : children)
        if (child->count > 0)
            Add(half, child->box, child->count);
    half.open = 1;
}

}  // namespace

eNode::~eNode()
{
    for (eHalf* half : {&view, &shadow})
        if (half->detector)
            half->detector->Release();
}

ePyramid::ePyramid()
{
    SetHandler(xScene::EVENT_INIT_BEGIN);
    SetHandler(xScene::EVENT_DESTROYED);
    SetHandler(xScene::EVENT_READY);
    // Over no ground until the scene's rectangle is known: every item in
    // one leaf.
    Create(kSceneLevels, Vec2(0, 0), Vec2(0, 0));
}

void ePyramid::Init() { CreateOverWorld(); }

void ePyramid::CreateOverWorld()
{
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    Create(kSceneLevels, Vec2(world.x, world.y), Vec2(world.z, world.w));
}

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

void ePyramid::Create(int32_t levels, const Vec2& min, const Vec2& max)
{
    const eItems filed = Items();
    eTemplate::Create(levels, min, max);
    if (!Valid())
        return;
    for (int32_t level = 0; level < Depth(); ++level)
        for (int32_t y = 0; y < EdgeOnLayer(level); ++y)
            for (int32_t x = 0; x < EdgeOnLayer(level); ++x) {
                const eIndex index{x, y, level};
                const Vec2 centre = GetPosition(index);
                eNode& node = GetNode(index);
                for (eHalf* half : {&node.view, &node.shadow}) {
                    half->box = {Vec3(centre.x, centre.y, 0), Vec3(centre.x, centre.y, 0)};
                    if (xRender::xOcclusion::cullingAvailable)
                        half->detector = new xRender::xOcclusion::eDetector;
                }
            }
    // The items of the tree before go where their view volume stands now.
    for (const eItem& item : filed) {
        const Vec3 centre = item.ViewVolume().Center();
        eIndex leaf;
        GetLeafIndex(leaf, Vec2(centre.x, centre.y));
        GetLeaf(leaf).PushBack(item);
        Refresh(leaf);
    }
}

void ePyramid::Destroy()
{
    // The skeletons that go with the scene leave no list one by one, and
    // none is filed again on its way out.
    closed_ = true;
    const auto letGo = [](const eItem& item) { item.Release(); };
    for (const eItem& item : Items())
        letGo(item);
    changed_.ForEach(letGo);
    eTemplate::Destroy();
    changed_.Clear();
    spare_.Clear();
}

void ePyramid::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case xScene::EVENT_INIT_BEGIN:
        CreateOverWorld();
        break;
    case xScene::EVENT_DESTROYED:
        eTemplate::Destroy();
        break;
    case xScene::EVENT_READY: {
        // Without a caster the root's box means nothing: the height of the
        // empty cells, 0.
        const eHalf* root = Valid() ? &GetNode(eIndex{}).shadow : nullptr;
        xRender::xShadow::xSingle::OnSceneInit(root && root->count > 0 ? root->box.max.z : 0.0f);
        break;
    }
    default:
        break;
    }
}

eItems ePyramid::Items() const
{
    eItems items;
    if (!Valid())
        return items;
    const int32_t edge = EdgeOnLayer(LeafLevel());
    for (int32_t y = 0; y < edge; ++y)
        for (int32_t x = 0; x < edge; ++x)
            GetLeaf(eIndex{x, y, LeafLevel()}).ForEach([&](const eItem& item) { items.push_back(item); });
    return items;
}

ePyramid::eIndex ePyramid::Child(const eIndex& index, int32_t i)
{
    return eIndex{2 * index.x + (i & 1), 2 * index.y + (i >> 1), index.level + 1};
}

void ePyramid::Refresh(eIndex index)
{
    eNode& leaf = GetNode(index);
    leaf.view.count = 0;
    leaf.shadow.count = 0;
    GetLeaf(index).ForEach([&](const eItem& item) {
        Add(leaf.view, item.ViewVolume(), 1);
        if (item.ShadowCaster() && item.ShadowVolumeValid())
            Add(leaf.shadow, item.ShadowVolume(), 1);
    });
    const Vec2 centre = GetPosition(index);
    for (eHalf* half : {&leaf.view, &leaf.shadow}) {
        if (half->count == 0)
            half->box = {Vec3(centre.x, centre.y, 0), Vec3(centre.x, centre.y, 0)};
        half->open = 1;
    }
    while (index.level > 0) {
        index = eIndex{index.x / 2, index.y / 2, index.level - 1};
        eNode& parent = GetNode(index);
        const eNode* children[4];
        for (int32_t i = 0; i < 4; ++i)
            children[i] = &GetNode(Child(index, i));
        Sum(parent.view, {&children[0]->view, &children[1]->view, &children[2]->view, &children[3]->view});
        Sum(parent.shadow, {&children[0]->shadow, &children[1]->shadow, &children[2]->shadow, &children[3]->shadow});
    }
}

void ePyramid::InsertChanged(const eItem& item)
{
    if (!closed_)
        changed_.PushBack(item);
}

void ePyramid::Insert(const eItem& item, const Vec2& position)
{
    if (closed_ || !Valid())
        return;
    xEntity::eEntity* entity = item.Entity();
    if (entity)
        eOcclusion::Give(*entity);
    if (!Usable(item.ViewVolume())) {
        xDebug::Warning(0, kInvalidBox,
                        format("ePyramid::Insert failed: invalid bounding box %1%") % xEntity::Dump(entity));
        return;
    }
    eIndex leaf;
    GetLeafIndex(leaf, position);
    GetLeaf(leaf).PushBack(item);
    Refresh(leaf);
}

void ePyramid::Delete(const eItem& item, const Vec2& position)
{
    if (!Valid())
        return;
    eIndex leaf;
    GetLeafIndex(leaf, position);
    if (GetLeaf(leaf).Remove(item))
        Refresh(leaf);
}

void ePyramid::Update(const eItem& item, const Vec2& from, const Vec2& to)
{
    if (!Valid())
        return;
    eIndex old, now;
    GetLeafIndex(old, from);
    GetLeafIndex(now, to);
    if (old.x == now.x && old.y == now.y) {
        if (GetLeaf(old).Contains(item))
            Refresh(old);
        return;
    }
    if (!GetLeaf(old).Remove(item))
        return;
    GetLeaf(now).PushBack(item);
    Refresh(old);
    Refresh(now);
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

}  // namespace xSpatial::xView
