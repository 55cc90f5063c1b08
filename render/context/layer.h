#pragma once
// A layer: an operation that collects the frame's primitives queued for
// its id and draws them in one device scene with its own device state.
// The layer owns what waits in its queue until it is cleared. Kinds set
// their state in RenderBefore and RenderAfter; the base draws the queue in
// order and keeps one material open while consecutive primitives share
// its key and parameter bits.
//
//     if (xRender::eLayer* layer = xRender::L_DEBUG(nullptr)) layer->Disable(true);
#include <cstdint>
#include <memory>
#include <vector>

#include "render/context/operation.h"
#include "render/render_api.h"

namespace xRender {

class eCamera;
class ePrimitive;
namespace xMaterial {
class eMaterial;
}
namespace xInternal {
class eLayerSorter;
class ePassTapes;
class eRunTapes;
}

class RENDER_API eLayer : public eOperation {
public:
    // What decides whether the open material goes on: the primitive's
    // parameter bits and its material's flags word (0 without material).
    struct eRenderId {
        eRenderId() = default;
        explicit eRenderId(const ePrimitive* primitive);
        bool operator==(const eRenderId&) const = default;

        uint32_t params = 0;
        uint32_t key = 0;
    };

    explicit eLayer(eLayerDescription& description, eCamera* camera = nullptr);
    // The disabled flag, the description and camera, whether it draws
    // prepared, and a copy of each queued primitive of its own; no
    // material is open in the copy.
    eLayer(const eLayer& other);
    eLayer& operator=(const eLayer&) = delete;
    // Clears.
    ~eLayer() override;

    eOperationDescription& IR_Info() const override { return description_; }
    eLayerId Id() const { return eLayerId(&description_); }
    // The description, its pending set-up run first.
    eLayerDescription& Description() const;
    eCamera* Camera() const { return camera_; }
    const std::vector<ePrimitive*>& Primitives() const { return queue_; }

    // Appends the primitive; the layer owns it from then on.
    virtual void Insert(ePrimitive* primitive);
    // Whether primitives wait in the queue.
    virtual bool NeedRender() const;
    // Binds the context's targets and draws the queue in one scene.
    virtual void Render();
    virtual void RenderBefore() {}
    // Culling, the material run and the haze of one primitive.
    virtual void RenderPrepare(ePrimitive* primitive);
    // Ends the open material.
    virtual void RenderAfter();

    // Renders when something waits.
    void Process() override;
    // Deletes what waits and lets go of the open material.
    void Clear() override;

    // By material flags, parameter bits, first texture and, with depth,
    // nearest first; equal keys keep their queue order.
    void SortFrontBack(bool depth);
    // Farthest first; equal depths keep their queue order.
    void SortBackFront();

    static void SetupDesc(eLayerDescription*) {}

    // The factory of a layer kind registered with a static description.
    template <class Kind, eLayerDescription& Description>
    static eOperation* Make()
    {
        return new Kind(Description);
    }
    template <eLayerDescription& Description>
    static eOperation* Make()
    {
        return new eLayer(Description);
    }

protected:
    // Another camera for the layer's drawing.
    void Camera(eCamera* camera) { camera_ = camera; }
    // Kinds whose RenderPrepare does more than the base one's turn this
    // off: while on, Render draws a primitive that asks for what the last
    // one asked for without preparing it (render/context/internal/
    // prepared_draw.h).
    bool preparedDraws_ = true;
    // Counter-clockwise by bit 0 of the primitive's flags, else clockwise by
    // bit 1, else none.
    static uint32_t CullMode(uint32_t flags);
    // Ends the open material and opens the given one, whose reference the
    // layer takes over.
    void ChangeMaterial(xMaterial::eMaterial* material, const eRenderId& id);

    // A primitive with its sort key taken once, for the sorts of the
    // queue; kept between frames.
    struct eSortEntry {
        uint64_t group;      // material flags, then parameter bits
        uintptr_t texture;   // the first texture's identity
        float depth;
        ePrimitive* primitive;
    };

    std::vector<ePrimitive*> queue_;
    std::vector<eSortEntry> keyed_;

private:
    // A run change made from a tape opens the next material as
    // ChangeMaterial would, without the hooks.
    friend class xInternal::eRunTapes;
    // Lets go of the open material and holds the given one, whose
    // reference the layer takes over, with its id; no hook is called.
    void OpenMaterial(xMaterial::eMaterial* material, const eRenderId& id);

    eLayerDescription& description_;
    eCamera* camera_;
    eRenderId id_;
    xMaterial::eMaterial* material_ = nullptr;
    // The passes' tapes of the prepared draws, made at the first draw.
    std::unique_ptr<xInternal::ePassTapes> passTapes_;
    // The run changes' tapes of the prepared draws, made with the passes'.
    std::unique_ptr<xInternal::eRunTapes> runTapes_;
    // The sorts' storage, made at the first sort and kept between frames.
    std::unique_ptr<xInternal::eLayerSorter> sorter_;
    xInternal::eLayerSorter& Sorter();
};

}  // namespace xRender
