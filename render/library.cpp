// The render library's process-wide state, made at load in this order.
#include "render/context/camera.h"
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

// ---- surfaces: rows for the load sequence
#include "render/surface/surface.h"

namespace xRender {

// Beside renderFrame (process-wide values the surfaces read).
int32_t max_surface_size = 4096;
// Beside max_surface_size; the video options' "texture_filtering" writes
// it (1 until they do).
int32_t textureFiltering = 1;
// Beside max_surface_size: the surfaces' byte counters.
int32_t eSurface::allocatedBytes = 0;
int32_t eSurface::compressedTexBytes = 0;
int32_t eSurface::uncompressedTexBytes = 0;
int32_t eSurface::rendertargetBytes = 0;
int32_t eSurface::depthbufferBytes = 0;
int32_t eSurface::interfaceBytes = 0;

}  // namespace xRender
// ---- end surfaces
