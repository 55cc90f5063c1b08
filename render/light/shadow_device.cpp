// The shadow map's target, depth texture and caster shaders, the "shadow"
// option that rebuilds them, and the binding of the map for receivers.
#include "render/light/shadow_device.h"

#include "base/named_enum.h"
#include "loombase/options_choice.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/internal/render_settings.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/shadow.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "rix/serve_param.h"

namespace xRender {

namespace xInternal {

// Lists the defines of one caster variant. An empty name takes a place in the list but adds
// nothing to the variant key. The cross defines read map.depthTexture, so the creation of that
// texture has to be settled before this is called.
void CasterDefines(xShader::eParams& params, bool vertex, uint32_t geometry, bool opaque, bool smooth, int normal)
{
    static const char* const kGeometries[] = {"SIMPLE", "SKIN_2B", "SKIN_3B", "WIND", "WIND_GLOBAL", "SPRITE", "DECAL"};
    const eShadowMap& map = ShadowMap();
    if (vertex) {
        // A geometry type without a name takes none of the list.
        if (geometry >= sizeof kGeometries / sizeof kGeometries[0])
            return;
        params.Add(kGeometries[geometry]);
        params.Add(opaque ? "OPAQUE" : "");
        params.Add(smooth ? "SMOOTH" : "");
        // Each normal variant its own shader, as the variant numbers say.
        params.Add(normal == 2 ? "NO_NORMAL" : normal == 1 ? "COMPRESSED_NORMAL" : "");
    } else {
        // The pixel side varies with opaque alone; the smooth and normal defines are fixed, so two
        // pixel shaders serve all the vertex variants.
        params.Add("");
        params.Add(opaque ? "OPAQUE" : "");
        params.Add("SMOOTH");
        params.Add("COMPRESSED_NORMAL");
    }
    // The ground map, type 1, takes none of the defines below. A vertex geometry type of 7 or more
    // has already returned, so it gets no "CROSS" either.
    if (xShadow::type < 2)
        return;
    const bool depthTexture = map.depthTexture != nullptr;
    params.Add("CROSS");
    params.Add(depthTexture ? "DEPTH_TEXTURE" : "");
    // Type 3 is soft with or without the depth texture, type 2 only with it.
    params.Add(depthTexture || xShadow::type == 3 ? "SOFT" : "");
    params.Add(shadowSingleSize < 1024 ? "LOW_RESOLUTION" : "");
}

}  // namespace xInternal

namespace xShadow {

namespace {

using xInternal::eShadowMap;
using xInternal::ShadowMap;

// The numbers become xShadow::type and are compared by order: 2 and above means a cross map. A new
// type has to fit that order and the range 1 to 3 that Startup accepts. The null name closes the
// list.
const xEnumWithNames::eItem kTypes[] = {{"none", 0},
                                        {"ground_shadowmap", 1},
                                        {"cross_shadowmap", 2},
                                        {"cross_filter_shadowmap", 3},
                                        {nullptr, 0}};

// Fills 2 pixel slots and 16 * 2 * 2 * 3 = 192 vertex slots. The pointers are overwritten without
// a release, so ReleaseShaders has to run before a rebuild. Geometry types 7 to 15 have no name,
// so their 108 slots ask for the same shader without defines.
void BuildShaders()
{
    eShadowMap& map = ShadowMap();
    for (int o = 0; o < 2; ++o) {
        xShader::eParams params;
        xInternal::CasterDefines(params, false, 0, o == 1, false, 0);
        map.pixelShaders[o] = xShader::CreatePixelShader("shadow/sm", "PS", params.Items());
    }
    for (uint32_t g = 0; g < 16; ++g)
        for (int o = 0; o < 2; ++o)
            for (int s = 0; s < 2; ++s)
                for (int v = 0; v < 3; ++v) {
                    xShader::eParams params;
                    xInternal::CasterDefines(params, true, g, o == 1, s == 1, v);
                    map.vertexShaders[g][o][s][v] = xShader::CreateVertexShader("shadow/sm", "VS", params.Items());
                }
}

void ReleaseShaders()
{
    eShadowMap& map = ShadowMap();
    for (auto*& shader : map.pixelShaders)
        if (shader != nullptr) {
            shader->Release();
            // Nulling the slot lets a second release pass over it.
            shader = nullptr;
        }
    for (auto& byOpaque : map.vertexShaders)
        for (auto& bySmooth : byOpaque)
            for (auto& byNormal : bySmooth)
                for (auto*& shader : byNormal)
                    if (shader != nullptr) {
                        shader->Release();
                        shader = nullptr;
                    }
}

// The order matters: the depth texture comes first, because the target's flags and the shaders'
// defines both depend on whether it was made.
void CreateDeviceObjects()
{
    eShadowMap& map = ShadowMap();
    map.lightTransform = Matrix44(xMath::xMatrix::ID);
    // Without the screen's device (a headless one) there is nothing to wait
    // for.
    if (screen.D3D() != nullptr)
        screen.RenderAcquireDevice();
    map.target = new eTarget;
    const int size = xInternal::shadowSingleSize;
    // A failed creation is no error: the pointer goes back to null and the cross map falls back to
    // a float target.
    if (type >= 2 && map.hardware &&
        !dev->CreateTexture(uint32_t(size), uint32_t(size), 1, D3DUSAGE_DEPTHSTENCIL, D3DFMT_D24X8, D3DPOOL_DEFAULT,
                            &map.depthTexture, true))
        map.depthTexture = nullptr;
    // With the depth texture the target needs colour only. Type 1 gets colour and depth; type 2 or
    // 3 without the texture gets a float colour target with depth.
    const uint32_t flags = map.depthTexture != nullptr ? eTarget::T_COLOR
                           : type == 1                 ? eTarget::T_COLOR | eTarget::T_DEPTH
                                                       : eTarget::T_COLOR | eTarget::T_DEPTH | eTarget::T_FLOAT;
    map.target->Create({size, size}, flags);
    map.target->CenterAxis();
    BuildShaders();
}

}  // namespace

void eOpShadow::RIX_Handle()
{
    static const int unknown = -1;
    bool set = false;
    xOptions::ServeChoice("shadow", kTypes, type, xRix::MakeSelectInfo(&xOptions::AllNames, kTypes), &unknown,
                          &set);
    // Every setting rebuilds, also to the type in force.
    if (set)
        ApplyChanges(true);
}

void eOpShadow::ApplyChanges(bool flag)
{
    if (!flag)
        return;
    // Startup fills the map's pointers without releasing what they held, so the release has to
    // come first.
    ReleaseDeviceObjects();
    Startup();
}

void Startup()
{
    eShadowMap& map = ShadowMap();
    IDirect3D9* d3d = screen.Direct3D();
    // Without the Direct3D object the check is skipped and counts as failed, which leaves the
    // cross maps on the float target.
    const bool depthFormat =
        d3d != nullptr && d3d->CheckDeviceFormat(0, D3DDEVTYPE_HAL, screen.PresentParameters().BackBufferFormat,
                                                 D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_TEXTURE, D3DFMT_D24X8) == D3D_OK;
    map.hardware = xInternal::allowNVShadows && depthFormat;
    const xRender::eD3DDeviceInfo* device = screen_info.DeviceInfo();
    // The low-end rule changes the option's own variable, so BeginReception and the material's
    // shader defines see shadows as off too. It has to stand before the test that creates the map.
    if (device != nullptr && device->lowEnd && type >= 1)
        type = 0;
    // Types 0 and -1 build nothing, nor does a missing device.
    if (type >= 1 && type <= 3 && dev != nullptr)
        CreateDeviceObjects();
}

void ReleaseDeviceObjects()
{
    eShadowMap& map = ShadowMap();
    ReleaseReference(map.target);
    if (map.depthTexture != nullptr) {
        map.depthTexture->Release();
        map.depthTexture = nullptr;
    }
    ReleaseShaders();
}

bool DepthTexture() { return ShadowMap().depthTexture != nullptr; }

void BeginReception()
{
    if (type < 1)
        return;
    const eShadowMap& map = ShadowMap();
    // A cross map without the depth texture is read with point sampling, so neighbouring float
    // texels are not averaged by the sampler.
    const bool linear = type == 1 || map.depthTexture != nullptr;
    dev->SetSamplerState(11, D3DSAMP_MAGFILTER, linear ? D3DTEXF_LINEAR : D3DTEXF_POINT);
    dev->SetSamplerState(11, D3DSAMP_MINFILTER, linear ? D3DTEXF_LINEAR : D3DTEXF_POINT);
    dev->SetSamplerState(11, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    const eSurface* colour = map.target != nullptr ? map.target->Surface() : nullptr;
    dev->SetTexture(11, map.depthTexture != nullptr ? map.depthTexture
                        : colour != nullptr         ? colour->Texture()
                                                    : nullptr);
    // Four registers from 88 on, c88 to c91, carry the receivers' matrix.
    dev->SetVertexShaderConstant(88, map.receiverMatrix.e, 4);
    dev->SetSamplerState(11, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(11, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    const float size = float(xInternal::shadowSingleSize);
    // The map's size and the width of one texel: a size of 1024 gives 1024 and about 0.00098.
    const float c10[4] = {size, 1 / size, 0, 0};
    dev->SetPixelShaderConstant(10, c10, 1);
}

// Takes the map off the stage so that it can be drawn into again. Sampler states and constants
// stay as BeginReception left them.
void EndReception() { dev->SetTexture(11, nullptr); }

}  // namespace xShadow
}  // namespace xRender
