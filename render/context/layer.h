#pragma once
// A layer: an operation that collects the frame's primitives for its id
// and draws them. Until layers sort and set their own device state, a
// layer draws its id's render queue in insertion order and drops what is
// left when cleared.
//
//     if (xRender::eLayer* layer = xRender::L_DEBUG(nullptr)) layer->Disable(true);
#include <vector>

#include "render/context/operation.h"
#include "render/render_api.h"

namespace xRender {

class ePrimitive;

class RENDER_API eLayer : public eOperation {
public:
    explicit eLayer(eLayerDescription& description);

    eOperationDescription& IR_Info() const override { return description_; }
    eLayerId Id() const { return eLayerId(&description_); }
    // Whether primitives wait in the layer's queue.
    virtual bool NeedRender() const;
    // Draws the queue when something waits there.
    void Process() override;
    // Deletes what waits there.
    void Clear() override;

    // The factory of a layer description registered as a static object.
    template <eLayerDescription& Description>
    static eOperation* Make()
    {
        return new eLayer(Description);
    }

private:
    eLayerDescription& description_;
    // The id's queue, found once: the queues stay where they are.
    std::vector<ePrimitive*>* queue_;
};

}  // namespace xRender
