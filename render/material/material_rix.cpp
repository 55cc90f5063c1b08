// The material's reflected parameters: the groups its external parameters
// show, with the change tags of what a request changed.
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "rix/param.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"

namespace xRender::xMaterial {

// Serves a reflection request for the groups that externalParams_ switches on and returns the
// change tags ORed together. Each value is copied, offered to ServeCopy and written back through
// its setter or field. A wind, colour or glow value that really differs adds EPC_GROUP_MESH; a
// local light change adds no tag.
uint32_t eMaterial::RIX_Handle()
{
    uint32_t changes = 0;
    if (externalParams_.Flag(EP_LOCAL_LIGHT)) {
        bool linked = LinkedLight();
        if (xRix::ServeCopy("local_light", linked))
            LinkedLight(linked);
    }
    const int geometry = GeometryType();
    // A bool can express only these two types; other geometry is not offered, so it cannot be
    // overwritten.
    if (externalParams_.Flag(EP_DEPEND_ON_WIND) && (geometry == GT_SIMPLE || geometry == GT_WIND)) {
        bool wind = geometry == GT_WIND;
        if (xRix::ServeCopy("depend_on_wind", wind) && wind != (geometry == GT_WIND)) {
            GeometryType(wind ? GT_WIND : GT_SIMPLE);
            changes |= uint32_t(EPC_GROUP_MESH.Value());
        }
    }
    if (externalParams_.Flag(EP_LUMINOSITY) && xRix::SublevelBegin("luminosity")) {
        static const xRix::eValueInfo colorInfo = xRix::BrowserInfo("color_browser");
        eRGBAColor color = luminosity_;
        if (xRix::ServeCopy("color", color, colorInfo) && !(color == luminosity_)) {
            luminosity_ = color;
            changes |= uint32_t(EPC_GROUP_MESH.Value());
        }
        bool glow = LuminosityGlow();
        if (xRix::ServeCopy("glow", glow) && glow != LuminosityGlow()) {
            LuminosityGlow(glow);
            changes |= uint32_t(EPC_GROUP_MESH.Value());
        }
        // Closed only when SublevelBegin succeeded, to keep the pair matched.
        xRix::SublevelEnd();
    }
    return changes;
}

}  // namespace xRender::xMaterial
