// The shadow map's settings and the full view volume.
#include "render/light/shadow.h"

#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/context/camera.h"

namespace xRender::xShadow {

namespace {

using xInternal::shadowDistance;

Vec3 fullFrustum[8] = {Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE),
                       Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};

}  // namespace

float ShadowDistance() { return shadowDistance; }

void BuildFullFrustum()
{
    for (int i = 0; i < 8; ++i) {
        const Vec3 screen((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 0.0f : 1.0f);
        fullFrustum[i].SetXform(cameraPerspective->UnxformMatrix(), screen);
    }
}

const Vec3* FullFrustum() { return fullFrustum; }

}  // namespace xRender::xShadow
