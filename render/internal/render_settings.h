#pragma once
// The render library's settings, all made at load in library.cpp in the
// order of its table; each file reads the ones it needs at each use.
// The device wrapper's own are in device/internal/device_settings.h.
#include "base/set.h"
#include "base/string.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// Bitmaps and sprites.
RENDER_LOCAL extern xSet::eSet<bool> compressCommonTexture;  // "r_compressCommonTexture"
RENDER_LOCAL extern xSet::eSet<bool> bigAtlasDisableMips;    // "r_BigAtlasDisableMips"
RENDER_LOCAL extern xSet::eSet<int> spriteMeshSize;          // "r_spriteMeshSize": sprites per pool mesh
RENDER_LOCAL extern xSet::eSet<int> spriteMeshMaxCount;      // "spriteMeshMaxCount"
RENDER_LOCAL extern xSet::eSet<bool> checkSprites;           // "dbg_sprite"

// Materials.
// "r_noAlphaTest": alpha-tested entities go to the opaque layer, and the
// alpha-test blend modes neither test nor blend.
RENDER_LOCAL extern xSet::eSet<bool> noAlphaTest;
RENDER_LOCAL extern xSet::eSet<bool> noLightmapMtl;  // "r_noLightmapMtl"

// Meshes.
RENDER_LOCAL extern xSet::eSet<bool> meshGroupEnable;              // "r_meshGroupEnable"
RENDER_LOCAL extern xSet::eSet<int> meshGroupStableFrames;         // "r_meshGroupStableFrames"
RENDER_LOCAL extern xSet::eSet<int> meshGroupBatch;                // "r_meshGroupBatch"
RENDER_LOCAL extern xSet::eSet<bool> meshGroupSeparateShadowData;  // "r_meshGroupSeparateShadowData"
RENDER_LOCAL extern xSet::eSet<bool> compressNormals;              // "r_compressNormals"

// Lines, shapes, preloading, the sorting stripe.
RENDER_LOCAL extern xSet::eSet<int> lineMeshSize;         // "r_lineMeshSize": lines per batched mesh
RENDER_LOCAL extern xSet::eSet<int> lineMeshMaxCount;     // "lineMeshMaxCount"
// The change handler of "r_lineMeshSize": above 32760 it is set back, with
// the warning "Max value for 'r_lineMeshSize' is 32760".
RENDER_LOCAL void LimitLineMeshSize();
RENDER_LOCAL extern xSet::eSet<float> shapePrecision;     // "r_shapePrecision": segments per unit
RENDER_LOCAL extern xSet::eSet<bool> disablePreload;      // "r_disablePreload"
RENDER_LOCAL extern xSet::eSet<int> sortingStripeCount;  // "r_sortingStripeCount": depth bands

// The fog-of-war map.
RENDER_LOCAL extern xSet::eSet<float> fogAmount;                // "r_fogAmount"
RENDER_LOCAL extern xSet::eSet<float> fogBrightness;            // "r_fogBrightness"
RENDER_LOCAL extern xSet::eSet<float> fogHalfBrightness;        // "r_fogHalfBrightness"
RENDER_LOCAL extern xSet::eSet<int> fogmapSize;                 // "r_fogmapSize"
RENDER_LOCAL extern xSet::eSet<bool> fogmapNeedSystemCopy;      // "r_FogmapNeedSystemCopy"
RENDER_LOCAL extern xSet::eSet<int> fogmapSystemCopyThinner;    // "r_FogmapSystemCopyThinner": every n-th frame
RENDER_LOCAL extern xSet::eSet<bool> fogmapDisableSystemCopy;   // "r_FogmapDisableSystemCopy"
RENDER_LOCAL extern xSet::eSet<bool> useAccumulativeFogmap;     // "r_useAccumulativeFogmap"
RENDER_LOCAL extern xSet::eSet<bool> forceUsingFogmap;          // "r_forceUsingFogmap"
RENDER_LOCAL extern xSet::eSet<bool> saveFogmap;                // "dbg_saveFogmap"

// Lights and shadows.
RENDER_LOCAL extern xSet::eSet<float> highlightAmount;  // "r_highlightAmount"
RENDER_LOCAL extern xSet::eSet<bool> allowNVShadows;    // "r_allowNVShadows"
RENDER_LOCAL extern xSet::eSet<int> shadowSingleSize;   // "r_shadowSingleSize": texels of the map's edge
RENDER_LOCAL extern xSet::eSet<bool> shadowSortItems;   // "r_shadowSortItems"
RENDER_LOCAL extern xSet::eSet<float> shadowDistance;   // "r_shadowDistance"

// Occlusion, haze, post-processing.
RENDER_LOCAL extern xSet::eSet<int> occlusionThreshold;        // "r_occlusionThreshold"
RENDER_LOCAL extern xSet::eSet<bool> occlusionDrawBoxes;       // "r_occlusionDrawBoxes"
RENDER_LOCAL extern xSet::eSet<bool> occlusionCullingNVOnly;   // "r_occlusionCullingNVOnly"
RENDER_LOCAL extern xSet::eSet<int> occlusionVisibleFrames;    // "r_occlusionVisibleFrames"
RENDER_LOCAL extern xSet::eSet<bool> occlusionStopIssuing;     // "dbg_occlusionStopIssuing"
RENDER_LOCAL extern xSet::eSet<bool> hazeBoundary;             // "r_hazeBoundary"
RENDER_LOCAL extern xSet::eSet<float> bloomScale;              // "r_bloomScale"
RENDER_LOCAL extern xSet::eSet<float> glowScale;               // "r_glowScale"
RENDER_LOCAL extern xSet::eSet<float> blurAmount;              // "r_blurAmount"
RENDER_LOCAL extern xSet::eSet<float> refractionScale;         // "r_refractionScale"

// Layers and shaders.
RENDER_LOCAL extern xSet::eSet<bool> wireframe;         // "r_wireframe"
RENDER_LOCAL extern xSet::eSet<bool> useZPassLayer;     // "r_useZPassLayer"
RENDER_LOCAL extern xSet::eSet<int> psVersion;          // "r_psVersion"
RENDER_LOCAL extern xSet::eSet<bool> debugShaders;      // "r_debugShaders"
RENDER_LOCAL extern xSet::eSet<bool> shadowMIP;         // "r_shadowMIP"

// The back end of our device layer: "v_device" ("gl" or "headless") and
// the megabytes a device answers as its texture memory ("v_textureMemory").
RENDER_LOCAL extern xSet::eSet<string> deviceKind;
RENDER_LOCAL extern xSet::eSet<int> textureMemory;

// "r_skipPass0": a primitive of several passes draws its mesh from pass 1
// on. Registered the first time a primitive is executed.
RENDER_LOCAL bool SkipPass0();

}  // namespace xRender::xInternal
