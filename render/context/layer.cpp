// Layers: their queue, the material run while drawing it, and clearing.
#include "render/context/layer.h"

#include <algorithm>
#include <functional>

#include "loombase/resource.h"
#include "render/context/context.h"
#include "render/context/internal/layer_sorter.h"
#include "render/context/internal/pass_tapes.h"
#include "render/context/internal/prepared_draw.h"
#include "render/context/internal/primitive_prefetch.h"
#include "render/context/internal/run_tapes.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/material.h"

namespace xRender {

eLayer::eRenderId::eRenderId(const ePrimitive* primitive)
    : params(primitive->params), key(primitive->GetMaterial() != nullptr ? primitive->GetMaterial()->Flags() : 0u)
{
}

eLayer::eLayer(eLayerDescription& description, eCamera* camera) : description_(description), camera_(camera) {}

eLayer::eLayer(const eLayer& other)
    : eOperation(other), preparedDraws_(other.preparedDraws_), description_(other.description_), camera_(other.camera_)
{
    queue_.reserve(other.queue_.size());
    for (const ePrimitive* primitive : other.queue_)
        queue_.push_back(new ePrimitive(*primitive));
}

eLayer::~eLayer() { eLayer::Clear(); }

eLayerDescription& eLayer::Description() const { return *Id().operator->(); }

void eLayer::Insert(ePrimitive* primitive) { queue_.push_back(primitive); }

bool eLayer::NeedRender() const { return !queue_.empty(); }

void eLayer::Process()
{
    if (NeedRender())
        Render();
}

void eLayer::Render()
{
    if (eContext* context = eContext::Current())
        context->SetupDefaultTarget(false);
    dev->BeginScene();
    RenderBefore();
    // By index: a material's hooks may queue more into this layer.
    const bool prepares = preparedDraws_ && dev->StateCached();
    if (prepares && passTapes_ == nullptr) {
        passTapes_ = std::make_unique<xInternal::ePassTapes>();
        runTapes_ = std::make_unique<xInternal::eRunTapes>();
    }
    xInternal::ePreparedDraw prepared(prepares, passTapes_.get());
    xInternal::eRunTapes* runs = prepares ? runTapes_.get() : nullptr;
    if (runs != nullptr)
        runs->Begin();
    for (size_t i = 0; i < queue_.size();) {
        if (const ePrimitive* next = xInternal::Ahead(queue_, i))
            xInternal::PrefetchForDraw(next);
        ePrimitive* primitive = queue_[i++];
        if (prepared.Replay(*primitive)) {
            // The queue is read again after the replay: its hooks may have
            // queued more.
            i += prepared.ReplayRun(queue_.data() + i, queue_.size() - i);
            continue;
        }
        // The base RenderPrepare from a tape where it can. Drawn as a
        // replay draws, a run may go on from it.
        if (runs != nullptr) {
            i += runs->DrawRun(*this, prepared, queue_, i - 1);
            continue;
        }
        RenderPrepare(primitive);
        if (prepared.Execute(*primitive))
            i += prepared.ReplayRun(queue_.data() + i, queue_.size() - i);
    }
    RenderAfter();
    dev->EndScene();
}

uint32_t eLayer::CullMode(uint32_t flags)
{
    if (flags & ePrimitive::CULL_CCW)
        return D3DCULL_CCW;
    if (flags & ePrimitive::CULL_CW)
        return D3DCULL_CW;
    return D3DCULL_NONE;
}

void eLayer::RenderPrepare(ePrimitive* primitive)
{
    dev->SetRenderState(D3DRS_CULLMODE, CullMode(primitive->flags));
    const eRenderId id(primitive);
    xMaterial::eMaterial* material = primitive->GetMaterial();
    // A material is opened as well when none is, whatever its id: the
    // first primitive's id may equal the empty one.
    if (!(id == id_) || (material_ == nullptr && material != nullptr)) {
        if (material != nullptr)
            material->AddReference();
        ChangeMaterial(material, id);
    }
    if (!description_.flags.Flag(OPF_HAZE_OFF))
        haze.On(*primitive);
    else
        haze.Off();
}

void eLayer::ChangeMaterial(xMaterial::eMaterial* material, const eRenderId& id)
{
    if (material_ != nullptr)
        material_->RenderEnd(id_.params);
    OpenMaterial(material, id);
    if (material_ != nullptr)
        material_->RenderBegin(id_.params);
}

void eLayer::OpenMaterial(xMaterial::eMaterial* material, const eRenderId& id)
{
    ReleaseReference(material_);
    material_ = material;
    id_ = id;
}

void eLayer::RenderAfter()
{
    if (material_ != nullptr) {
        material_->RenderEnd(id_.params);
        ReleaseReference(material_);
    }
    material_ = nullptr;
    id_ = eRenderId();
}

void eLayer::Clear()
{
    // Taken first: a destructor may not queue into the list it empties.
    std::vector<ePrimitive*> taken;
    taken.swap(queue_);
    // From the last slot to the first: the pool hands freed slots out last
    // first, so the next frame's primitives lie one after another again.
    std::sort(taken.begin(), taken.end(), std::greater<>());
    for (ePrimitive* primitive : taken)
        delete primitive;
    taken.clear();
    // The storage stays for the next frame.
    if (queue_.empty())
        queue_.swap(taken);
    ReleaseReference(material_);
    id_ = eRenderId();
}

}  // namespace xRender
