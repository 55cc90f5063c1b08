// The clear operation.
#include "render/context/op_clear.h"

#include "render/context/context.h"

namespace xRender {

// Clears the current context's targets after binding them, and does nothing when no context is
// current.
eOperationDescription& eOp_Clear::IR_Info() const { return description; }

void eOp_Clear::Process()
{
    eContext* context = eContext::Current();
    if (context == nullptr)
        return;
    context->SetupDefaultTarget(true);
    context->ClearTarget();
}

}  // namespace xRender
