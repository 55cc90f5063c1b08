#pragma once
// A render context of the opaque and the alpha layer, current while it
// lives, for the benchmarks that queue, sort and draw primitives.
//
//     xBench::eOpaqueAlphaContext layers;
//     primitive->Insert();                    // into layers.opaque or layers.alpha
//     layers.opaque->SortFrontBack(true);
#include "render/context/context.h"
#include "render/context/layer.h"

namespace xBench {

struct eOpaqueAlphaContext {
    eOpaqueAlphaContext()
    {
        context.Add(xRender::L_OPAQUE, xRender::OP_NONE);
        context.Add(xRender::L_ALPHA, xRender::OP_NONE);
        xRender::eContext::Push(&context);
        opaque = xRender::L_OPAQUE(nullptr);
        alpha = xRender::L_ALPHA(nullptr);
    }
    ~eOpaqueAlphaContext() { xRender::eContext::Pop(); }
    eOpaqueAlphaContext(const eOpaqueAlphaContext&) = delete;
    eOpaqueAlphaContext& operator=(const eOpaqueAlphaContext&) = delete;

    xRender::eContext context;
    xRender::eLayer* opaque = nullptr;
    xRender::eLayer* alpha = nullptr;
};

}  // namespace xBench
