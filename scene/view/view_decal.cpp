// Decal and halo views.
#include "scene/view/view_decal.h"

eDecalView::eDecalView()
{
    Flag(F_USE_DECAL, true);
    Flag(F_ACTIVE, true);
    Flag(F_USE_DIRECTION, true);
    Flag(F_USE_SCALE, true);
    ExternalParam(EP_DECAL, true);
}

eDecalView::~eDecalView() = default;

eResource* eDecalView::NewObject(unsigned long) const { return new eDecalView; }

void eDecalView::UseDecal(bool use)
{
    if (use == Flag(F_USE_DECAL))
        return;
    Flag(F_USE_DECAL, use);
    Rebuild();
}

void eDecalView::Rebuild() { Invalidate(); }

