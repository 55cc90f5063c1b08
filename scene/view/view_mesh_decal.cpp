// Decals on meshes: the pool of a bone, its views by material and ordering
// value, and the service's Add and Remove.
#include "scene/view/view_mesh_decal.h"

#include <algorithm>

#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone.h"

namespace xView::xMeshDecal {

namespace {

// Groups a bone's decals into views by ordering value and by material, or by the material's first
// bitmap when asked, and keeps the views sorted so that lower values paint first. Add gets the
// bone's pool, lets it find or make the matching view, and has that view build the geometry under
// the pool's next id. Remove offers the id to every view, because the id does not say which one
// holds it. A view without a mesh or sub-mesh matches nothing.
bool Matches(const eMeshDecalView& view, const xRender::xMaterial::eMaterial* material, uint16_t order, bool byBitmap)
{
    const eMeshDecalMesh* mesh = view.DecalMesh();
    if (view.Order() != order || !mesh || mesh->SubMeshes().empty())
        return false;
    const xRender::xMaterial::eMaterial* own = mesh->SubMeshes().front().material;
    if (!byBitmap)
        return own == material;
    return own && material && own->Bitmap(0) == material->Bitmap(0);
}

}  // namespace

eMeshDecalViewPool::~eMeshDecalViewPool()
{
    for (eMeshDecalView*& view : views_)
        ReleaseReference(view);
}

eResource* eMeshDecalViewPool::NewObject(unsigned long) const { return new eMeshDecalViewPool; }

void eMeshDecalViewPool::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* pool = static_cast<const eMeshDecalViewPool*>(source);
    MakeInstanceLocal(pool, key);
    // The copied views bring their decals along, so the counter must continue from the source's or
    // new decals could repeat their ids.
    nextId_ = pool->nextId_;
    for (const eMeshDecalView* view : pool->views_)
        views_.push_back(static_cast<eMeshDecalView*>(view->GetInstance(1)));
}

void eMeshDecalViewPool::Paint(const Matrix34& world)
{
    for (eMeshDecalView* view : views_)
        view->Paint(world);
}

eMeshDecalView* eMeshDecalViewPool::View(xRender::xMaterial::eMaterial* material, uint16_t order, bool byBitmap,
                                         bool& made)
{
    made = false;
    for (eMeshDecalView* view : views_)
        if (Matches(*view, material, order, byBitmap))
            return view;
    auto* view = new eMeshDecalView(material, order);
    // Inserting before the first greater value keeps the order ascending and puts the new view
    // behind its equals: a new 1 in 0, 1, 3 lands just before the 3.
    const auto later = std::find_if(views_.begin(), views_.end(), [&](const eMeshDecalView* v) { return v->Order() > order; });
    views_.insert(later, view);
    // The view projects onto its bone's meshes, so it needs the bone before Add calls Build.
    view->Bone(Bone());
    made = true;
    return view;
}

void eMeshDecalViewPool::Drop(eMeshDecalView* view)
{
    const auto at = std::find(views_.begin(), views_.end(), view);
    // A view that is not in this pool is left alone, its reference included.
    if (at == views_.end())
        return;
    // Erased before the release, so the list does not keep a pointer to a view that may be gone.
    views_.erase(at);
    view->Bone(nullptr);
    ReleaseReference(view);
}

eMeshDecalViewPool* Pool(xBone::eBone* bone)
{
    for (eView* view : bone->Views())
        if (view->Type() == eMeshDecalViewPool::static_type)
            return static_cast<eMeshDecalViewPool*>(view);
    auto* pool = new eMeshDecalViewPool;
    bone->AddView(pool);
    return pool;
}

eDecalId Add(xBone::eBone* bone, xRender::xSprite::eSprite* sprite, const Matrix34& m, unsigned short order,
             bool byBitmap)
{
    eMeshDecalViewPool* pool = Pool(bone);
    bool made = false;
    eMeshDecalView* view = pool->View(sprite->Material(), order, byBitmap, made);
    const uint32_t id = view->Build(pool->NextId(), sprite, m);
    if (id == 0) {
        // Nothing kept: a view made for it is no use to anyone.
        if (made)
            pool->Drop(view);
        return eDecalId(0);
    }
    // The id advances only after a successful build, so a failed one is offered again. After
    // 0xFFFFFFFF the sum wraps to 0, which means "nothing added", so counting resumes at 1.
    const uint32_t next = pool->NextId() + 1;
    pool->NextId(next == 0 ? 1 : next);
    return eDecalId(id);
}

void Remove(xBone::eBone* bone, eDecalId id)
{
    for (eMeshDecalView* view : Pool(bone)->Views())
        view->Remove(static_cast<uint32_t>(id.Get()));
}

}  // namespace xView::xMeshDecal
