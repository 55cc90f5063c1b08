// The render library's registrations and process-wide state, made at load
// in the one order below: bit numbers, class ids and operation indexes
// follow from it. Kept in one file because the order across files is
// unspecified. Families, in order:
//   1. bitmaps and sprites;
//   2. materials, their flag fields and external parameters;
//   3. cameras, meshes, text, lines, shapes, preloading, the sorting
//      stripe, the fog map, lights, shadows, water, occlusion, haze and
//      post-processing;
//   4. the library, the commands, the context stack, the operation flags,
//      the layers, "zpass", the primitive pool, "clear" and "none";
//   5. shaders, the device, the screen and its options;
// last the settings of our own device layer.
#include <climits>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/global_module.h"
#include "base/intrusive_registrator_head.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "render/bitmap/bitmap_presets.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/bitmap/internal/bitmap_cache_module.h"
#include "render/bitmap/internal/groups_module.h"
#include "render/bitmap/internal/image_formats.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/internal/primitive_pool.h"
#include "render/context/internal/render_queues.h"
#include "render/context/internal/layer_setups.h"
#include "render/context/layer.h"
#include "render/context/layer_kinds.h"
#include "render/context/layer_space.h"
#include "render/context/op_clear.h"
#include "render/context/operation.h"
#include "render/context/operation_flags.h"
#include "render/context/paint_targets.h"
#include "render/context/render_random.h"
#include "render/device/filter_options.h"
#include "render/device/internal/render_objects.h"
#include "render/device/internal/device_settings.h"
#include "render/device/internal/gamma_instance.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "render/device/video_options.h"
#include "render/draw/internal/line_pool.h"
#include "render/draw/line_mesh.h"
#include "render/draw/sorting_stripe.h"
#include "render/effect/fog_layer.h"
#include "render/effect/internal/fog_maps.h"
#include "render/effect/internal/fog_system_copy.h"
#include "render/effect/internal/post_process_state.h"
#include "render/effect/post_process.h"
#include "render/effect/screen_effects.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/haze.h"
#include "render/effect/occlusion.h"
#include "render/effect/water.h"
#include "render/effect/water_layers.h"
#include "render/effect/water_material.h"
#include "render/effect/wind.h"
#include "render/internal/console_commands.h"
#include "render/internal/render_settings.h"
#include "render/internal/setting_clamp.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/light/shadow_device.h"
#include "render/light/shadow_layer.h"
#include "render/device/device_startup.h"
#include "render/material/internal/material_kinds.h"
#include "render/material/internal/shader_cache.h"
#include "render/material/material_kinds.h"
#include "render/material/material_names.h"
#include "render/material/material_params.h"
#include "render/material/material_registry.h"
#include "render/material/render_bitset.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_kind.h"
#include "render/mesh/poly_mesh.h"
#include "render/mesh/poly_mesh_targets.h"
#include "render/sprite/internal/target_common.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_mesh_op.h"
#include "render/sprite/sprite_timer.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "render/text/internal/fonts_module.h"
#include "render/text/internal/fx_buffers.h"
#include "render/text/internal/text_cache.h"
#include "script/base.h"

// The families' heads and definitions, made empty on first use.
FLEXIBLE_FLAGS(RENDER_API, xRender::eOperationFlags);
FLEXIBLE_FLAGS(RENDER_API, xRender::xMaterial::eExternalParams);
// The change tags count from 1; the batch kinds from 0, numbered by the
// libraries that add them.
EXTENSIBLE_ENUM(RENDER_API, xRender::eEPChangeTag, 1);
EXTENSIBLE_ENUM(RENDER_API, xRender::eBatch, 0);
EXTENSIBLE_ENUM(RENDER_API, xRender::DBT_SORTING_STRIPE, 0);  // the sorting stripe's types

namespace xRender {

namespace xInternal {

using eIntClamp = eClampListener<int>;
using eFloatClamp = eClampListener<float>;

namespace {

// The largest count of sprites whose four vertices a 16-bit index reaches.
constexpr int kMostSprites = 16384;
// The largest group-mesh batch whose three indices a face fit 16 bits.
constexpr int kMostBatchFaces = 21845;
constexpr int kMostSurfaceSide = 4096;

}  // namespace

// ---- 1. Bitmaps and sprites. The bitmap modules, each made on first use:
// the cache, the groups and the presets in group "mod", the quality presets
// in "app". The image formats register with their readers.
namespace {
const eGlobalModule::eRegistrator bitmapCache(
    "mod", &xBitmap::eBitmaps::id, []() -> eGlobalModule* { return new xBitmap::eBitmaps; }, {1, 0});
const eGlobalModule::eRegistrator bitmapGroups(
    "mod", &xBitmap::eGroups::id, []() -> eGlobalModule* { return new xBitmap::eGroups; }, {1, 0});
const eGlobalModule::eRegistrator bitmapPresets(
    "mod", &xBitmap::ePresets::id, []() -> eGlobalModule* { return new xBitmap::ePresets; }, {1, 0});
const eGlobalModule::eRegistrator qualityPresets(
    "app", &xBitmap::eQualityPresets::id, []() -> eGlobalModule* { return new xBitmap::eQualityPresets; }, {1, 0});
}  // namespace
// The image formats, in the order BMP, DDS, JPG, TGA.
namespace {
const xBitmap::eImageInfo imageBmp(".bmp", &xBitmap::xInternal::NewImageBMP);
const xBitmap::eImageInfo imageDds(".dds", &xBitmap::xInternal::NewImageDDS);
const xBitmap::eImageInfo imageJpg(".jpg", &xBitmap::xInternal::NewImageJPG);
const xBitmap::eImageInfo imageTga(".tga", &xBitmap::xInternal::NewImageTGA);
}  // namespace
xSet::eSet<bool> compressCommonTexture("r_compressCommonTexture", true);
xSet::eSet<bool> bigAtlasDisableMips("r_BigAtlasDisableMips", false);

}  // namespace xInternal

int xBitmap::eBitmaps::id = -1;
int xBitmap::eGroups::id = -1;
int xBitmap::ePresets::id = -1;
int xBitmap::eQualityPresets::id = -1;

eOperationDescription xSprite::eBatching::description("sprite.batching", &xSprite::eBatching::Make);
xSprite::eVertex* xSprite::eBatch::buffer = nullptr;  // the batch item's vertices

namespace xInternal {
xSet::eSet<int> spriteMeshSize("r_spriteMeshSize", 1024);
xSet::eSet<int> spriteMeshMaxCount("spriteMeshMaxCount", 16);
namespace {
const eIntClamp spriteMeshSizeRange(spriteMeshSize, 1, kMostSprites);
const eIntClamp spriteMeshMaxCountRange(spriteMeshMaxCount, 1, INT_MAX);
}  // namespace
}  // namespace xInternal

namespace {
// "sprite.mesh" may not be switched off.
void CantDisable(eOperationDescription* description) { description->flags.Flag(OPF_CANT_DISABLE, true); }
}  // namespace
eOperationDescription xSprite::eOp_SpriteMesh::description("sprite.mesh", &xSprite::eOp_SpriteMesh::Make, &CantDisable);

namespace xInternal {
xSet::eSet<bool> checkSprites("dbg_sprite", false);
}  // namespace xInternal
namespace {
// The shared render target goes with the device's last shut-down.
const eDeviceHooks commonTargetHooks =
    SetDeviceHooks(eDeviceModule::CommonTarget, {nullptr, &xInternal::ReleaseCommonTarget});
}  // namespace

// ---- 2. Materials: the alpha-test switch, the blend-mode names, the
// render-flag fields HAZE to geometry, the pass flags, then each kind with
// what it declares.
namespace xInternal {
xSet::eSet<bool> noAlphaTest("r_noAlphaTest", false);
namespace {
eBitset renderFlags("unsigned long", 32);
eBitset passFlags("unsigned char", 8);
}  // namespace
}  // namespace xInternal

const eBitset& RenderFlagFields() { return xInternal::renderFlags; }
const eBitset& PassFlagFields() { return xInternal::passFlags; }

namespace xMaterial {

namespace {

const xEnumWithNames::eItem blendModeNames[] = {
    {"NONE", NONE}, {"TEST_EQUAL", TEST_EQUAL}, {"TEST", TEST}, {"BLEND", BLEND},
    {"ADD", ADD},   {"SUB", SUB},               {"MOD2X", MOD2X}, {nullptr, 0},
};

using xInternal::passFlags;
using xInternal::renderFlags;
using xInternal::xMaterialKinds::Make;

const eBitset::eField haze = renderFlags.Declare("HAZE", 1);
const eBitset::eField noNormal = renderFlags.Declare("NO_NORMAL", 1);
const eBitset::eField vColor = renderFlags.Declare("VCOLOR", 1);
const eBitset::eField tFactor = renderFlags.Declare("TFACTOR", 1);
const eBitset::eField forceBlend = renderFlags.Declare("FORCEBLEND", 1);
const eBitset::eField boundaryHaze = renderFlags.Declare("BOUNDARY_HAZE", 1);
const eBitset::eField compressedNormal = renderFlags.Declare("COMPRESSED_NORMAL", 1);
const eBitset::eField uvFromPosition = renderFlags.Declare("UV_FROM_POSITION", 1);
const eBitset::eField texCoords = renderFlags.Declare("TEXCOORDS", 2, eBitset::eKind::Int);
const eBitset::eField shadowType = renderFlags.Declare("@shadow_type", 2, eBitset::eKind::Int);
const eBitset::eField fogOfWar = renderFlags.Declare("fogofwar", 2, eBitset::eKind::Enum, [](uint32_t v) -> const char* {
    return v == 1 ? "FOGMAP" : v == 2 ? "FOG_OF_WAR" : nullptr;
});
const eBitset::eField geometry = renderFlags.Declare("geometry", 3, eBitset::eKind::Enum, [](uint32_t v) -> const char* {
    const xEnumWithNames::eItem* item = xEnumWithNames::Find(xEnumWithNames::eDef<eGeometryType>::Get(), int(v));
    return item != nullptr ? item->name : nullptr;
});
const eBitset::eField additivePass = passFlags.Declare("ADDITIVE_PASS", 1);
const eBitset::eField lights = passFlags.Declare("LIGHTS", 2, eBitset::eKind::Int);
const eBitset::eField lightType = passFlags.Declare("LIGHT_TYPE", 2, eBitset::eKind::Int);

// "simple" with the groups every material knows; the shader pairs of all
// classes go with the device.
eStaticInfo simpleInfo("simple", []() -> eMaterial* { return new eMaterial; });
const eDeviceHooks materialHooks = SetDeviceHooks(eDeviceModule::Materials, {nullptr, &eStaticInfo::ReleaseShaders});

}  // namespace

const eExternalParams::eId2 EP_LOCAL_LIGHT("local_light");
const eExternalParams::eId2 EP_DEPEND_ON_WIND("depend_on_wind");
const eExternalParams::eId2 EP_LUMINOSITY("luminosity");

namespace {


const eBitset::eField twoTex = renderFlags.Declare("TWO_TEX", 1);
eStaticInfo blendInfo("blend", &Make<eTwoTextureBlendMaterial, blendInfo>);
eOpBumpSpecular bumpSpecularOption;
const eBitset::eField bump = renderFlags.Declare("BUMP", 1);
const eBitset::eField spec = renderFlags.Declare("SPEC", 1);
const eExternalParams::eId2 bumpiness("bumpiness");
const eExternalParams::eId2 glossiness("glossiness");
const eExternalParams::eId2 specularColor("specular_color");
eStaticInfo bumpInfo("bump", &Make<eBumpSpecularMaterial, bumpInfo>);
eOpEnvironment environmentOption;
const eBitset::eField reflectionMask = renderFlags.Declare("REFLECTION_MASK", 1);
eStaticInfo envmapInfo("envmap", &Make<eEnvmapMaterial, envmapInfo>);
const eExternalParams::eId2 morph("morph");
eStaticInfo morphInfo("morph", &Make<eTwoTextureMorphMaterial, morphInfo>);

}  // namespace

eOpEnvironment& EnvironmentOption() { return environmentOption; }

}  // namespace xMaterial

eOpBumpSpecular& BumpSpecularOption() { return xMaterial::bumpSpecularOption; }

namespace xInternal {
xSet::eSet<bool> noLightmapMtl("r_noLightmapMtl", false);
}  // namespace xInternal

namespace xMaterial {
namespace {
using xInternal::renderFlags;
using xInternal::xMaterialKinds::Make;

const eBitset::eField mod2x = renderFlags.Declare("mod2x", 1, eBitset::eKind::Enum, [](uint32_t v) -> const char* {
    return v == 1 && !xInternal::noLightmapMtl.Value() ? "MOD2X" : nullptr;
});
eStaticInfo multiplyInfo("multiply", &Make<eTwoTextureMultiplyMaterial, multiplyInfo>);
eStaticInfo vertexColorInfo("vertex_color", &Make<eMaterialVertexColor, vertexColorInfo>);
}  // namespace

const eStaticInfo& eStaticInfo::Simple() { return simpleInfo; }

}  // namespace xMaterial

// ---- 3. Cameras, meshes, text, lines, shapes, preloading, the sorting
// stripe, the fog map, lights, shadows, water, occlusion, haze and
// post-processing.
namespace {

constexpr float kPerspectiveFOV = 1.134464f;  // 65 degrees
constexpr float kStraightDown = 1.5707964f;

// The global cameras get their settings without a rebuild: their matrices
// stay as constructed until the screen or the scene first updates them.
eCamera MakeCamera(float fov, float viewAngle, bool wideScreen, bool centreOnViewPort)
{
    eCamera camera;
    camera.DisableUpdate(true);
    if (fov != 0)
        camera.FOV(fov);
    if (viewAngle != 0)
        camera.ViewAngle(viewAngle);
    camera.WideScreenCorrect(wideScreen);
    camera.CenterOnViewPort(centreOnViewPort);
    camera.DisableUpdate(false);
    return camera;
}

eCamera perspectiveCamera = MakeCamera(kPerspectiveFOV, 0, true, false);
eCamera parallelCamera = MakeCamera(0, kStraightDown, false, true);

}  // namespace

eCamera* cameraPerspective = &perspectiveCamera;
eCamera* cameraParallel = &parallelCamera;

// The render-object list and its flag, before any mesh.
namespace xInternal {
std::vector<RenderObject*> renderObjects;
bool renderObjectsDeviceFound = true;
}  // namespace xInternal

// Meshes.
namespace xMesh {
const eMeshKind plainKind(ChunkId("MESH"), []() -> eMesh* { return new eMesh(false, false); });
}  // namespace xMesh

namespace xInternal {
xSet::eSet<bool> meshGroupEnable("r_meshGroupEnable", true);
xSet::eSet<int> meshGroupStableFrames("r_meshGroupStableFrames", 100);
}  // namespace xInternal

namespace xMesh {
const eMeshKind polyKind(ChunkId("PM01"), []() -> eMesh* { return new xPolyMesh::ePolyMesh(false); });
}  // namespace xMesh

namespace xInternal {
xSet::eSet<int> meshGroupBatch("r_meshGroupBatch", 21845);
xSet::eSet<bool> meshGroupSeparateShadowData("r_meshGroupSeparateShadowData", false);
xSet::eSet<bool> compressNormals("r_compressNormals", false);
namespace {
const eIntClamp meshGroupStableFramesRange(meshGroupStableFrames, 0, INT_MAX);
const eIntClamp meshGroupBatchRange(meshGroupBatch, 1, kMostBatchFaces);
}  // namespace

// Text: the fonts, the text cache and the effect buffers come with their
// modules; the cache's command is registered below with the others' order.
}  // namespace xInternal
int xText::eFonts::id = -1;  // the font list, made on first use in "mod"
int xText::defaultFontSize = 8;
int xText::eFxBuffers::id = -1;  // the effect sprites, made on first use in "app"
int xText::eTextRender::id = -1;  // the text cache, made on first use in "app"
namespace {
const eGlobalModule::eRegistrator fontList(
    "mod", &xText::eFonts::id, []() -> eGlobalModule* { return new xText::eFonts; }, {1, 0});
const eGlobalModule::eRegistrator fxBuffers(
    "app", &xText::eFxBuffers::id, []() -> eGlobalModule* { return new xText::eFxBuffers; }, {1, 0});
const eGlobalModule::eRegistrator textCache(
    "app", &xText::eTextRender::id, []() -> eGlobalModule* { return new xText::eTextRender; }, {1, 0});
}  // namespace
namespace xInternal {
// Lines: the operation, then the mesh pool (let go before the render objects).
}  // namespace xInternal
eOperationDescription xLine::eOp_LineMesh::description("line.mesh", &xLine::eOp_LineMesh::Make);
xLine::xInternal::eLinePool xLine::xInternal::linePool;
namespace xInternal {
xSet::eSet<int> lineMeshSize("r_lineMeshSize", 10000);
xSet::eSet<int> lineMeshMaxCount("lineMeshMaxCount", 50);
namespace {
const eIntClamp lineMeshSizeRange(lineMeshSize, 1, INT_MAX);
const eChangeListener lineMeshSizeLimit(lineMeshSize, &LimitLineMeshSize);
const eIntClamp lineMeshMaxCountRange(lineMeshMaxCount, 0, INT_MAX);
}  // namespace

// Shapes, preloading, the sorting stripe.
xSet::eSet<float> shapePrecision("r_shapePrecision", 0.3f);
xSet::eSet<bool> disablePreload("r_disablePreload", false);
}  // namespace xInternal
eOperationDescription eSortingStripe::description("sorting.stripe", &eSortingStripe::Make);
namespace xInternal {
xSet::eSet<int> sortingStripeCount("r_sortingStripeCount", 100);
namespace {
const eFloatClamp shapePrecisionRange(shapePrecision, 0.0f, 1e6f);
const eIntClamp sortingStripeCountRange(sortingStripeCount, 1, INT_MAX);
}  // namespace
}  // namespace xInternal

const eEnum<eEPChangeTag, 1> EPC_GROUP_MESH;

// The fog map; its system copy comes with the device and stays over resets.
namespace {
eLayerDescription fogOfWar("fogofwar", &eLayer::Make<xFog::eLayerFogmap, fogOfWar>, &eLayer2d::SetupDesc);
const eDeviceHooks fogHooks = SetDeviceHooks(eDeviceModule::FogMap, {&xFog::CreateResources, &xFog::ReleaseResources});
}  // namespace
xFog::xInternal::eMaps xFog::xInternal::maps;

namespace xInternal {
xSet::eSet<float> fogAmount("r_fogAmount", 0.7f);
xSet::eSet<float> fogBrightness("r_fogBrightness", 0.8f);
xSet::eSet<float> fogHalfBrightness("r_fogHalfBrightness", 0.5f);
xSet::eSet<int> fogmapSize("r_fogmapSize", 1024);
xSet::eSet<bool> fogmapNeedSystemCopy("r_FogmapNeedSystemCopy", false);
xSet::eSet<int> fogmapSystemCopyThinner("r_FogmapSystemCopyThinner", 1);
xSet::eSet<bool> fogmapDisableSystemCopy("r_FogmapDisableSystemCopy", false);
xSet::eSet<bool> useAccumulativeFogmap("r_useAccumulativeFogmap", true);
xSet::eSet<bool> forceUsingFogmap("r_forceUsingFogmap", true);
xSet::eSet<bool> saveFogmap("dbg_saveFogmap", false);
namespace {
const eIntClamp fogmapSizeRange(fogmapSize, 1, kMostSurfaceSide);
// The read-back step divides by it.
const eIntClamp fogmapSystemCopyThinnerRange(fogmapSystemCopyThinner, 1, INT_MAX);

// Lights: nothing reads the first two.
xSet::eSet<int> lightEnableFake("r_lightEnableFake", 0);
xSet::eSet<int> lightOff("r_lightOff", 0);
}  // namespace
xSet::eSet<float> highlightAmount("r_highlightAmount", 2.0f);
}  // namespace xInternal

namespace xLight {

std::vector<eLight*> visibles;
eEffectives* effectives = nullptr;
int active_count = 0;
// The "lights_quality" option.
eOpLight lightsOption;

}  // namespace xLight

// Shadows, with their material class; the static shadow-render material
// comes with the shadow map.
namespace xInternal {
xSet::eSet<bool> allowNVShadows("r_allowNVShadows", true);
xSet::eSet<int> shadowSingleSize("r_shadowSingleSize", 1024);
xSet::eSet<bool> shadowSortItems("r_shadowSortItems", true);
xSet::eSet<float> shadowDistance("r_shadowDistance", 0.75f);
namespace {
const eIntClamp shadowSingleSizeRange(shadowSingleSize, 1, kMostSurfaceSide);
}  // namespace
}  // namespace xInternal

namespace {
eLayerDescription groundShadow("groundshadow", &eLayer::Make<eLayerShadow, groundShadow>,
                               &xInternal::xLayerSetups::GroundShadow);
eLayerDescription shadowCaster("shadowcaster", &eLayer::Make<eLayerShadowCaster, shadowCaster>,
                               &xInternal::xLayerSetups::ShadowCaster);
}  // namespace
const eLayerId L_SHADOW(&groundShadow);
const eLayerId L_SHADOWCASTER(&shadowCaster);

namespace xMaterial {
namespace {
using xInternal::xMaterialKinds::eKindMaterial;
using xInternal::xMaterialKinds::Make;
eStaticInfo shadowRendererInfo("shadow_renderer", &Make<eKindMaterial, shadowRendererInfo>);
}  // namespace
}  // namespace xMaterial

namespace xShadow {

int type = 1;
int mode = 0;
// The "shadow" option; the map's device hooks; the poly meshes' shadow hooks.
eOpShadow shadowOption;
namespace {
const eDeviceHooks shadowHooks =
    SetDeviceHooks(eDeviceModule::Shadows, {&Startup, [](bool) { ReleaseDeviceObjects(); }});
const bool shadowTargets = xSingle::FillPrimitiveTargets();
}  // namespace

namespace xSingle {

std::vector<xGeometry::eBox3> castingVolumes;
bool hasTSMReceivers = false;

}  // namespace xSingle
}  // namespace xShadow

// Water: its layers, its material class and MTL_WATER, the two fields of
// the water material.
namespace {
eCamera waterReflectionCamera;
eLayerDescription waterReflection("water_reflection", &eLayer::Make<xWater::eLayerReflection, waterReflection>,
                                  &xWater::eLayerReflection::SetupDesc);
eLayerDescription waterScissor("waterscissor", &eLayer::Make<xWater::eLayerScissor, waterScissor>,
                               &xWater::eLayerScissor::SetupDesc);
eLayerDescription water("water", &eLayer::Make<eLayer3d, water>, &xWater::eLayerWater::SetupDesc);
}  // namespace
const eLayerId L_WATER_REFLECTION(&waterReflection);
const eLayerId L_WATERSCISSOR(&waterScissor);
const eLayerId L_WATER(&water);

namespace xMaterial {
namespace {
using xInternal::renderFlags;
using xInternal::xMaterialKinds::eKindMaterial;
using xInternal::xMaterialKinds::Make;
eStaticInfo waterInfo("water", &Make<eWaterMaterial, waterInfo>);
}  // namespace
}  // namespace xMaterial

int MTL_WATER = xMaterial::waterInfo.classId;

namespace xMaterial {
namespace {
const eBitset::eField tangentFromDirection = renderFlags.Declare("TANGENT_FROM_DIRECTION", 1);
const eBitset::eField realReflection = renderFlags.Declare("REAL_REFLECTION", 1);
}  // namespace
}  // namespace xMaterial

namespace xWater {

int reflection_type = 0;
bool thereAreReflectors = false;
xGeometry::ePlaneGeneric<Vec3> reflectionPlane{Vec3(0, 0, 1), 0};
eCamera* reflectionCamera = &waterReflectionCamera;
// The "water" options; the target's device hooks.
eOpReflection reflectionOption;
namespace {
const eDeviceHooks waterHooks =
    SetDeviceHooks(eDeviceModule::Water, {&CreateDeviceObjects, [](bool) { ReleaseDeviceObjects(); }});
// What poly meshes and group meshes reflect goes to the reflection.
const bool reflectionTarget = [] {
    xPolyMesh::ePrimitiveTargets targets = xPolyMesh::PrimitiveTargets();
    targets.reflection = [](const ePrimitive& p) { AddPrimitive(&p); };
    xPolyMesh::SetPrimitiveTargets(targets);
    return true;
}();
}  // namespace

}  // namespace xWater
// The reflection target and the water "bump" flag.
eTarget* xInternal::xWaterState::target = nullptr;
bool xInternal::xWaterState::bump = true;

// Occlusion.
namespace {
eLayerDescription occlusionTest("occlusion_test", &eLayer::Make<eLayerOcclusionTest, occlusionTest>,
                                &xInternal::xLayerSetups::OcclusionTest);
// The query pool, the cube and its shaders follow the device.
const eDeviceHooks occlusionHooks = SetDeviceHooks(eDeviceModule::OcclusionQueries,
                                                   {&xOcclusion::CreateDeviceObjects,
                                                    [](bool) { xOcclusion::ReleaseDeviceObjects(); }});
}  // namespace
const eLayerId L_OCCLUSIONTEST(&occlusionTest);

namespace xOcclusion {

bool cullingAvailable = false;
int queriesAllocated = 0;

}  // namespace xOcclusion

namespace xInternal {
xSet::eSet<int> occlusionThreshold("r_occlusionThreshold", 0);
xSet::eSet<bool> occlusionDrawBoxes("r_occlusionDrawBoxes", false);
xSet::eSet<bool> occlusionCullingNVOnly("r_occlusionCullingNVOnly", false);
xSet::eSet<int> occlusionVisibleFrames("r_occlusionVisibleFrames", 10);
xSet::eSet<bool> occlusionStopIssuing("dbg_occlusionStopIssuing", false);
namespace {
const eIntClamp occlusionThresholdRange(occlusionThreshold, 0, INT_MAX);
// The re-check spread is taken modulo it.
const eIntClamp occlusionVisibleFramesRange(occlusionVisibleFrames, 0, INT_MAX);
}  // namespace

// Haze.
xSet::eSet<bool> hazeBoundary("r_hazeBoundary", true);
}  // namespace xInternal

eHaze haze;

// Post-processing: its shared targets and shaders come with the device.
xInternal::xPostProcessState::eState xInternal::xPostProcessState::state;
namespace {
const eDeviceHooks postProcessHooks = SetDeviceHooks(
    eDeviceModule::PostProcess, {&xPostProcess::CreateDeviceObjects, [](bool) { xPostProcess::ReleaseDeviceObjects(); }});
eOperationDescription bloom("pp_bloom", []() -> eOperation* { return new xPostProcess::eOp_Bloom(bloom); });
eLayerDescription glow("glow", &eLayer::Make<xPostProcess::eLayerGlow, glow>, &xPostProcess::eLayerGlow::SetupDesc);
eOperationDescription motionBlur("pp_motion_blur",
                                 []() -> eOperation* { return new xPostProcess::eOp_MotionBlur(motionBlur); });
eLayerDescription refraction("refraction", &eLayer::Make<xPostProcess::eLayerRefraction, refraction>,
                             &xPostProcess::eLayerRefraction::SetupDesc);
}  // namespace
// The effects' strengths and their options.
float xPostProcess::bloomIntensity = 0;
float xPostProcess::glowIntensity = 0;
bool xPostProcess::refractionEnabled = false;
namespace {
xPostProcess::eOpBloom bloomOption;
xPostProcess::eOpGlow glowOption;
xPostProcess::eOpRefraction refractionOption;
}  // namespace

namespace xInternal {
xSet::eSet<float> bloomScale("r_bloomScale", 4.0f);
xSet::eSet<float> glowScale("r_glowScale", 8.0f);
xSet::eSet<float> blurAmount("r_blurAmount", 0.0f);
xSet::eSet<float> refractionScale("r_refractionScale", 0.05f);
}  // namespace xInternal

// The scene-wide state the scene writes while it paints.
uint32_t paintTargets = 0;
eTexture global_env_map;
float windAmplitude = 0;
int32_t renderFrame = 0;

// What the surfaces read, and their byte counters.
int32_t max_surface_size = 4096;
int32_t eSurface::allocatedBytes = 0;
int32_t eSurface::compressedTexBytes = 0;
int32_t eSurface::uncompressedTexBytes = 0;
int32_t eSurface::rendertargetBytes = 0;
int32_t eSurface::depthbufferBytes = 0;
int32_t eSurface::interfaceBytes = 0;

namespace xSprite {

bool syncWithQuant = false;
eTick eTimer::currentTime;

}  // namespace xSprite
// Draws for the picture alone (FX seeds, out-of-step starts, timer spreads).
xRnd::eRandomizer renderRandom;

// ---- 4. The library, "r_mipbias", the commands, the context stack, the
// operation flags, the layers, "zpass", the primitive pool, "clear" and
// "none".
namespace {

const xDebug::eRegisterLib registration("loom", "render");

}  // namespace

namespace xInternal {
xSet::eSet<float> mipBias("r_mipbias", 0.0f);
namespace {
// Listens from the moment the setting exists.
const eChangeListener mipBiasListener(mipBias, &ApplyMipBias);

// The console commands in their order.
const struct eConsoleCommands {
    eConsoleCommands()
    {
        const struct {
            const char* name;
            xScript::eAtomFactory factory;
        } table[] = {
            {"r_storeTextRenderSurfaces", &MakeStoreTextRenderSurfaces},
            {"r_memoryDiscard", &MakeMemoryDiscard},
            {"r_reset", &MakeReset},
        };
        for (const auto& command : table)
            xConsole::StaticBase().AtomRegister(command.name, command.factory);
    }
} consoleCommands;
}  // namespace
}  // namespace xInternal

// The context stack: one null entry, so that Current is null while nothing
// is pushed.
eContext::eStack eContext::stack{nullptr};

// The operation flags "shadow" to "2d".
const eOperationFlags::eId2 OPF_SHADOW("shadow");
const eOperationFlags::eId2 OPF_SHADOW_RECEIVER("shadow_receiver");
const eOperationFlags::eId2 OPF_WATER_REFLECTION("water_reflection");
const eOperationFlags::eId2 OPF_FOG_SIMPLE("fog_simple");
const eOperationFlags::eId2 OPF_FOG_USING_MAP("fog_using_map");
const eOperationFlags::eId2 OPF_LIGHTING("lighting");
namespace {
// No layer of the library sets it.
const eOperationFlags::eId2 autoTransparency("auto_transparency");
}  // namespace
const eOperationFlags::eId2 OPF_HAZE_OFF("haze_off");
const eOperationFlags::eId2 OPF_2D("2d");

// The 2D layers, the layer settings, the 3D layers.
namespace {
using namespace xInternal::xLayerSetups;
eLayerDescription info("info", &eLayer::Make<eLayer2d, info>, &eLayer2d::SetupDesc);
eLayerDescription dialog("dialog", &eLayer::Make<eLayerDialog, dialog>, &Dialog);
}  // namespace
const eLayerId L_INFO(&info);
const eLayerId L_DIALOG(&dialog);

namespace xInternal {
xSet::eSet<bool> wireframe("r_wireframe", false);
xSet::eSet<bool> useZPassLayer("r_useZPassLayer", false);
}  // namespace xInternal

namespace {
eLayerDescription background("background", &eLayer::Make<eLayer3d, background>, &Background);
eLayerDescription opaque("entity_opaque", &eLayer::Make<eLayerOpaque, opaque>, &Opaque);
eLayerDescription opaqueBiased("entity_opaque_biased", &eLayer::Make<eLayerOpaque, opaqueBiased>, &OpaqueBiased);
eLayerDescription ground("ground", &eLayer::Make<eLayer3d, ground>, &Ground);
eLayerDescription alphaTest("entity_alphatest", &eLayer::Make<eLayer3d, alphaTest>, &AlphaTest);
eLayerDescription groundStatic("groundstatic", &eLayer::Make<eLayer3d, groundStatic>, &OnGround);
eLayerDescription groundDynamic("grounddynamic", &eLayer::Make<eLayer3d, groundDynamic>, &OnGround);
eLayerDescription groundDecal("grounddecal", &eLayer::Make<eLayer3d, groundDecal>, &GroundDecal);
eLayerDescription alpha("alpha", &eLayer::Make<eLayer3d, alpha>, &Alpha);
eLayerDescription alphaZWrite("alphazwrite", &eLayer::Make<eLayerAlphaZWrite, alphaZWrite>, &AlphaZWrite);
eLayerDescription debug("debug", &eLayer::Make<eLayer3d, debug>, &Debug);
eLayerDescription layerNone("layer_none", nullptr, nullptr);
}  // namespace
const eLayerId L_BACKGROUND(&background), L_OPAQUE(&opaque), L_OPAQUE_BIASED(&opaqueBiased), L_GROUND(&ground),
    L_ENTITY(&alphaTest), L_ONGROUNDSTATIC(&groundStatic), L_ONGROUNDDYNAMIC(&groundDynamic),
    L_GROUNDDECAL(&groundDecal), L_ALPHA(&alpha), L_ALPHAZWRITE(&alphaZWrite), L_DEBUG(&debug),
    L_NONE(&layerNone);

// The material kind "zpass", then its layer.
namespace xMaterial {
namespace {
using xInternal::xMaterialKinds::Make;
eStaticInfo zPassInfo("zpass", &Make<eZPassMaterial, zPassInfo>);
}  // namespace
}  // namespace xMaterial

namespace {
eLayerDescription zPass("zpass", &eLayer::Make<eLayerZPass, zPass>, &xInternal::xLayerSetups::ZPass);
// Nothing reads it.
xSet::eSet<bool> modeSimple("r_modeSimple", false);
}  // namespace

namespace xInternal {

// The pool before the queues: queued primitives go back to it when the
// queues are destroyed.
ePrimitivePool primitivePool;
eRenderQueues renderQueues;

}  // namespace xInternal

const eOperationFlags::eId2 OPF_CANT_DISABLE("can't_disable");
eOperationDescription eOp_Clear::description("clear", &eOp_Clear::Make);
namespace {
eOperationDescription none("none", nullptr);
}  // namespace
const eOperationId OP_NONE(&none);

// ---- 5. Shaders, the device, the screen and its options.
namespace xInternal {
xSet::eSet<int> psVersion("r_psVersion", 0);
namespace {
// Nothing reads it.
xSet::eSet<bool> cacheGeneratedShaders("r_cacheGeneratedShaders", true);
}  // namespace
xSet::eSet<bool> debugShaders("r_debugShaders", false);
// The shader folder, the cache root, the two caches and the versions; the
// caches start and end with the device.
namespace xShaderCache {
const char* const kShaderFolder = "/shader";
const char* const kCacheRoot = "@/shader_cache/";
namespace {
eShaderCache vertexCache(eKind::Vertex, ".vertex");
eShaderCache pixelCache(eKind::Pixel, ".pixel");
xShader::eShaderVersion maximumVersion = 0;
xShader::eShaderVersion effectiveVersion = 0;
bool pixelReadsVertex = false;
uint32_t startCount = 1;
const eDeviceHooks shaderHooks = SetDeviceHooks(eDeviceModule::ShaderCache, {&xShader::Init, [](bool) { xShader::Release(); }});
}  // namespace
eShaderCache& Cache(eKind kind) { return kind == eKind::Vertex ? vertexCache : pixelCache; }
void SetMaximum(xShader::eShaderVersion version) { maximumVersion = version; }
bool PixelReadsVertexConstants() { return pixelReadsVertex; }
void PixelReadsVertexConstants(bool reads) { pixelReadsVertex = reads; }
uint32_t Starts() { return startCount; }
void CountStart() { ++startCount; }
}  // namespace xShaderCache
xSet::eSet<float> scaleBias("r_scaleBias", 1.0f);
xSet::eSet<bool> useDepthBias("r_useDepthBias", false);
xSet::eSet<bool> stateOptimize("r_stateOptimize", true);
}  // namespace xInternal

eRenderDevice* dev = nullptr;
eScreen screen;

namespace xInternal {
xSet::eSet<int> backBufferCount("r_backBufferCount", 1);
}  // namespace xInternal

eScreenInfo screen_info;
eScreenOptions screen_options;
bool g_disableFullScreen = false;
// The antialiasing names: their table, below with the others.

namespace xInternal {
xSet::eSet<bool> shadowMIP("r_shadowMIP", true);
}  // namespace xInternal

// The filtering choices and the filters they give, the filtering option
// and the gamma control.
int anisotropy = ANISOTROPY_OFF;
int texture_filtering = TF_BILINEAR;
D3DTEXTUREFILTERTYPE mip_filter = D3DTEXF_POINT;
D3DTEXTUREFILTERTYPE min_filter = D3DTEXF_LINEAR;

namespace {

eOpAnisotropyTF anisotropyFiltering;

}  // namespace

namespace xInternal {

eGBCControl gammaControl;

}  // namespace xInternal

}  // namespace xRender

namespace {

const xEnumWithNames::eItem geometryTypeNames[] = {
    {"SIMPLE", xRender::GT_SIMPLE}, {"SKIN_2B", xRender::GT_SKIN_2B},
    {"SKIN_3B", xRender::GT_SKIN_3B}, {"WIND", xRender::GT_WIND},
    {"WIND_GLOBAL", xRender::GT_WIND_GLOBAL}, {"SPRITE", xRender::GT_SPRITE},
    {"DECAL", xRender::GT_DECAL}, {nullptr, 0},
};

}  // namespace

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get()
{
    return xRender::xMaterial::blendModeNames;
}

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eGeometryType>::Get()
{
    return geometryTypeNames;
}

// The antialiasing names.
template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<D3DMULTISAMPLE_TYPE>::Get()
{
    static const eItem names[] = {
        {"none", 0}, {"custom", 1}, {"2x", 2},   {"3x", 3},   {"4x", 4},   {"5x", 5},
        {"6x", 6},   {"7x", 7},     {"8x", 8},   {"9x", 9},   {"10x", 10}, {"11x", 11},
        {"12x", 12}, {"13x", 13},   {"14x", 14}, {"15x", 15}, {"16x", 16}, {nullptr, 0},
    };
    return names;
}

// The filtering names.
template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eTextureFiltering>::Get()
{
    static const eItem names[] = {{"none", 0}, {"bilinear", 1}, {"trilinear", 2}, {nullptr, 0}};
    return names;
}

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xRender::eAnisotropy>::Get()
{
    static const eItem names[] = {
        {"off", 0}, {"2x", 2}, {"4x", 4}, {"6x", 6}, {"8x", 8}, {"10x", 10}, {"12x", 12}, {"14x", 14}, {"16x", 16},
        {nullptr, 0},
    };
    return names;
}

namespace xRender {
namespace {

// Last of the library's rows before the device layer's: the "video" group.
eVideoOptions videoOptions;

}  // namespace
}  // namespace xRender

namespace xRender::xShader {

eShaderVersion ShaderVersionMaximum() { return xInternal::xShaderCache::maximumVersion; }
eShaderVersion ShaderVersionEffective() { return xInternal::xShaderCache::effectiveVersion; }
void ShaderVersionEffective(eShaderVersion version) { xInternal::xShaderCache::effectiveVersion = version; }

}  // namespace xRender::xShader

namespace xRender::xInternal {

// ---- Last, after every row above: the settings of our own device layer.
xSet::eSet<string> deviceKind("v_device", string("gl"));
xSet::eSet<int> textureMemory("v_textureMemory", 512);

namespace {
// Made the first time a primitive is executed, kept until unload.
std::unique_ptr<xSet::eSet<bool>> skipPass0;
}  // namespace

bool SkipPass0()
{
    if (!skipPass0)
        skipPass0 = std::make_unique<xSet::eSet<bool>>("r_skipPass0", false);
    return skipPass0->Value();
}

}  // namespace xRender::xInternal
