// Layers: the device state of 2D and 3D layers.
#include "render/context/layer_space.h"

#include "render/context/camera.h"
#include "render/context/shader_setup.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"

namespace xRender {

namespace {

// Sets the Direct3D render states that a layer's primitives are drawn under. A 2D layer turns
// depth, stencil and multisampling off before drawing and multisampling back on afterwards. A 3D
// layer takes depth use, bias and sort order from its description, and sorts its queue last.
constexpr uint32_t kAllChannels = 15;

}  // namespace

eLayer2d::eLayer2d(eLayerDescription& description) : eLayer(description, cameraParallel) {}

void eLayer2d::SetupDesc(eLayerDescription* description)
{
    description->flags.Flag(OPF_HAZE_OFF, true);
    description->flags.Flag(OPF_2D, true);
}

void eLayer2d::RenderBefore()
{
    dev->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    dev->SetRenderState(D3DRS_ZENABLE, false);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, false);
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, kAllChannels);
    dev->SetRenderState(D3DRS_STENCILENABLE, false);
    dev->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, false);
    // The null test matters when cameraParallel is itself null: two nulls would compare equal and
    // be dereferenced.
    if (Camera() != nullptr && Camera() == cameraParallel)
        SetupShaderViewProjection(*Camera());
}

void eLayer2d::RenderAfter()
{
    // The 3D set-up leaves multisampling alone, so a 3D layer drawn next relies on it being on
    // again here.
    eLayer::RenderAfter();
    dev->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, true);
}

eLayer3d::eLayer3d(eLayerDescription& description) : eLayer(description, cameraPerspective) {}

void eLayer3d::RenderBefore()
{
    dev->SetRenderState(D3DRS_FILLMODE, xInternal::wireframe ? D3DFILL_WIREFRAME : D3DFILL_SOLID);
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, kAllChannels);
    dev->SetRenderState(D3DRS_STENCILENABLE, false);
    SetupShaderHazeBoundary();
    const eLayerDescription& description = Description();
    SetupZUsage(description.zMode);
    SetupProjMatrix(description.depthBias);
    switch (description.sortMode) {
    case 1:
        // Without depth in the key, primitives of one group keep their queue order.
        SortFrontBack(false);
        break;
    case 2:
        SortBackFront();
        break;
    case 3:
        SortFrontBack(true);
        break;
    default:
        break;
    }
}

void eLayer3d::SetupZUsage(eLayerDescription::eZMode mode)
{
    const bool test = mode == eLayerDescription::Z_TEST || mode == eLayerDescription::Z_TEST_WRITE;
    dev->SetRenderState(D3DRS_ZENABLE, test);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, mode == eLayerDescription::Z_TEST_WRITE);
    if (test)
        dev->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
}

void eLayer3d::SetupProjMatrix(float bias)
{
    if (Camera() == nullptr)
        return;
    // Set before the upload, and for a bias of 0 too, so a value left on a shared camera is
    // replaced.
    Camera()->SetDepthBias(bias);
    SetupShaderViewProjection(*Camera());
}

}  // namespace xRender
