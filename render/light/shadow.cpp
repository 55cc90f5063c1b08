// The shadow map's settings and the full view volume.
#include "render/light/shadow.h"

#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/context/camera.h"
#include "render/light/internal/shadow_map.h"

namespace xRender::xShadow {

namespace {

using xInternal::shadowDistance;

// Holds the view volume's corners and the single eShadowMap that the caster layer fits and draws
// into. The corners belong to whatever cameraPerspective pointed to at the last BuildFullFrustum,
// so call it again after the camera changes and before reading FullFrustum.
Vec3 fullFrustum[8] = {Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE),
                       Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};

}  // namespace

float ShadowDistance() { return shadowDistance; }

void BuildFullFrustum()
{
    for (int i = 0; i < 8; ++i) {
        // Clip depth runs from 0 at the near plane to 1 at the far one. Corner 5 has bits 0 and 2
        // set and becomes (1, -1, 0), near bottom right.
        const Vec3 screen((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 0.0f : 1.0f);
        fullFrustum[i].SetXform(cameraPerspective->UnxformMatrix(), screen);
    }
}

const Vec3* FullFrustum() { return fullFrustum; }

namespace xSingle {

void OnSceneInit(float top) { xInternal::ShadowMap().sceneTop = top; }

const Matrix44& XformMatrix() { return xInternal::ShadowMap().lightTransform; }

}  // namespace xSingle
}  // namespace xRender::xShadow

namespace xRender::xInternal {

eShadowMap& ShadowMap()
{
    // Built at the first call and shared by all callers, so a reference to it stays valid between
    // frames.
    static eShadowMap map;
    return map;
}

}  // namespace xRender::xInternal
