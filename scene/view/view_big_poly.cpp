// The big poly view.
#include "scene/view/view_big_poly.h"

#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_big_mesh.h"

namespace xBigMesh {

eBigPolyView::eBigPolyView()
{
    Flag(F_DECAL_TARGET, true);
    Flag(F_ACTIVE, true);
    Flag(F_SHADOW_CASTER, true);
    Flag(F_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_CASTER, true);
}

eBigPolyView::eBigPolyView(const eBigPolyView& other) : eView(other), name_(other.name_), mesh_(other.mesh_)
{
    if (mesh_)
        mesh_->AddReference();
}

eBigPolyView& eBigPolyView::operator=(const eBigPolyView& other)
{
    if (this == &other)
        return *this;
    eView::operator=(other);
    name_ = other.name_;
    if (other.mesh_)
        other.mesh_->AddReference();
    ReleaseReference(mesh_);
    mesh_ = other.mesh_;
    return *this;
}

eBigPolyView::~eBigPolyView() { ReleaseReference(mesh_); }

void eBigPolyView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* from = static_cast<const eBigPolyView*>(source);
    eView::MakeInstanceLocal(from, key);
    name_ = from->name_;
    if (from->mesh_) {
        from->mesh_->AddReference();
        Mesh(from->mesh_);
        mesh_->Dirty().facesChanged = 1;
    }
}

eResource* eBigPolyView::NewObject(unsigned long) const
{
    auto* view = new eBigPolyView;
    view->Name(Name());
    return view;
}

const eViewRegInfo* eBigPolyView::IR_Info() const { return &xView::xInternal::polyBigInfo; }
const char* eBigPolyView::IR_Id() const { return xView::xInternal::polyBigInfo.key; }

void eBigPolyView::Mesh(eBigMesh* mesh)
{
    ReleaseReference(mesh_);
    mesh_ = mesh;
}

}  // namespace xBigMesh
