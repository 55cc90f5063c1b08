#pragma once
// The water reflection's state that the rest of the engine reads: how the
// reflection is drawn, whether anything reflects this frame, the mirror
// plane and the camera that draws the reflected world. Mesh code hands
// what should appear in the reflection to AddPrimitive while it paints.
//
//     if (layer->IR_Info().flags.Flag(xRender::OPF_WATER_REFLECTION))
//         xRender::xWater::AddPrimitive(primitive);   // a mirrored copy queued
#include <cstdint>

#include "geometry/plane.h"
#include "loombase/options.h"
#include "render/render_api.h"

namespace xRender {

class eCamera;
class ePrimitive;
class eTarget;

namespace xWater {

// The values of reflection_type; a name outside them reads as -1, which
// draws as REFLECTION_NONE.
enum eReflectionType : int {
    REFLECTION_NONE = 0,  // "none": a simple textured surface
    REFLECTION_FAKE = 1,  // "fake": an environment map
    REFLECTION_REAL = 2,  // "real": the mirrored world drawn each frame
};

// 0 no reflection; 2 the reflection is drawn through reflectionCamera,
// which then also decides what counts as seen.
RENDER_API extern int reflection_type;
RENDER_API extern bool thereAreReflectors;
RENDER_API extern xGeometry::ePlaneGeneric<Vec3> reflectionPlane;
RENDER_API extern eCamera* reflectionCamera;

// The side of the square reflection target.
inline constexpr int kReflectionSide = 512;

// Queues a mirrored copy of the primitive (its culling turned round) in
// the current context's "water_reflection" layer; the primitive itself is
// not kept or changed. Nothing unless the reflection is "real", something
// reflects this frame, the target exists and the primitive's layer
// appears in reflections.
RENDER_API void AddPrimitive(const ePrimitive* primitive);
// The culling bits of a reflected copy: counter-clockwise and clockwise
// swap; both give clockwise alone.
RENDER_API uint32_t MirroredCulling(uint32_t flags);

// The reflection target, made while the reflection is "real" and the
// screen has an automatic depth format; released by ReleaseDeviceObjects.
RENDER_API void CreateDeviceObjects();
RENDER_API void ReleaseDeviceObjects();
// The target, or null while there is none.
RENDER_API eTarget* ReflectionTarget();

// The "video" options of the sub-level "water": "reflection" (a name of
// eReflectionType; an unknown one reads as -1) and "bump". Whatever the
// request, a reflection type that changed rebuilds the target at once.
class RENDER_API eOpReflection : public xOptions::eParameter {
public:
    eOpReflection() : eParameter("video") {}
    void RIX_Handle() override;
    // True rebuilds the target; false does nothing.
    void ApplyChanges(bool flag) override;
};

}  // namespace xWater
}  // namespace xRender
