// The view base: its fields, flags, reading and instancing.
#include "scene/view/view.h"

#include <cassert>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/randomizer.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"

namespace {

// Carries the state common to views: LoadLocal fills it from a description block,
// MakeInstanceLocal copies it into an instance, Bone attaches the view, and Render paints it while
// it is visible. Attaching and detaching both go through OnBone with bone_ already updated, so the
// hooks see the new bone or null. Invalidate works the other way, telling the skeleton at the root
// of the bone tree.
constexpr xDebug::eWhere kInvalidParam{"flexibleflags_serialize", 23};

}  // namespace

eView::eView() : layer_(xRender::L_NONE) { flags_.Flag(F_VISIBLE, true); }

eView::~eView() = default;

void eView::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

void eView::MakeInstance(const eResource* source, unsigned long key)
{
    MakeInstanceLocal(static_cast<const eView*>(source), key);
}

eResource* eView::NewObject(unsigned long) const { return new eView; }

void eView::OnBone() { OnBoneParametersChanged(); }

void eView::OnDestroy()
{
    if (bone_) {
        bone_ = nullptr;
        OnBone();
    }
    // The release may delete the view, so no member may be touched after it.
    eView* self = this;
    ReleaseReference(self);
}

void eView::Animation(int bits)
{
    // The tests run in order: 3 sets the flag and then clears it, while 5 sets it and its bit 4
    // has no effect here.
    if (bits & 1)
        Flag(F_ANIMATING, true);
    if (bits & 2)
        Flag(F_ANIMATING, false);
}

uint32_t eView::RIX_Handle()
{
    uint32_t changes = 0;
    if (xRix::SublevelBegin("shadow")) {
        if (ExternalParam(EP_SHADOW_CASTER)) {
            bool caster = Flag(F_SHADOW_CASTER);
            // The comparison keeps a write of the value already held from being reported as a
            // change.
            if (xRix::ServeCopy("caster", caster) && caster != Flag(F_SHADOW_CASTER)) {
                Flag(F_SHADOW_CASTER, caster);
                changes = SHADOW_CHANGE;
            }
        }
        if (ExternalParam(EP_SHADOW_RECEIVER)) {
            bool receiver = Flag(F_SHADOW_RECEIVER);
            if (xRix::ServeCopy("receiver", receiver))
                Flag(F_SHADOW_RECEIVER, receiver);
        }
        xRix::SublevelEnd();
    }
    if (ExternalParam(EP_STATE)) {
        bool animating = Animating();
        if (xRix::ServeCopy("animating", animating) && animating)
            Animation(5);
    }
    return changes;
}

void eView::Render(const Matrix34& world)
{
    assert(xRnd::randomizer != &xRnd::synced);
    if (Flag(F_VISIBLE))
        Paint(world);
}

void eView::Invalidate()
{
    Flag(F_VALID, false);
    if (!bone_)
        return;
    xBone::eBone* root = bone_->Root();
    if (root->IsSkeleton())
        static_cast<eSkeleton*>(root)->ViewVolumeChanged(true);
}

void eView::Bone(xBone::eBone* bone)
{
    // Setting the same bone again does not run the hook; replacing a held bone by null does.
    if (bone == bone_)
        return;
    bone_ = bone;
    OnBone();
}

void eView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    using namespace xIo::xSdl;
    if (item.Flags() & eReaderIterator::closing)
        return;
    eReader& reader = item.Reader();
    if (item.Flags() & eReaderIterator::opening) {
        if (reader.Test(lexString))
            name_ = eTag(reader.GetString());
        return;
    }
    if (item.IsKey("name")) {
        name_ = eTag(reader.GetString());
        return;
    }
    if (item.IsKey("layer")) {
        const xRender::eOperationId operation(reader.GetIdent(false).c_str());
        layer_ = xRender::eLayerId(
            static_cast<xRender::eLayerDescription*>(const_cast<xRender::eOperationDescription*>(operation.Description())));
        return;
    }
    if (item.IsKey("external_params")) {
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            it.MarkHandled();
            const string name = it.Token().text;
            const eFlagId id = eViewExternalParams::Definition().Find(name.c_str());
            // Read before the name is judged, so that after an unknown name the reader has passed
            // its boolean and the loop can go on.
            const bool value = reader.GetBool();
            // The mod's name: told, its value read, and nothing set.
            if (id == eViewExternalParams::None) {
                xDebug::Warning(0, kInvalidParam, format("%1%: Invalid flag for %2%") % name %
                                                      xDebug::TypeName(typeid(eViewExternalParams)));
                continue;
            }
            externalParams_.Flag(id, value);
        }
        return;
    }
    // An unknown key is neither marked handled nor has its value read, which leaves both to the
    // caller.
    const eFlagId flag = eViewFlags::Definition().Find(item.Token().text.c_str());
    if (flag != eViewFlags::None) {
        item.MarkHandled();
        flags_.Flag(flag, reader.GetBool());
    }
}

void eView::MakeInstanceLocal(const eView* source, unsigned long)
{
    // The flags come over whole, so an instance of an animating or valid source starts with those
    // flags set. Unlike the copy constructor, this leaves bone_ alone.
    flags_ = source->flags_;
    layer_ = source->layer_;
    name_ = source->name_;
    externalParams_ = source->externalParams_;
}
