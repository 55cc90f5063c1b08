// The layer kinds that draw differently from their space's base.
#include "render/context/layer_kinds.h"

#include <algorithm>
#include <cmath>

#include "loombase/resource.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/light/shadow.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"

namespace xRender {

void eLayerDialog::Render()
{
    // True here, before the base Render makes the same call with false.
    if (eContext* context = eContext::Current())
        context->SetupDefaultTarget(true);
    eLayer::Render();
}

void eLayerOpaque::RenderBefore()
{
    eLayer3d::RenderBefore();
    // Set after the base's set-up, so this depth choice stands for the draw. With the z pass on no
    // sort is made here, as eLayerZPass::Render sorts the L_OPAQUE queue itself.
    SetupZUsage(xInternal::useZPassLayer ? eLayerDescription::Z_TEST : eLayerDescription::Z_TEST_WRITE);
    if (!xInternal::useZPassLayer)
        SortFrontBack(true);
}

void eLayerAlphaZWrite::RenderBefore()
{
    eLayer3d::RenderBefore();
    // Without a perspective camera the queue keeps its insertion order.
    if (queue_.size() < 2 || cameraPerspective == nullptr)
        return;
    const xGeometry::ePlaneGeneric<Vec3>& nearPlane = cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    // The distances once, then a valid order on them: keys less than one
    // apart have no set order anyway. Not a number counts as nearest.
    keyed_.clear();
    for (ePrimitive* p : queue_) {
        // A NaN key would break the strict ordering std::sort needs, so it becomes minus infinity:
        // distances 5, NaN and 2 draw as NaN, 2, 5.
        const float k = nearPlane.Distance(p->transform.Position());
        keyed_.push_back({0, 0, std::isnan(k) ? -INFINITY : k, p});
    }
    std::sort(keyed_.begin(), keyed_.end(), [](const eSortEntry& a, const eSortEntry& b) { return a.depth < b.depth; });
    for (size_t i = 0; i < keyed_.size(); ++i)
        queue_[i] = keyed_[i].primitive;
}

// This material_ is the pass's own, held until the destructor; eLayer's private member of the same
// name tracks the open run.
eLayerZPass::eLayerZPass(eLayerDescription& description)
    : eLayer3d(description), material_(xMaterial::Create("zpass"))
{
}

eLayerZPass::~eLayerZPass() { ReleaseReference(material_); }

bool eLayerZPass::NeedRender() const
{
    const eLayer* opaque = L_OPAQUE(nullptr);
    return opaque != nullptr && opaque->NeedRender();
}

void eLayerZPass::RenderBefore()
{
    eLayer3d::RenderBefore();
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, false);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, false);
    // No colour channel is written, which leaves depth as the pass's only output.
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
}

void eLayerZPass::Render()
{
    eLayer* opaque = L_OPAQUE(nullptr);
    if (opaque == nullptr)
        return;
    // Put back however the drawing ends.
    struct eShadowMode {
        // The initializer runs before the constructor's body, so it saves the old mode before 1
        // replaces it.
        int previous = xShadow::mode;
        eShadowMode() { xShadow::mode = 1; }
        ~eShadowMode() { xShadow::mode = previous; }
    } shadowMode;
    // Sorted before the loop swaps materials, since the sort reads each primitive's own material
    // flags. The opaque queue keeps this order afterwards.
    opaque->SortFrontBack(true);
    dev->BeginScene();
    RenderBefore();
    for (ePrimitive* p : opaque->Primitives()) {
        xMaterial::eMaterial* own = p->GetMaterial();
        // This reference keeps the primitive's own material alive while the pass's stands in for
        // it; it is released once the material is back.
        if (own != nullptr)
            own->AddReference();
        p->Material(material_, false);
        p->layer = L_NONE;
        RenderPrepare(p);
        p->Execute();
        p->layer = L_OPAQUE;
        p->Material(own, false);
        ReleaseReference(own);
    }
    dev->EndScene();
}

}  // namespace xRender
