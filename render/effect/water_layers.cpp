/*
 * Draws the queued mirrored copies into the reflection target and sets up the two layers that show
 * the water surface. The reflection layer binds the target, puts the mirrored camera in place of
 * the perspective one, sorts and draws its queue, then restores both. Its frame ends by clearing
 * thereAreReflectors, so it is skipped until something sets that flag again.
 */
#include "render/effect/water_layers.h"

#include <algorithm>

#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/water.h"
#include "render/sprite/target.h"

namespace xRender::xWater {

// A clip-space point c stands for the world point M*c, so p.(M*c) equals (transposed M*p).c. That
// is why the inverse matrix is read by columns here; an identity matrix gives the plane back
// unchanged.
void ClipPlane(const xGeometry::ePlaneGeneric<Vec3>& plane, const Matrix44& unxform, float out[4])
{
    const float p[4] = {plane.normal.x, plane.normal.y, plane.normal.z, plane.offset};
    for (int j = 0; j < 4; ++j)
        out[j] = p[0] * unxform.e[j * 4 + 0] + p[1] * unxform.e[j * 4 + 1] + p[2] * unxform.e[j * 4 + 2] +
                 p[3] * unxform.e[j * 4 + 3];
}

bool eLayerReflection::NeedRender() const { return thereAreReflectors && ReflectionTarget() != nullptr; }

void eLayerReflection::RenderBefore()
{
    eLayer3d::RenderBefore();
    dev->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, false);
    dev->SetRenderState(D3DRS_CLIPPLANEENABLE, 1);
    const eContext* context = eContext::Current();
    if (context == nullptr || queue_.empty())
        return;
    // Grouping the copies by layer lets Render set the projection once per run of equal layers;
    // the stable sort keeps their queue order inside a run.
    std::stable_sort(queue_.begin(), queue_.end(), [context](const ePrimitive* a, const ePrimitive* b) {
        return context->Compare(a->layer, b->layer) < 0;
    });
}

void eLayerReflection::Render()
{
    eContext* context = eContext::Current();
    eTarget* target = ReflectionTarget();
    if (context == nullptr || target == nullptr)
        return;
    context->SetupCustomTarget(target->Surface(), target->DepthBuffer());
    context->ClearTarget();
    Camera(reflectionCamera);
    eCamera* const perspective = cameraPerspective;
    // Code that reads the perspective camera while drawing, such as the eye position in the water
    // material, must see the mirrored one; the old pointer is put back at the end.
    cameraPerspective = reflectionCamera;
    reflectionCamera->SetDepthBias(0);
    dev->BeginScene();
    RenderBefore();
    float plane[4];
    ClipPlane(reflectionPlane, reflectionCamera->UnxformMatrix(), plane);
    if (IDirect3DDevice9* device = dev->Device())
        device->SetClipPlane(0, plane);
    eLayerId previous = L_NONE;
    for (size_t i = 0; i < queue_.size(); ++i) {
        ePrimitive* primitive = queue_[i];
        // The test for the first index forces a projection setup even if that copy's layer equals
        // L_NONE.
        if (i == 0 || !(primitive->layer == previous)) {
            SetupProjMatrix(primitive->layer->depthBias);
            previous = primitive->layer;
        }
        RenderPrepare(primitive);
        // Set after RenderPrepare and for each copy, because depth writing follows the copy's
        // source layer, not this one.
        dev->SetRenderState(D3DRS_ZWRITEENABLE, primitive->layer->zMode == eLayerDescription::Z_TEST_WRITE);
        primitive->Execute();
    }
    RenderAfter();
    dev->EndScene();
    context->SetupDefaultTarget(true);
    cameraPerspective = perspective;
}

void eLayerReflection::RenderAfter()
{
    eLayer::RenderAfter();
    dev->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, true);
    dev->SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
    thereAreReflectors = false;
}

void eLayerReflection::SetupDesc(eLayerDescription* description) { description->zMode = eLayerDescription::Z_TEST; }

void eLayerScissor::RenderBefore()
{
    eLayer3d::RenderBefore();
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
    // With colour writes off, the order cannot change the picture, so no distance sort is needed.
    SortFrontBack(false);
}

void eLayerScissor::SetupDesc(eLayerDescription* description)
{
    description->depthBias = 1.0f;
    description->zMode = eLayerDescription::Z_TEST_WRITE;
}

void eLayerWater::SetupDesc(eLayerDescription* description)
{
    description->zMode = eLayerDescription::Z_TEST;
    for (const eOperationFlags::eId2* flag : {&OPF_FOG_USING_MAP, &OPF_LIGHTING, &OPF_SHADOW})
        description->flags.Flag(*flag, true);
}

}  // namespace xRender::xWater
