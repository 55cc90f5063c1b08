// The application's main render context and its frame.
#include "app/application_render.h"

#include <utility>

#include "app/internal/app_settings.h"
#include "app/internal/elapsed_ms.h"
#include "base/set.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/scene/scene_quant_control.h"
#include "ui/ui_frame.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/device/device_startup.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/effect/occlusion.h"
#include "render/mesh/poly_mesh.h"
#include "render/text/text.h"

namespace xApp {

using eRow = eRenderOrderRow;

// Builds the main render context on first use and draws each screen frame through it. RC creates
// the context and SetupRC fills it from the table below, whose row order becomes the drawing
// order. RenderScreen then pushes that context, commits the bones, lets the interface render into
// it, has Draw send it to the back buffer, and presents. Two frame-done queries change places at
// the end of a frame, and RenderBusy and RenderWait look at whichever stands first.
const eRenderOrderRow renderOrder[31] = {
    {"sprite.batching", eRow::ALWAYS},
    {"sorting.stripe", eRow::ALWAYS},
    {"sprite.mesh", eRow::ALWAYS},
    {"line.mesh", eRow::ALWAYS},
    {"shadowcaster", eRow::ALWAYS},
    {"water_reflection", eRow::ALWAYS},
    {"fogofwar", eRow::ALWAYS},
    {"zpass", eRow::WITH_ZPASS_LAYER},
    {"clear", eRow::ALWAYS},
    {"background", eRow::ALWAYS},
    {"entity_opaque", eRow::ALWAYS},
    {"entity_opaque_biased", eRow::ALWAYS},
    {"ground", eRow::ALWAYS},
    {"occlusion_test", eRow::WITH_OCCLUSION_CULLING},
    {"entity_alphatest", eRow::ALWAYS},
    {"groundstatic", eRow::ALWAYS},
    {"grounddecal", eRow::ALWAYS},
    {"grounddynamic", eRow::ALWAYS},
    {"groundshadow", eRow::ALWAYS},
    {"waterscissor", eRow::ALWAYS},
    {"water", eRow::ALWAYS},
    {"alpha", eRow::ALWAYS},
    {"alphazwrite", eRow::ALWAYS},
    {"halo", eRow::ALWAYS},
    {"glow", eRow::ALWAYS},
    {"refraction", eRow::ALWAYS},
    {"debug", eRow::ALWAYS},
    {"info", eRow::ALWAYS},
    {"pp_bloom", eRow::ALWAYS},
    {"pp_motion_blur", eRow::ALWAYS},
    {"dialog", eRow::ALWAYS},
};

namespace {

// SetupRC asks this while filling the context, so a setting changed afterwards does not by itself
// add or remove a row in a context that exists.
bool Holds(eRow::eWhen when)
{
    switch (when) {
    case eRow::WITH_ZPASS_LAYER: {
        // Looked up by name and type, since the cast is valid only for a set of bool. A setting
        // that is not found counts as false and the row is left out.
        const auto* set = static_cast<const xSet::eSet<bool>*>(xSet::Find("r_useZPassLayer", &typeid(bool)));
        return set != nullptr && set->Value();
    }
    case eRow::WITH_OCCLUSION_CULLING:
        return xRender::xOcclusion::cullingAvailable;
    case eRow::ALWAYS:
        break;
    }
    return true;
}

}  // namespace

xRender::eContext& eApplication::RC()
{
    if (!context_) {
        // Must be stored before SetupRC runs: SetupRC calls RC for the rows it adds and would
        // otherwise come back here without end.
        context_ = std::make_unique<xRender::eContext>();
        SetupRC();
    }
    return *context_;
}

void eApplication::SetupRC()
{
    for (const eRenderOrderRow& row : renderOrder) {
        if (!Holds(row.when))
            continue;
        // Probed: an operation of a library that is not loaded is left out.
        xRender::eOperationDescription* description = xRender::eOperationDescription::Find(row.name);
        if (description != nullptr)
            RC().Add(xRender::eOperationId(description), xRender::OP_NONE);
    }
}

void eApplication::RenderRC()
{
    // Reads context_ directly instead of calling RC, so nothing is built here; before the first RC
    // call there is simply nothing to draw.
    if (!context_ || xRender::dev == nullptr)
        return;
    context_->Target(xRender::dev->BackBuffer(), xRender::dev->DepthBuffer());
    context_->Render();
    context_->Clear();
    ++xRender::renderFrame;
}

void eApplication::Draw() { RenderRC(); }

void eApplication::RenderScreen()
{
    // The flag turns away a nested call made while a frame is being drawn. From here on the push
    // and pop pairs must stay balanced, so a new early return further down would have to undo
    // them.
    if (drawing_ || xUi::GetDesktop() == nullptr || !xRender::screen.GetReady())
        return;
    drawing_ = true;
    xRender::eContext& context = RC();
    xRender::eContext::Push(&context);
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    // The same pointer serves the pop at the end, so the control has to outlive the frame.
    if (control != nullptr)
        control->InsideQuantPush(false);
    context.Clear();
    xBone::CommitAnimation();
    xUi::Render();
    Draw();
    // Issued after the frame's drawing, so the query is finished only when the GPU has got through
    // that work.
    if (xRender::frameDoneQuery0 != nullptr)
        xRender::frameDoneQuery0->Issue(D3DISSUE_END);
    xRender::screen.Present();
    const int pause = xInternal::sleepRender.Value();
    if (pause > 0) {
        // Spinning: the frame keeps the thread.
        const uint64_t presented = eHRTimeImpl::Current();
        while (xInternal::ElapsedMs(int64_t(eHRTimeImpl::Current() - presented)) < pause) {
        }
    }
    // Has to come before the swap: RenderBusy reads frameDoneQuery0, which is still the query
    // issued for this frame.
    if (xInternal::waitForRenderDone.Value() && xRender::frameDoneQuery0 != nullptr)
        RenderWait();
    // Between frames frameDoneQuery0 is therefore the older query: after frame 5 it is the one
    // issued in frame 4.
    std::swap(xRender::frameDoneQuery0, xRender::frameDoneQuery1);
    xRender::xText::Purge();
    if (control != nullptr)
        control->InsideQuantPop();
    xRender::eContext::Pop();
    drawing_ = false;
}

bool eApplication::RenderBusy() const
{
    // The flush sends queued commands to the GPU; without it a caller that loops on this could
    // wait forever. Only S_FALSE means busy, so an error such as a lost device ends the wait too.
    return xRender::frameDoneQuery0 != nullptr &&
           xRender::frameDoneQuery0->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE;
}

eHRTime eApplication::RenderWait()
{
    // Spins without yielding the thread and returns the time spent, close to zero when there is no
    // query.
    const uint64_t start = eHRTimeImpl::Current();
    while (RenderBusy()) {
    }
    return eHRTimeImpl::TickToTime(int64_t(eHRTimeImpl::Current() - start));
}

}  // namespace xApp
