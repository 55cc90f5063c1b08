// "occlusion_test": the frame's queued boxes, each drawn inside its query
// with colour writes off (or as wireframe under "r_occlusionDrawBoxes").
#include "platform/render_device.h"
#include "render/device/render_device.h"
#include "render/effect/internal/occlusion_state.h"
#include "render/effect/occlusion.h"
#include "render/internal/render_settings.h"
#include "render/internal/shader_constants.h"
#include "render/material/render_flags.h"

namespace xRender {

// Turns the queued records into device queries, one indexed cube draw for each. Render sets the
// shared state once through RenderBefore, then either drops a record or draws it and moves it to
// the issued list. The reference that the detector took when queuing travels with the record, so
// each path must release it or hand it on exactly once.
bool eLayerOcclusionTest::NeedRender() const { return !xOcclusion::xInternal::State().queued.empty(); }

void eLayerOcclusionTest::RenderBefore()
{
    eLayer3d::RenderBefore();
    if (xInternal::occlusionDrawBoxes.Value()) {
        dev->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
        dev->SetRenderState(D3DRS_FILLMODE, D3DFILL_WIREFRAME);
    } else {
        dev->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
    }
    // Blending and alpha test are off so that the box's coverage depends on its geometry and not
    // on shader alpha.
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    const xOcclusion::xInternal::eState& state = xOcclusion::xInternal::State();
    dev->SetVertices(state.cube, 12);
    dev->SetIndices(state.cubeIndices, 0);
    dev->SetVertexFormat(VF_POSITION);
    dev->SetVertexShader(reinterpret_cast<uintptr_t>(state.vertexShader));
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(state.pixelShader));
    const float black[4] = {0, 0, 0, 1};
    dev->SetPixelShaderConstant(2, black, 1);
}

void eLayerOcclusionTest::Render()
{
    xOcclusion::xInternal::eState& state = xOcclusion::xInternal::State();
    dev->BeginScene();
    RenderBefore();
    for (xOcclusion::xInternal::eQueryBox& record : state.queued) {
        xOcclusion::eDetector* detector = record.detector;
        IDirect3DQuery9* query = detector->Query();
        // A count of 1 means that only this record still holds the detector. A detector that gave
        // its query back after queuing also ends here, with a null query.
        if (detector->References() < 2 || query == nullptr) {
            // Its owner let go, or no query could be made.
            detector->Release();
            continue;
        }
        // Begin and end enclose a single draw, so the answer counts this box's pixels alone.
        query->Issue(D3DISSUE_BEGIN);
        xInternal::TransposedRows(13, record.matrix, 3);
        dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 8, 0, 12);
        query->Issue(D3DISSUE_END);
        state.issued.push_back(record);
    }
    // Undoes both modes of RenderBefore, so later drawing gets solid fill and all channels back.
    // The blend, alpha test and cull states stay as they were set.
    dev->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
    dev->SetPixelShader(0);
    dev->EndScene();
    state.queued.clear();
}

}  // namespace xRender
