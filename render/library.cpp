// The render library's process-wide state, made at load in this order.
#include <memory>

#include "base/intrusive_registrator_head.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/op_clear.h"
#include "render/context/operation.h"
#include "render/context/operation_flags.h"
#include "render/internal/render_settings.h"
#include "render/effect/haze.h"
#include "render/context/internal/primitive_pool.h"
#include "render/context/internal/render_queues.h"
#include "render/light/light_local.h"
#include "render/material/material_params.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "render/light/shadow.h"
#include "render/sprite/sprite_batch.h"
#include "render/sprite/sprite_timer.h"
#include "render/surface/texture.h"
#include "render/effect/water.h"
#include "render/effect/wind.h"

namespace xRender {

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
eCamera waterReflectionCamera;

}  // namespace

eCamera* cameraPerspective = &perspectiveCamera;
eCamera* cameraParallel = &parallelCamera;
eHaze haze;
uint32_t paintTargets = 0;
eRenderDevice* dev = nullptr;
eScreenInfo screen_info;
eScreenOptions screen_options;
eScreen screen;
eTexture global_env_map;
float windAmplitude = 0;
int32_t renderFrame = 0;

namespace xLight {

std::vector<eLight*> visibles;
eEffectives* effectives = nullptr;
int active_count = 0;

}  // namespace xLight

namespace xShadow {

int type = 1;
int mode = 0;

namespace xSingle {

std::vector<xGeometry::eBox3> castingVolumes;
bool hasTSMReceivers = false;

}  // namespace xSingle
}  // namespace xShadow

namespace xWater {

int reflection_type = 0;
bool thereAreReflectors = false;
xGeometry::ePlaneGeneric<Vec3> reflectionPlane{Vec3(0, 0, 1), 0};
eCamera* reflectionCamera = &waterReflectionCamera;

}  // namespace xWater

namespace xSprite {

bool syncWithQuant = false;
eTick eTimer::currentTime;

}  // namespace xSprite

namespace xInternal {

// The pool before the queues: queued primitives go back to it when the
// queues are destroyed.
ePrimitivePool primitivePool;
eRenderQueues renderQueues;

}  // namespace xInternal
}  // namespace xRender

// The change tags and the materials' reflected groups, in the order of
// their values and bits.
EXTENSIBLE_ENUM(RENDER_API, xRender::eEPChangeTag, 1);
// The batch kinds, numbered by the libraries that add them.
EXTENSIBLE_ENUM(RENDER_API, xRender::eBatch, 0);
FLEXIBLE_FLAGS(RENDER_API, xRender::xMaterial::eExternalParams);

namespace xRender {

const eEnum<eEPChangeTag, 1> EPC_GROUP_MESH;

namespace xMaterial {

const eExternalParams::eId2 EP_LOCAL_LIGHT("local_light");
const eExternalParams::eId2 EP_DEPEND_ON_WIND("depend_on_wind");
const eExternalParams::eId2 EP_LUMINOSITY("luminosity");

}  // namespace xMaterial
}  // namespace xRender

FLEXIBLE_FLAGS(RENDER_API, xRender::eOperationFlags);

namespace xRender {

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
const eOperationFlags::eId2 autoTransparency("auto_transparency");
}
const eOperationFlags::eId2 OPF_HAZE_OFF("haze_off");
const eOperationFlags::eId2 OPF_2D("2d");

namespace {

// "sprite.mesh" may not be switched off.
void CantDisable(eOperationDescription* description) { description->flags.Flag(OPF_CANT_DISABLE, true); }

eOperationDescription spriteBatching("sprite.batching", &ePlainOperation::Make<spriteBatching>);
eOperationDescription spriteMesh("sprite.mesh", &ePlainOperation::Make<spriteMesh>, &CantDisable);
eOperationDescription lineMesh("line.mesh", &ePlainOperation::Make<lineMesh>);
eOperationDescription sortingStripe("sorting.stripe", &ePlainOperation::Make<sortingStripe>);
eLayerDescription fogOfWar("fogofwar", &eLayer::Make<fogOfWar>, nullptr);
eLayerDescription groundShadow("groundshadow", &eLayer::Make<groundShadow>, nullptr);
eLayerDescription shadowCaster("shadowcaster", &eLayer::Make<shadowCaster>, nullptr);
eLayerDescription waterReflection("water_reflection", &eLayer::Make<waterReflection>, nullptr);
eLayerDescription waterScissor("waterscissor", &eLayer::Make<waterScissor>, nullptr);
eLayerDescription water("water", &eLayer::Make<water>, nullptr);
eLayerDescription occlusionTest("occlusion_test", &eLayer::Make<occlusionTest>, nullptr);
eOperationDescription bloom("pp_bloom", &ePlainOperation::Make<bloom>);
eLayerDescription glow("glow", &eLayer::Make<glow>, nullptr);
eOperationDescription motionBlur("pp_motion_blur", &ePlainOperation::Make<motionBlur>);
eLayerDescription refraction("refraction", &eLayer::Make<refraction>, nullptr);
eLayerDescription info("info", &eLayer::Make<info>, nullptr);
eLayerDescription dialog("dialog", &eLayer::Make<dialog>, nullptr);
eLayerDescription background("background", &eLayer::Make<background>, nullptr);
eLayerDescription opaque("entity_opaque", &eLayer::Make<opaque>, nullptr);
eLayerDescription opaqueBiased("entity_opaque_biased", &eLayer::Make<opaqueBiased>, nullptr);
eLayerDescription ground("ground", &eLayer::Make<ground>, nullptr);
eLayerDescription alphaTest("entity_alphatest", &eLayer::Make<alphaTest>, nullptr);
eLayerDescription groundStatic("groundstatic", &eLayer::Make<groundStatic>, nullptr);
eLayerDescription groundDynamic("grounddynamic", &eLayer::Make<groundDynamic>, nullptr);
eLayerDescription groundDecal("grounddecal", &eLayer::Make<groundDecal>, nullptr);
eLayerDescription alpha("alpha", &eLayer::Make<alpha>, nullptr);
eLayerDescription alphaZWrite("alphazwrite", &eLayer::Make<alphaZWrite>, nullptr);
eLayerDescription debug("debug", &eLayer::Make<debug>, nullptr);
eLayerDescription layerNone("layer_none", nullptr, nullptr);
eLayerDescription zPass("zpass", &eLayer::Make<zPass>, nullptr);

}  // namespace

const eLayerId L_SHADOW(&groundShadow), L_SHADOWCASTER(&shadowCaster), L_WATER_REFLECTION(&waterReflection),
    L_WATERSCISSOR(&waterScissor), L_WATER(&water), L_OCCLUSIONTEST(&occlusionTest), L_INFO(&info),
    L_DIALOG(&dialog), L_BACKGROUND(&background), L_OPAQUE(&opaque), L_OPAQUE_BIASED(&opaqueBiased),
    L_GROUND(&ground), L_ENTITY(&alphaTest), L_ONGROUNDSTATIC(&groundStatic), L_ONGROUNDDYNAMIC(&groundDynamic),
    L_GROUNDDECAL(&groundDecal), L_ALPHA(&alpha), L_ALPHAZWRITE(&alphaZWrite), L_DEBUG(&debug),
    L_NONE(&layerNone);

const eOperationFlags::eId2 OPF_CANT_DISABLE("can't_disable");
eOperationDescription eOp_Clear::description("clear", &eOp_Clear::Make);
namespace {
eOperationDescription none("none", nullptr);
}
const eOperationId OP_NONE(&none);

namespace xInternal {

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

}  // namespace xInternal
}  // namespace xRender
