// The caster layer: copies of the frame's casting primitives, drawn from the
// main light into the shadow map; and the caster and receiver tests.
#include "render/light/shadow_caster.h"

#include <algorithm>

#include "base/set.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/filtering.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/internal/render_settings.h"
#include "render/light/internal/shadow_fit.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/light.h"
#include "render/light/shadow.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/poly_mesh_targets.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

using xInternal::eShadowMap;
using xInternal::ShadowMap;

// Above it a colour factor's alpha lets a primitive cast and receive.
constexpr uint8_t kLeastAlpha = 50;
// The shadow camera stands this far back along the light.
constexpr float kLightDistance = 50;

// Smooth primitives get no K_NOT_SMOOTH in their key, and AddPrimitive counts them as opaque
// whatever their material says.
bool Smooth(const ePrimitive& p) { return p.layer == L_GROUND || p.layer == L_OPAQUE_BIASED; }

// The texture object of slot 0, null without one; the casters' second key.
const IDirect3DTexture9* FirstTexture(const ePrimitive& p)
{
    const xMaterial::eMaterial* m = p.GetMaterial();
    const eSurface* surface = m != nullptr ? m->Surface(0) : nullptr;
    return surface != nullptr ? surface->Texture() : nullptr;
}

// The matrices here multiply row vectors, with translation in e[12] to e[14], while a shader
// register takes a column; hence the transpose before an upload.
Matrix44 Transposed(const Matrix44& m) { return Matrix44().SetXpose(m); }

// The material lent to every caster while it is drawn into the map.
xMaterial::eMaterial* ShadowRenderMaterial()
{
    static xMaterial::eMaterial* material = xMaterial::Create("shadow_renderer");
    return material;
}

// The device state of the whole pass.
void BeginCasters(bool& previousOpaque)
{
    const eShadowMap& map = ShadowMap();
    const bool depthTexture = map.depthTexture != nullptr;
    // Must agree with the alpha test enabled below: SetupCaster touches that state only when a
    // caster's opacity differs from the one before.
    previousOpaque = false;
    dev->SetRenderState(D3DRS_ZENABLE, 1);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, 1);
    dev->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
    Matrix44 viewProjection;
    viewProjection.SetMultiply(map.camera.ViewMatrix44(), map.camera.ProjMatrix());
    dev->SetVertexShaderConstant(9, Transposed(viewProjection).e, 4);
    // With a depth texture the map is the depth itself, so no colour is written.
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, depthTexture ? 0 : 15);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    dev->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    dev->SetRenderState(D3DRS_ALPHAREF, 127);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    SetFiltering(0, true);
    // The light direction and the offset matrix below are loaded for the cross shadow maps only.
    if (xShadow::type < 2)
        return;
    Vec3 n = xLight::Direction();
    n.Unify();
    const float c3[4] = {n.x, n.y, n.z, 1};
    dev->SetVertexShaderConstant(3, c3, 1);
    static xSet::eSet<float> texelLengthScale("r_texelLengthScale", 100.0f);
    Matrix44 offset;
    // Takes a world point into the shadow camera's clip space, pushes it deeper and brings it back
    // to the world. At the default scale of 100 the push is about 0.0015.
    offset.SetMultiply(map.camera.XFormMatrix(),
                       Matrix44().SetTranslation(Vec3(0, 0, texelLengthScale * 1.5259022e-05f)));
    offset.PostMultiply(map.camera.UnxformMatrix());
    dev->SetVertexShaderConstant(88, Transposed(offset).e, 4);
}

// The device state of one caster.
void SetupCaster(const eLayerShadowCaster::eCaster& caster, const xMaterial::eMaterial& material,
                 bool& previousOpaque)
{
    const eShadowMap& map = ShadowMap();
    const bool depthTexture = map.depthTexture != nullptr;
    const ePrimitive& p = *caster.primitive;
    const bool opaque = (caster.key & 0x01FE0000u) != 0;
    const bool smooth = (caster.key & eLayerShadowCaster::K_NOT_SMOOTH) == 0;
    const eSurface* texture = material.Surface(0);
    // An opaque caster needs no texture for the alpha test, so none is bound and its UV transform
    // is skipped further down.
    dev->SetTexture(0, opaque || texture == nullptr ? nullptr : texture->Texture());
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(map.pixelShaders[opaque]));
    if (opaque != previousOpaque && (xShadow::type == 1 || depthTexture))
        dev->SetRenderState(D3DRS_ALPHATESTENABLE, !opaque);
    // Picks the shader variant: 2 for vertices without normals, 1 for compressed normals, 0 for
    // plain ones.
    const int normal = (p.vertexFormat & VF_NORMAL) == 0 ? 2 : (material.Id() & P_COMPRESSED_NORMAL) ? 1 : 0;
    dev->SetVertexShader(reinterpret_cast<uintptr_t>(map.vertexShaders[caster.key & 0xF][opaque][smooth][normal]));
    if (!opaque)
        xMaterial::eMaterial::SetupUVTransform(material.UVTM());
    xMaterial::eMaterial::SetupWorldTransform(p.transform);
    if (xShadow::type < 2 || depthTexture) {
        dev->SetRenderState(D3DRS_ALPHAREF, 127);
        // In the ground map only casters of L_ALPHA with full alpha write depth; from type 2 on
        // every caster does.
        const bool writeDepth = xShadow::type >= 2 || (p.layer == L_ALPHA && p.colorFactor.a == 255);
        dev->SetRenderState(D3DRS_ZWRITEENABLE, writeDepth);
        // Without a depth texture this branch serves the ground map, where smooth casters leave no
        // colour.
        dev->SetRenderState(D3DRS_COLORWRITEENABLE, !smooth && !depthTexture ? 15 : 0);
    }
    previousOpaque = opaque;
}

}  // namespace

eLayerShadowCaster::eLayerShadowCaster(eLayerDescription& description)
    : eLayer(description, &ShadowMap().camera)
{
}

eLayerShadowCaster::~eLayerShadowCaster() { eLayerShadowCaster::Clear(); }

bool eLayerShadowCaster::NeedRender() const
{
    // The test also covers -1, the type of an unknown name.
    if (xShadow::type <= 0)
        return false;
    const eContext* context = eContext::Current();
    const eOperation* ground = context != nullptr ? context->Operation(L_SHADOW) : nullptr;
    // The map is of use only to the L_SHADOW layer, so without it, or with it disabled, the
    // casters need not be drawn.
    return ground != nullptr && !ground->Disabled();
}

void eLayerShadowCaster::Clear()
{
    eLayer::Clear();
    // The layer owns the copies that AddPrimitive appended, so they are deleted here before the
    // list is emptied.
    for (eCaster& caster : casters_)
        delete caster.primitive;
    casters_.clear();
}

void eLayerShadowCaster::Render()
{
    Prepare();
    if (!casters_.empty() && render_)
        DrawCasters();
}

void eLayerShadowCaster::Prepare()
{
    // The perspective camera reaches no farther than the shadows.
    eCamera* const perspective = cameraPerspective;
    eCamera limited(*perspective);
    float far = limited.FarZ();
    // With a far plane at 500, a haze end of 200 and a shadow distance of 0.5, the copy reaches
    // only to 100.
    if (haze.Enable())
        far = std::min(far, xShadow::ShadowDistance() * haze.End());
    limited.FarZOverride(far);
    limited.Update(nullptr);
    // The global now points at a local. The guard below is declared after limited and so is
    // destroyed first, which puts the old camera back on the early return too.
    cameraPerspective = &limited;
    struct eRestore {
        eCamera* camera;
        ~eRestore() { cameraPerspective = camera; }
    } restore{perspective};

    const Vec3 d = xLight::Direction();
    render_ = true;
    if (casters_.empty())
        return;
    // Sorting puts casters with equal keys, and then equal textures, next to each other, which
    // saves state changes. With the setting off they are drawn in the order they were appended.
    if (xInternal::shadowSortItems)
        std::sort(casters_.begin(), casters_.end(), [](const eCaster& a, const eCaster& b) {
            if (a.key != b.key)
                return a.key < b.key;
            // std::less gives unrelated pointers a consistent order, which the plain operator does
            // not promise and std::sort requires.
            return std::less<const IDirect3DTexture9*>()(FirstTexture(*a.primitive), FirstTexture(*b.primitive));
        });
    eShadowMap& map = ShadowMap();
    const float size = float(xInternal::shadowSingleSize);
    map.camera.ViewPortSize(Vec2(size, size));
    const Vec3 target = limited.Position();
    // Steps back against the light from the viewer's position: with the viewer at (0, 0, 10) and
    // light falling along (0, 0, -1), the camera stands at (0, 0, 60).
    map.camera.SetView(Vec3(target.x - kLightDistance * d.x, target.y - kLightDistance * d.y,
                            target.z - kLightDistance * d.z),
                       target, 0, false);
    xInternal::FitTrapezoid();
    // Clip x, y to texture coordinates, y down.
    Matrix44 bias(xMath::xMatrix::ID);
    // Maps x to 0.5x + 0.5 and y to -0.5y + 0.5: clip corner (-1, 1) becomes (0, 0) and (1, -1)
    // becomes (1, 1). Depth passes through unchanged.
    bias.e[0] = 0.5f;
    bias.e[5] = -0.5f;
    bias.e[12] = 0.5f;
    bias.e[13] = 0.5f;
    Matrix44 receiver;
    receiver.SetMultiply(map.lightTransform, bias);
    map.receiverMatrix = Transposed(receiver);
}

void eLayerShadowCaster::DrawCasters()
{
    eShadowMap& map = ShadowMap();
    // While this is 1, SetupShaderLights and SetupOnePassLights load nothing. It must return to 0
    // at the end, or later primitives would go unlit.
    xShadow::mode = 1;
    eContext* context = eContext::Current();
    eSurface* colour = map.target != nullptr ? map.target->Surface() : nullptr;
    if (context != nullptr && colour != nullptr) {
        if (map.depthTexture == nullptr) {
            context->SetupCustomTarget(colour, map.target->DepthBuffer());
            context->ClearTarget(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER,
                                 xShadow::type >= 2 ? xColors::WHITE : xColors::BLACK, 1.0f, 0);
        } else {
            IDirect3DSurface9* level = nullptr;
            // GetSurfaceLevel adds a reference to the surface, which is given back once the target
            // is set.
            map.depthTexture->GetSurfaceLevel(0, &level);
            context->SetupCustomTarget(colour->Surface(), level);
            if (level != nullptr)
                level->Release();
            // Only depth is cleared, since BeginCasters turns colour writes off in this case.
            context->ClearTarget(D3DCLEAR_ZBUFFER, xColors::BLACK, 1.0f, 0);
        }
    }
    // Has to come before BeginCasters, which builds its shader constants from this camera's
    // matrices.
    map.camera.SetXform(map.lightTransform);
    dev->BeginScene();
    haze.Off();
    bool previousOpaque = false;
    BeginCasters(previousOpaque);
    xMaterial::eMaterial* shadowMaterial = ShadowRenderMaterial();
    for (eCaster& caster : casters_) {
        ePrimitive& p = *caster.primitive;
        xMaterial::eMaterial* own = p.GetMaterial();
        // Holds the caster's own material for the length of the loan, so it can be put back
        // whatever the swap does to the primitive's reference.
        if (own != nullptr)
            own->AddReference();
        p.Material(shadowMaterial, false);
        dev->SetRenderState(D3DRS_CULLMODE, CullMode(p.flags));
        if (own != nullptr)
            SetupCaster(caster, *own, previousOpaque);
        // Only after SetupCaster, which still reads the original layer. The copy does not get that
        // layer back.
        p.layer = L_SHADOWCASTER;
        dev->SetVertexFormat(p.vertexFormat);
        if (p.Mesh() != nullptr)
            p.Mesh()->Draw(p);
        p.Material(own, false);
        ReleaseReference(own);
    }
    dev->SetPixelShader(uintptr_t(0));
    dev->SetTexture(0, nullptr);
    // BeginCasters or SetupCaster may have left colour writes off, which would blank whatever is
    // drawn next.
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
    dev->EndScene();
    if (context != nullptr)
        context->SetupDefaultTarget(true);
    xShadow::mode = 0;
}

namespace xShadow::xSingle {

bool Receiver(const ePrimitive& primitive)
{
    constexpr uint32_t kReceiver = 0x20;
    // From type 2 on primitives of any layer may receive, while the ground map needs the layer's
    // flag. The alpha test is strict: 50 fails, 51 passes.
    return (primitive.flags & kReceiver) != 0 &&
           (type >= 2 || primitive.layer->flags.Flag(OPF_SHADOW_RECEIVER)) && primitive.colorFactor.a > kLeastAlpha;
}

void AddPrimitive(const ePrimitive* primitive)
{
    constexpr uint32_t kCaster = 0x10, kLocalLighting = 0x08;
    if (!primitive->layer->flags.Flag(OPF_SHADOW))
        return;
    eContext* context = eContext::Current();
    // The cast gives null when the context has no such layer or another kind of operation in its
    // place.
    auto* layer = context != nullptr ? dynamic_cast<eLayerShadowCaster*>(context->Operation(L_SHADOWCASTER)) : nullptr;
    xMaterial::eMaterial* material = primitive->GetMaterial();
    if (material != nullptr) {
        // The reference lasts until the end of the function. Textures are loaded even when no copy
        // follows, and before Surface(0) is examined below.
        material->AddReference();
        material->LoadTextures();
    }
    const bool smooth = Smooth(*primitive);
    // Without a caster layer no copy is made.
    if (layer != nullptr && (primitive->flags & kCaster) != 0 && primitive->colorFactor.a > kLeastAlpha) {
        // DrawCasters swaps the material and overwrites the layer, so it works on a copy and
        // leaves the scene's primitive alone. The layer takes ownership in Append.
        ePrimitive* copy = new ePrimitive(*primitive);
        copy->flags &= ~kLocalLighting;
        copy->passCount = 1;
        // A caster is drawn solid if it is smooth, has no material or no first texture, or does
        // not blend; the others are cut out by their texture's alpha.
        const bool opaque = smooth || material == nullptr || material->TexCount() == 0 ||
                            material->Surface(0) == nullptr || material->BlendMode() == xMaterial::NONE;
        const uint32_t geometry = material != nullptr ? P_GEOMETRY_TYPE.Get(material->Id()) : 0;
        // The geometry type fills the low 16 bits, of which SetupCaster uses the lowest four to
        // choose the vertex shader. The flags added below steer the remaining choices and the
        // sort.
        uint32_t key = geometry & 0xFFFF;
        if (copy->params & P_BOUNDARY_HAZE)
            key |= eLayerShadowCaster::K_BOUNDARY_HAZE;
        if (opaque)
            key |= eLayerShadowCaster::K_OPAQUE;
        if (!smooth)
            key |= eLayerShadowCaster::K_NOT_SMOOTH;
        layer->Append(copy, key);
    }
    ReleaseReference(material);
}

bool FillPrimitiveTargets()
{
    // Starts from the targets already in place and replaces two of them, so the rest keep their
    // values.
    xPolyMesh::ePrimitiveTargets targets = xPolyMesh::PrimitiveTargets();
    targets.shadowReceiver = &Receiver;
    targets.shadowCaster = [](const ePrimitive& p) { AddPrimitive(&p); };
    xPolyMesh::SetPrimitiveTargets(targets);
    return true;
}

}  // namespace xShadow::xSingle
}  // namespace xRender
