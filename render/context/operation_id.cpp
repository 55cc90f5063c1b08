// Operation descriptions, their registry and the ids that point at them.
#include "render/context/operation_id.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "render/context/context.h"
#include "render/context/layer.h"

// Keeps the operation records in one registry and resolves names and ids to them. A record's
// set-up is put off until an id is first used through its arrow operator, then runs once. Layer
// set-ups travel the same path through an adapter that restores the layer type.
INTRUSIVE_REGISTRY(RENDER_API, xRender::eOperationDescription, xRender::eOperationDescription);

namespace xRender {

namespace {

constexpr xDebug::eWhere kUnknownOperation{"operation_id", 31};

// The cast holds because only the eLayerDescription constructor passes this function as a set-up.
void RunLayerSetup(eOperationDescription* description)
{
    auto* layer = static_cast<eLayerDescription*>(description);
    if (layer->SetupDesc != nullptr) {
        const eLayerDescription::eSetupDesc setup = layer->SetupDesc;
        layer->SetupDesc = nullptr;
        setup(layer);
    }
}

}  // namespace

eOperationDescription::eOperationDescription(const char* name, eFactory factory, eSetup setup)
    : name(name), factory(factory), setup(setup)
{
    int32_t count = 0;
    for (const eOperationDescription& record : Instances()) {
        (void)record;
        ++count;
    }
    // The base class has already appended this record, so the count includes it: the third record
    // counts 3 and gets index 2.
    index = count - 1;
}

eOperationDescription* eOperationDescription::Find(const char* name)
{
    for (eOperationDescription& record : Instances())
        if (xIntrusive::SameKey(record.name, name))
            return &record;
    return nullptr;
}

void eOperationDescription::RunSetup()
{
    if (setup == nullptr)
        return;
    const eSetup pending = setup;
    // Cleared before the call, so a set-up that reaches its own description through an id does not
    // start itself again.
    setup = nullptr;
    pending(this);
}

// The layer's set-up runs through either kind of id.
eLayerDescription::eLayerDescription(const char* name, eFactory factory, eSetupDesc setup)
    : eOperationDescription(name, factory, setup != nullptr ? &RunLayerSetup : nullptr), SetupDesc(setup)
{
}

eOperationId::eOperationId(const char* name) : description_(eOperationDescription::Find(name))
{
    if (description_ == nullptr)
        xDebug::Error(kUnknownOperation, format("%1%: Unknown render context operation") % (name ? name : ""));
}

eOperationDescription* eOperationId::operator->() const
{
    if (description_ != nullptr)
        description_->RunSetup();
    return description_;
}

bool eOperationId::operator==(const eOperationId& other) const
{
    // Null ids are settled by pointer, as there is no index to read: two nulls are equal, a null
    // and a record are not.
    if (description_ == nullptr || other.description_ == nullptr)
        return description_ == other.description_;
    return (*this)->index == other->index;
}

eLayerDescription* eLayerId::operator->() const
{
    auto* layer = static_cast<eLayerDescription*>(description_);
    if (layer != nullptr)
        layer->RunSetup();
    return layer;
}

eLayer* eLayerId::operator()(eContext* context) const
{
    if (context == nullptr)
        context = eContext::Current();
    if (context == nullptr)
        return nullptr;
    if (eLayer* layer = context->IndexedLayer(*this))
        return layer;
    // Reached when the indexed lookup gives no layer; the dynamic_cast turns an operation of
    // another kind into null.
    return dynamic_cast<eLayer*>(context->Operation(*this));
}

}  // namespace xRender
