#pragma once
// The "sprite.mesh" operation: the frame's end of the sprite mesh pool.
// Processing unlocks and empties every pool mesh (their use kept for the
// statistics); a device found puts the pool at its first mesh, a device
// lost lets go of every mesh. It cannot be disabled.
//
//     context.Add(xRender::eOperationId("sprite.mesh"), xRender::OP_NONE);
#include "render/context/operation.h"
#include "render/render_api.h"

namespace xRender::xSprite {

class RENDER_API eOp_SpriteMesh : public eOperation {
public:
    eOperationDescription& IR_Info() const override { return description; }
    void Process() override;
    void DeviceFound() override;
    void DeviceLost() override;

    static eOperation* Make() { return new eOp_SpriteMesh; }
    static eOperationDescription description;
};

}  // namespace xRender::xSprite
