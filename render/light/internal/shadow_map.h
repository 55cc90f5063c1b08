#pragma once
// The shadow map's state shared by its pieces: the light's camera, the
// light transform fitted each frame and what the receivers load.
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/render_api.h"

namespace xRender::xInternal {

struct eShadowMap {
    // Parallel, turned by the main light's direction, placed each frame.
    eCamera camera;
    // World to the map's clip space.
    Matrix44 lightTransform{xMath::xMatrix::ID};
    // The light transform into texture space, transposed.
    Matrix44 receiverMatrix{xMath::xMatrix::ID};
    // The top of the scene's shadow volumes.
    float sceneTop = 0;
};

RENDER_API eShadowMap& ShadowMap();

}  // namespace xRender::xInternal
