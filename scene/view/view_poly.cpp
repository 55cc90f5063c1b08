// The poly view.
#include "scene/view/view_poly.h"

#include "io/sdl_iterator.h"
#include "scene/bone/bone.h"
#include "io/sdl_reader.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_render_info.h"

ePolyView::ePolyView()
{
    Flag(F_ACTIVE, true);
    Flag(F_SHADOW_CASTER, true);
    Flag(F_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_CASTER, true);
}

ePolyView::~ePolyView() = default;

void ePolyView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void ePolyView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("lod"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    lod_ = static_cast<uint8_t>(reader.GetInt());
    last_ = false;
    while (reader.Test(xIo::xSdl::lexIdent))
        if (reader.GetIdent(true) == "last")
            last_ = true;
}

void ePolyView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const ePolyView*>(source), key);
}

void ePolyView::MakeInstanceLocal(const ePolyView* source, unsigned long)
{
    lod_ = source->lod_;
    last_ = source->last_;
}

eResource* ePolyView::NewObject(unsigned long) const { return new ePolyView; }

void ePolyView::OnBone()
{
    eView::OnBone();
    if (Bone() && Name().empty() && Bone()->Name() != Name())
        Name(Bone()->Name());
}

void ePolyView::ValidateSyncFrame()
{
    if (Bone())
        syncFrame_ = Bone()->SyncFrame();
}

bool ePolyView::DrawnAt(const xView::xLod::eInfo* level) const
{
    const uint32_t current = level ? (level->flags & xView::xLod::LF_LEVEL) : 0;
    return lod_ == current || (last_ && current > lod_);
}

void ePolyView::Paint(const Matrix34&)
{
    if (!DrawnAt(xView::currentLOD) || !mesh_)
        return;
}
