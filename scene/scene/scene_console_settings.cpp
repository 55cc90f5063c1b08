// The library's console settings that no class here defines yet: each is
// registered under its name and type with its default, so that the
// console, the editor and configuration files accept it. The classes that
// read them take them over in place.
#include <cstdint>

#include "base/set.h"
#include "base/string.h"
#include "scene/spatial/internal/spatial_view_settings.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/view/internal/view_lights.h"

namespace {

// Entities, skeletons and animation.
xSet::eSet<int32_t> entityDefaultMmaContextSize("g_entityDefaultMmaContextSize", 102400);
xSet::eSet<bool> showVelocity("v_velocity", false);
xSet::eSet<int32_t> showEntityNames("v_entityNames", 0);
xSet::eSet<bool> showMids("v_mids", false);
xSet::eSet<bool> showAxisEntity("v_axisEntity", false);
xSet::eSet<int32_t> showBoxView("v_boxView", 0);
xSet::eSet<bool> showBones("v_bones", false);
xSet::eSet<bool> showBonesNames("v_bonesNames", false);
xSet::eSet<bool> boneHideViews("dbg_boneHideViews", false);
xSet::eSet<string> bonesNamesFilter("v_bonesNamesFilter", string());

// Views and big meshes.
xSet::eSet<float> stampResolutionScale("r_stampResolutionScale", 0.5859375f);
xSet::eSet<float> meshDecalNormalThreshold("r_meshDecalNormalThreshold", 0.0001f);
xSet::eSet<float> meshDecalFadeThreshold("r_meshDecalFadeThreshold", 0.01f);
}  // namespace
// Read by the scene's active lights.
xSet::eSet<bool> xView::xInternal::showLights("v_lights", false);
// Read by the poly views' paint.
xSet::eSet<bool> xView::xInternal::showBoxMesh("v_boxMesh", false);
// Read by the big poly view's paint.
xSet::eSet<bool> xBigMesh::xInternal::showMesh("v_bigMesh", false);
// Read by the big mesh's modifier.
xSet::eSet<bool> xBigMesh::xInternal::debugMesh("dbg_bigmesh", false);
// Read by the big poly view's pool items.
xSet::eSet<bool> xBigMesh::xInternal::showFaces("v_bigmeshFaces", false);
xSet::eSet<bool> xBigMesh::xInternal::showColorWireframe("v_bigmeshColorWireframe", false);
xSet::eSet<bool> xBigMesh::xInternal::multipleLightsGround("r_allowMultipleLightsGround", true);
xSet::eSet<bool> xBigMesh::xInternal::showWireframe("v_bigmeshWireframe", false);
namespace {
xSet::eSet<float> haloScaleSpeed("r_haloScaleSpeed", 0.3f);
xSet::eSet<int32_t> showViewTree("v_viewTree", 0);
xSet::eSet<bool> showShadowTree("v_shadowTree", false);

}  // namespace
// Taken over by the view pyramid.
xSet::eSet<bool> xSpatial::xView::xInternal::cullingEnabled("r_cullingEnabled", true);
namespace {

// Colliders, volumes, structures and bodies.
xSet::eSet<bool> showColliderId("v_colliderId", false);
xSet::eSet<bool> showBodyCom("v_bodyCom", false);

// Scene, land and environment.
xSet::eSet<bool> showAxisWorld("v_axisWorld", false);
xSet::eSet<bool> showShadowCasters("v_shadowCasters", false);
xSet::eSet<string> showHeightmap("v_heightmap", string());
xSet::eSet<bool> showLandBoundary("v_landBoundary", false);
xSet::eSet<bool> showHeightmapOriginal("v_heightmapOriginal", false);

// Helpers, path planning and spatial storage.
xSet::eSet<int32_t> pathStat("dbg_pathStat", 0);
xSet::eSet<int32_t> pathOptimize("dbg_pathOptimize", 1);
xSet::eSet<int32_t> pathSmooth("dbg_pathSmooth", 0);
xSet::eSet<int32_t> pathHeuristic("g_pathHeuristic", 0);
xSet::eSet<bool> showPatherId("v_patherId", false);
xSet::eSet<float> pnetGridSize("g_pnetGridSize", 10.0f);
xSet::eSet<int32_t> pnetPreallocateNodes("g_pnetPreallocateNodes", 20000);
xSet::eSet<int32_t> pnetPreallocatePortals("g_pnetPreallocatePortals", 50000);
xSet::eSet<bool> profilePnetBuild("pro_pnetBuild", false);
xSet::eSet<int32_t> syncLevel("g_syncLevel", 1);
xSet::eSet<int32_t> showGridEntity("v_gridEntity", 0);
xSet::eSet<bool> showGridArea("v_gridArea", false);
xSet::eSet<bool> showGridAreaNames("v_gridAreaNames", false);

}  // namespace
