#pragma once
// The grass material and mesh: the material draws the cluster meshes with
// linear filtering, the mip bias of the highlight and the wind constant of
// the pass in vertex-shader register 16; the mesh is a plain mesh kind that
// names what it holds.
//
//     eGrassMaterial* m = new eGrassMaterial;
//     m->Texture(xRender::eTexture(atlas), 0);
//     m->GeometryType(xRender::GT_WIND_GLOBAL);
#include "render/material/material.h"
#include "render/mesh/mesh.h"
#include "scene/scene_api.h"

namespace xScene::xLand::xGrass {

class SCENE_API eGrassMesh : public xRender::xMesh::eMesh {
public:
    // In video memory, static: written once per rebuild of its cluster,
    // only its indices each frame.
    eGrassMesh() : eMesh(false, false) {}
};

class SCENE_API eGrassMaterial : public xRender::xMaterial::eMaterial {
public:
    // The vertex-shader register of the wind parameters.
    static constexpr uint32_t kWindRegister = 16;
    static constexpr float kHighlightMipBias = -10.0f;

protected:
    // "r_mipbias" remembered (set to -10 under "r_grassHighlight"), the base
    // state, then linear magnification, minification and mip filters on
    // stage 0.
    void OnRenderBegin(uint32_t flags) override;
    // "r_mipbias" put back when it changed, then the base state.
    void OnRenderEnd(uint32_t flags) override;
    // The base state, then the wind parameters of the primitive's placement.
    void OnPassBegin(int pass, const xRender::ePrimitive& primitive) override;

private:
    float mipBias_ = 0;
};

}  // namespace xScene::xLand::xGrass
