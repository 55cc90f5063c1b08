#pragma once
// The layer queues' storage: the primitives of each layer, owned.
#include <map>
#include <vector>

#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {
class ePrimitive;
}

namespace xRender::xInternal {

class RENDER_LOCAL eRenderQueues {
public:
    eRenderQueues() = default;
    eRenderQueues(const eRenderQueues&) = delete;
    eRenderQueues& operator=(const eRenderQueues&) = delete;
    ~eRenderQueues() { Clear(); }

    std::vector<ePrimitive*>& Queue(const eLayerId& layer) { return queues_[layer.Description()]; }
    // Deletes every queued primitive.
    void Clear();

private:
    std::map<const eLayerDescription*, std::vector<ePrimitive*>> queues_;
};

RENDER_LOCAL extern eRenderQueues renderQueues;

}  // namespace xRender::xInternal
