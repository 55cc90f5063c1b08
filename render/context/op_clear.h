#pragma once
// The clear operation ("clear"): binds the current context's own targets
// and clears them to its background (the haze colour while haze is on).
//
//     context.Add(xRender::eOperationId("clear"), xRender::OP_NONE);
#include "render/context/operation.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eOp_Clear : public eOperation {
public:
    eOperationDescription& IR_Info() const override;
    void Process() override;

    static eOperation* Make() { return new eOp_Clear; }
    // The "clear" record, registered at load.
    static eOperationDescription description;
};

}  // namespace xRender
