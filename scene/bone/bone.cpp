// The bone tree: links, lazy world matrices, look-ups and painting.
#include "scene/bone/bone.h"

#include <cassert>
#include <utility>

#include "render/mesh/group_mesh.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_name_index.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view.h"
#include "scene/view/view_render_info.h"

namespace xBone {
namespace {

// The bones a search walks before the tree gets its name index: a small tree
// is not worth one.
constexpr int kWalkedBones = 64;

// The state bits that tell the bone's class: a copy keeps its own.
constexpr uint16_t kClassBits = eBone::eB_Skeleton | eBone::eB_IK_Available;

}  // namespace

eBone::eBone() : base_(Matrix34::ID), world_(Matrix34::ID), color_(xColors::WHITE) {}

eBone::eBone(const eBone& other) : eResource(other), eIR_Item<eBone, const char*>(other)
{
    CopyOwn(other);
}

eBone& eBone::operator=(const eBone& other)
{
    if (this != &other)
        CopyOwn(other);
    return *this;
}

void eBone::CopyOwn(const eBone& other)
{
    externalParams_ = other.externalParams_;
    base_ = other.base_;
    world_ = other.world_;
    parameters_ = other.parameters_;
    Name(other.name_);
    color_ = other.color_;
    syncFrame_ = other.syncFrame_;
    // The stamp is this bone's own: its world may be another now.
    ++worldStamp_;
    Changed();
    // The copy is no skeleton unless it is one by its own class; a lone
    // bone's world is its base.
    bits_ = uint16_t((other.bits_ & ~kClassBits) | (bits_ & kClassBits) | eB_Dirty);
}

eBone::~eBone()
{
    Changed();
    for (eBone* child : childs_) {
        child->parent_ = nullptr;
        delete child;
    }
    childs_.clear();
    DestroyViews();
}

void eBone::DestroyViews()
{
    eViews views;
    views.swap(views_);
    for (eView* view : views)
        view->OnDestroy();
}

eBone* eBone::Root()
{
    eBone* bone = this;
    while (bone->parent_)
        bone = bone->parent_;
    return bone;
}

const eBone* eBone::Root() const { return const_cast<eBone*>(this)->Root(); }

void eBone::Name(const eTag& name)
{
    if (name == name_)
        return;
    eBone* root = Root();
    xInternal::eNameIndex* index = root->index_.get();
    if (index)
        index->RemoveOne(this);
    name_ = name;
    if (index)
        index->AddOne(this);
    if (root->IsSkeleton()) {
        static_cast<eSkeleton*>(root)->treeSerial_ = eSkeleton::NextTreeSerial();
        root->Changed();
    }
}

void eBone::Color(eRGBAColor color)
{
    if (color == color_)
        return;
    color_ = color;
    OnColor();
}

void eBone::OnColor()
{
    // Before the scene is ready its views and group meshes are not made yet.
    if (!xScene::state.Ready())
        return;
    if (GroupMeshAllowed(this)) {
        UpdateGroupMesh(this, xRender::GMU_REMOVE);
        UpdateGroupMesh(this, xRender::GMU_ADD);
    }
    for (eView* view : views_)
        view->OnColor();
}

void eBone::OnParametersChanged()
{
    for (eView* view : views_)
        view->OnBoneParametersChanged();
}

void eBone::FK_Visible(bool on)
{
    Visible(on);
    for (eBone* child : childs_)
        child->FK_Visible(on);
}

void eBone::Enabled(bool on)
{
    if (Enabled() == on)
        return;
    Bit(eB_Enabled, on);
    for (eBone* child : childs_)
        child->Enabled(on);
}

const Matrix34& eBone::MatrixWorld() const
{
    UpdateMatrixWorld();
    return world_;
}

void eBone::MatrixWorld(const Matrix34& world)
{
    // world = J·base'·P with J the joint alone, so base = J⁻¹·W·P⁻¹.
    Matrix34 joint = Matrix34::ID;
    ApplyLocalMatrix(joint);
    Matrix34 jointInverse;
    Matrix34 parentInverse;
    if (jointInverse.SetInverse(joint) && parentInverse.SetInverse(MatrixParent())) {
        Matrix34 base;
        base.SetMultiply(jointInverse, world);
        base.PostMultiply(parentInverse);
        base_ = base;
    }
    FK_Invalidate();
}

const Matrix34& eBone::MatrixParent() const { return parent_ ? parent_->MatrixWorld() : Matrix34::ID; }

void eBone::UpdateMatrixWorld() const
{
    if (!(bits_ & eB_Dirty))
        return;
    Matrix34 local;
    BuildJointMatrix(local);
    // The product is made in a local, which the compiler keeps in
    // registers, and stored once: made in place it went through a stack
    // copy whose parts were written and read back at different widths.
    Matrix34 world;
    world.SetMultiply(local, MatrixParent());
    world_ = world;
    bits_ = uint16_t(bits_ & ~eB_Dirty);
}

void eBone::FK_Calc(bool all)
{
    UpdateMatrixWorld();
    if (all)
        for (eBone* child : childs_)
            child->FK_Calc(true);
}

void eBone::BuildJointMatrix(Matrix34& out) const
{
    out = base_;
    ApplyLocalMatrix(out);
}

void eBone::FK_Invalidate()
{
    // The skeleton hears once, however many bones turned dirty.
    if (InvalidateBelow())
        MarkChanged(Root());
}

bool eBone::InvalidateBelow()
{
    bool turned = !(bits_ & eB_Dirty);
    bits_ = uint16_t(bits_ | eB_Dirty);
    ++syncFrame_;
    ++worldStamp_;
    Changed();
    for (eBone* child : childs_)
        turned = child->InvalidateBelow() || turned;
    return turned;
}

void eBone::MarkChanged(eBone* root)
{
    if (root->IsSkeleton())
        static_cast<eSkeleton*>(root)->ViewVolumeChanged(true);
}

void eBone::LinkTo(eBone* parent)
{
    if (!parent || parent_)
        return;
    slot_ = uint32_t(parent->childs_.size());
    parent->childs_.push_back(this);
    parent_ = parent;
    // The subtree's own index, if it had one, gives way to the tree's.
    index_.reset();
    eBone* root = Root();
    if (root->index_)
        root->index_->Add(this);
    InvalidateBelow();
    MarkChanged(root);
    root->OnTreeChanged();
}

void eBone::Unlink()
{
    if (!parent_)
        return;
    eBone* oldRoot = Root();
    if (oldRoot->index_)
        oldRoot->index_->Remove(this);
    eChilds& siblings = parent_->childs_;
    assert(slot_ < siblings.size() && siblings[slot_] == this);
    siblings.erase(siblings.begin() + slot_);
    for (size_t i = slot_; i < siblings.size(); ++i)
        siblings[i]->slot_ = uint32_t(i);
    slot_ = 0;
    oldRoot->OnTreeChanged();
    if (oldRoot->IsSkeleton())
        static_cast<eSkeleton*>(oldRoot)->ViewVolumeChanged(true);
    parent_ = nullptr;
    FK_UnlockAll();
    FK_Invalidate();
}

void eBone::KillChilds()
{
    while (!childs_.empty()) {
        eBone* child = childs_.front();
        child->Unlink();
        delete child;
    }
}

void eBone::FK_UnlockAll()
{
    for (eBone* child : childs_)
        child->FK_UnlockAll();
}

eBone* eBone::Find(const eTag& name)
{
    eBone* root = Root();
    if (!root->index_) {
        eBone* found = nullptr;
        if (xInternal::eNameIndex::Walk(this, name, kWalkedBones, found))
            return found;
        root->index_ = std::make_unique<xInternal::eNameIndex>(root);
    }
    return root->index_->First(name, this);
}

const eParameter* eBone::Param(const char* name) const
{
    return parameters_ && name ? std::as_const(*parameters_).Find(name) : nullptr;
}

eParameters& eBone::Parameters()
{
    if (!parameters_)
        parameters_ = std::make_shared<eParameters>();
    return *parameters_;
}

void eBone::AddView(eView* view)
{
    if (!view)
        return;
    views_.push_back(view);
    view->Bone(this);
}

eBone::eViews eBone::TakeViews(bool (*pick)(const eView* view))
{
    eViews taken;
    eViews kept;
    for (eView* view : views_)
        (pick(view) ? taken : kept).push_back(view);
    views_.swap(kept);
    return taken;
}

void eBone::Sync(eBone* source, const eBone* other)
{
    if (!name_.empty()) {
        eBone* from = source ? source->Find(name_) : nullptr;
        if (from)
            MatrixWorld(from->MatrixWorld());
        else if (other && const_cast<eBone*>(other)->Find(name_))
            Enabled(false);
    }
    for (eBone* child : childs_)
        child->Sync(source, other);
}

void eBone::Render()
{
    if (Visible()) {
        const Matrix34& world = MatrixWorld();
        // A coloured bone tints its own views, unless a bone above already
        // tints (the override is no longer white).
        xView::eRenderInfo& info = xView::ri_override;
        const bool tint = !(color_ == xColors::WHITE) && info.color.r == 255 && info.color.g == 255 &&
                          info.color.b == 255;
        const eRGBAColor outerColor = info.color;
        const uint32_t outerFlags = info.flags;
        if (tint) {
            // The override's alpha stays: it is the entity's visibility.
            info.color = eRGBAColor(color_.r, color_.g, color_.b, outerColor.a);
            info.flags |= xView::RI_HIGHLIGHT;
        }
        for (eView* view : views_)
            view->Render(world);
        if (tint) {
            info.color = outerColor;
            info.flags = outerFlags;
        }
    }
    if (Enabled())
        for (eBone* child : childs_)
            child->Render();
}

}  // namespace xBone
