/*
 * Owns the reflection target and feeds the layer that draws into it. While the target exists, a
 * primitive handed in by painting code is copied, its culling turned round, and the copy inserted
 * in the reflection layer. The target pointer is the shared switch: creation does nothing while it
 * is set, queueing does nothing while it is null.
 */
#include "render/effect/water.h"

#include "loombase/resource.h"
#include "render/context/camera.h"
#include "render/context/layer.h"
#include "render/context/operation_id.h"
#include "render/context/primitive.h"
#include "render/device/screen.h"
#include "render/effect/internal/water_state.h"
#include "render/sprite/target.h"

namespace xRender::xWater {

using xInternal::xWaterState::target;

// Mirroring reverses the winding of each triangle, so a side culled before must be culled by the
// opposite test; without culling bits the flags pass unchanged.
uint32_t MirroredCulling(uint32_t flags)
{
    if ((flags & ePrimitive::CULL_CCW) != 0)
        return (flags & ~ePrimitive::CULL_CCW) | ePrimitive::CULL_CW;
    if ((flags & ePrimitive::CULL_CW) != 0)
        return (flags & ~ePrimitive::CULL_CW) | ePrimitive::CULL_CCW;
    return flags;
}

void AddPrimitive(const ePrimitive* primitive)
{
    if (primitive == nullptr || reflection_type != REFLECTION_REAL || !thereAreReflectors || target == nullptr)
        return;
    // The description is tested first because the flag is read through it.
    if (primitive->layer.Description() == nullptr || !primitive->layer->flags.Flag(OPF_WATER_REFLECTION))
        return;
    eLayer* reflection = L_WATER_REFLECTION(nullptr);
    if (reflection == nullptr)
        return;
    auto* copy = new ePrimitive(*primitive);
    copy->flags = MirroredCulling(copy->flags);
    reflection->Insert(copy);
}

void CreateDeviceObjects()
{
    if (target != nullptr || reflection_type != REFLECTION_REAL ||
        screen.PresentParameters().AutoDepthStencilFormat == D3DFMT_UNKNOWN)
        return;
    target = new eTarget;
    target->Create({kReflectionSide, kReflectionSide}, eTarget::T_COLOR | eTarget::T_DEPTH);
    reflectionCamera->WideScreenCorrect(true);
}

void ReleaseDeviceObjects()
{
    if (target == nullptr)
        return;
    ReleaseReference(target);
}

eTarget* ReflectionTarget() { return target; }

}  // namespace xRender::xWater
