#pragma once
// Where a poly mesh's Render hands each sub-mesh's primitive besides the
// scene's layers and the fog map (which takes the whole mesh through
// xFog::Accumulate): the shadow map's casters and the water reflection.
// The modules that keep those targets fill the hooks; an empty hook takes
// nothing, and an empty receiver test accepts no primitive.
//
//     xRender::xPolyMesh::ePrimitiveTargets targets = xRender::xPolyMesh::PrimitiveTargets();
//     targets.reflection = &AddReflected;
//     xRender::xPolyMesh::SetPrimitiveTargets(targets);
#include "render/render_api.h"

namespace xRender {

class ePrimitive;

namespace xPolyMesh {

struct ePrimitiveTargets {
    // Whether the primitive takes the shadow map's shadow.
    bool (*shadowReceiver)(const ePrimitive&) = nullptr;
    // A caster of the shadow map (the mesh casts, and a shadow is drawn).
    void (*shadowCaster)(const ePrimitive&) = nullptr;
    // Drawn into the water reflection (paint target 0x8).
    void (*reflection)(const ePrimitive&) = nullptr;
};

// The hooks in force.
RENDER_API const ePrimitiveTargets& PrimitiveTargets();
// Replaces the hooks; the old ones are returned.
RENDER_API ePrimitiveTargets SetPrimitiveTargets(const ePrimitiveTargets& targets);

}  // namespace xPolyMesh
}  // namespace xRender
