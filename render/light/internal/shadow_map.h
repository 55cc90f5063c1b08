#pragma once
// The shadow map's state shared by its pieces: the light's camera, the
// light transform fitted each frame and what the receivers load.
#include "geometry/matrix44.h"
#include "platform/render_device.h"
#include "render/context/camera.h"
#include "render/material/shader.h"
#include "render/render_api.h"

namespace xRender {
class eTarget;
}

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
    // The device takes depth textures and "r_allowNVShadows" is on.
    bool hardware = false;
    eTarget* target = nullptr;                     // owned
    IDirect3DTexture9* depthTexture = nullptr;     // one reference
    // By opaque; by geometry type, opaque, smooth and normal variant.
    IDirect3DPixelShader9* pixelShaders[2] = {};
    IDirect3DVertexShader9* vertexShaders[16][2][2][3] = {};
};

// The defines of a caster shader; normal is the variant (0 plain normals,
// 1 compressed, 2 none); the pixel shaders take no geometry type.
RENDER_API void CasterDefines(xShader::eParams& params, bool vertex, uint32_t geometry, bool opaque, bool smooth,
                              int normal);

RENDER_API eShadowMap& ShadowMap();

}  // namespace xRender::xInternal
