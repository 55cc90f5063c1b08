#pragma once
// The fog map: an image over the world's rectangle into which every drawing
// aimed at the fog-map target accumulates what has been revealed. It is
// cleared on request, kept with saved states as an uncompressed TGA and
// read back from one.
//
//     xRender::xFog::WorldBound(Vec4(0, 0, 2048, 2048));
//     xRender::xFog::Enabled(true);
//     xRender::paintTargets = xRender::PT_FOGMAP;
//     mesh->Render(parameters);                      // revealed texels marked
//     xRender::xFog::FogmapStore("/save/slot1/fogmap.tga");
//     xRender::xFog::FogmapLoad("/save/slot1/fogmap.tga");
//     xRender::xFog::FogmapLoad("/save/slot1/fogmap");   // the same: ".tga" is added
//     if (xRender::eSurface* copy = xRender::xFog::SystemMemoryFogmap()) ...
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "geometry/vec4.h"
#include "render/render_api.h"

struct Matrix34;
struct Matrix44;
namespace xRender {
class ePrimitive;
class eSurface;
}
namespace xRender::xPolyMesh {
class ePolyMesh;
}

namespace xRender::xFog {

// The accumulated map: row 0 lies at the rectangle's minimum y; a texel is
// kRevealed once a fog drawing covered its centre, 0 otherwise.
struct eFogmap {
    static constexpr uint8_t kRevealed = 255;
    // The size of a fresh map.
    static constexpr int32_t kSide = 256;
    // The most texels a side may have in a loaded image.
    static constexpr int32_t kMaxSide = 4096;

    int32_t width = kSide;
    int32_t height = kSide;
    std::vector<uint8_t> texels = std::vector<uint8_t>(size_t(kSide) * kSide, 0);
};

// Sets the world rectangle {min x, min y, max x, max y} the map covers.
RENDER_API void WorldBound(const Vec4& rect);
RENDER_API const Vec4& WorldBound();
// Whether fog drawings reach the map; off at load.
RENDER_API void Enabled(bool on);
RENDER_API bool Enabled();
// Asks for a clear map at the next update (the next drawing, store, load
// or read of the map).
RENDER_API void ClearAccumulativeFogmap();
// Writes the map under the resource name as an 8-bit grey TGA (".tga"
// added when the name has no extension); nothing
// while r_useAccumulativeFogmap is off. With the device's accumulative map
// the map is read back from it first.
RENDER_API void FogmapStore(const string& name);
// Reads the map from the resource name, with ".tga" added when it has no
// extension (as the store writes it); nothing while
// r_useAccumulativeFogmap is off. A missing image, or one that is no 8-bit
// grey or 32-bit TGA or whose sizes do not fit the file, is a warning
// naming the file, with the map left as it was. A good image is also
// filtered onto the device's accumulative map.
RENDER_API void FogmapLoad(const string& name);
// The map as it stands, after any clear asked for.
RENDER_API const eFogmap& Fogmap();
// The fog map's copy in system memory (r_fogmapSize square, 32 bits a
// pixel, kept open for drawing), into which the game may draw what a
// kingdom explored: made when the device comes while
// r_FogmapNeedSystemCopy or r_useAccumulativeFogmap is set, kept over
// device resets, gone when the device goes for good. Null while there is
// none.
RENDER_API eSurface* SystemMemoryFogmap();
// Marks the map under the mesh's triangles placed by the transform, seen
// from above; nothing while fog-map drawing is off.
RENDER_API void Accumulate(xPolyMesh::ePolyMesh& mesh, const Matrix34& transform);

// The maps the "fogofwar" layer draws each frame while the fog is on: the
// instant map of what is revealed now, blurred; the accumulative map of
// everything ever revealed (while r_useAccumulativeFogmap is set); and the
// merged map the scene samples (visible bright, explored at
// r_fogHalfBrightness, the rest dark). Made with the device.
//
//     xRender::xFog::AddPrimitive(primitive);   // a revealing copy for the layer
//     xRender::xFog::RenderBegin();             // stage 10 and the constants for a material
RENDER_API bool ForceUsingFogmap();
// The merged map with r_useAccumulativeFogmap set, else the instant map;
// null without a device.
RENDER_API eSurface* VideoMemoryFogmap();
RENDER_API const Matrix44& WorldToFogmap();
// Binds the sampled map on stage 10 with its sampler, the world-to-map
// transform in vertex c96-c99 and (r_fogAmount, r_fogBrightness) in pixel
// c12; RenderEnd unbinds the stage.
RENDER_API void RenderBegin();
RENDER_API void RenderEnd();
// Queues a copy of a primitive of the "fogofwar" layer, without local
// lights; nothing while the fog is off or for another layer.
RENDER_API void AddPrimitive(const ePrimitive* primitive);
// The system copy's pixels scaled up by 1 / r_fogHalfBrightness (clamped)
// and copied into the accumulative map: the exploration after a device
// reset. Nothing without a system copy.
RENDER_API void ForceRestoreFogmapFromSystemMemory();
// The maps and shaders with the device; the system copy stays over a
// reset and goes only with a final release.
RENDER_API void CreateResources();
RENDER_API void ReleaseResources(bool final);
// The frames the layer has read the map back into the system copy.
RENDER_API int ReadBacks();

}  // namespace xRender::xFog
