#pragma once
// The shadow map's device objects: the target (and the hardware depth
// texture for the cross maps), the casters' shaders, built when the device
// starts and whenever the "shadow" option is set, and the binding of the map
// for the receivers.
//
//     xRender::xShadow::BeginReception();   // before a receiver's first pass
//     ...
//     xRender::xShadow::EndReception();
#include "loombase/options.h"
#include "render/render_api.h"

namespace xRender::xShadow {

// "shadow" of the group "video": "none", "ground_shadowmap",
// "cross_shadowmap", "cross_filter_shadowmap" (an unknown name -1, no
// shadows). Setting it, or applying, rebuilds the map.
class RENDER_API eOpShadow : public eOptions::eParameter {
public:
    eOpShadow() : eParameter("video") {}
    void RIX_Handle() override;
    void ApplyChanges(bool flag) override;
};

// The device start-up's part: the depth-texture check, the low-end rule and
// the map for a shadow type.
RENDER_API void Startup();
// Lets go of the target, the depth texture and the shaders; any time, twice.
RENDER_API void ReleaseDeviceObjects();
// Whether the hardware depth texture is in use.
RENDER_API bool DepthTexture();
// Sampler stage 11, c88-c91 and pixel c10 for a receiver; then stage 11
// unbound.
RENDER_API void BeginReception();
RENDER_API void EndReception();

}  // namespace xRender::xShadow
