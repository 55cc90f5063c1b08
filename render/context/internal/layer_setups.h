#pragma once
// The set-ups of the library's layer descriptions: flags, depth mode,
// depth bias and sort mode, filled on the description's first use.
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender::xInternal::xLayerSetups {

RENDER_LOCAL void Dialog(eLayerDescription* d);
RENDER_LOCAL void Background(eLayerDescription* d);
RENDER_LOCAL void Opaque(eLayerDescription* d);
RENDER_LOCAL void OpaqueBiased(eLayerDescription* d);
RENDER_LOCAL void Ground(eLayerDescription* d);
RENDER_LOCAL void AlphaTest(eLayerDescription* d);
// "groundstatic" and "grounddynamic".
RENDER_LOCAL void OnGround(eLayerDescription* d);
RENDER_LOCAL void GroundDecal(eLayerDescription* d);
RENDER_LOCAL void Alpha(eLayerDescription* d);
RENDER_LOCAL void AlphaZWrite(eLayerDescription* d);
// Sets nothing.
RENDER_LOCAL void Debug(eLayerDescription* d);
RENDER_LOCAL void ZPass(eLayerDescription* d);
// The shadow map's layers: the ground shadow and the casters.
RENDER_LOCAL void GroundShadow(eLayerDescription* d);
// Boxes tested against the depth, never written; no haze.
RENDER_LOCAL void OcclusionTest(eLayerDescription* d);
RENDER_LOCAL void ShadowCaster(eLayerDescription* d);

}  // namespace xRender::xInternal::xLayerSetups
