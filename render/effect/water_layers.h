#pragma once
// The three layers of water: "water_reflection" draws the mirrored copies
// queued by AddPrimitive into the reflection target through the reflection
// camera, clipped at the water plane; "waterscissor" lays down the depth
// of the water surfaces only; "water" draws them with the water material.
#include "geometry/matrix44.h"
#include "geometry/plane.h"
#include "render/context/layer_space.h"
#include "render/render_api.h"

namespace xRender::xWater {

class RENDER_API eLayerReflection : public eLayer3d {
public:
    using eLayer3d::eLayer3d;

    // Something reflects this frame and the target exists.
    bool NeedRender() const override;
    // Into the target with the mirrored camera standing in for the
    // perspective one, each copy with its own layer's depth bias and
    // depth writes.
    void Render() override;
    // No antialiasing, clip plane 0 on, the queue in the context's layer
    // order (queue order kept within a layer).
    void RenderBefore() override;
    // Antialiasing back, the clip plane off, the reflectors forgotten.
    void RenderAfter() override;

    // z mode 1.
    static void SetupDesc(eLayerDescription* description);
};

class RENDER_API eLayerScissor : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    // Depth only, sorted by material.
    void RenderBefore() override;

    // Depth bias 1, z mode 2.
    static void SetupDesc(eLayerDescription* description);
};

// Drawn as any 3D layer.
struct RENDER_API eLayerWater {
    // z mode 1; fog through the map, lighting and shadows.
    static void SetupDesc(eLayerDescription* description);
};

// The clip-space plane of 4 floats for a world plane under the camera
// whose unprojection is given: the plane times the transposed matrix.
RENDER_API void ClipPlane(const xGeometry::ePlaneGeneric<Vec3>& plane, const Matrix44& unxform, float out[4]);

}  // namespace xRender::xWater
