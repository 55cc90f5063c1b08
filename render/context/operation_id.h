#pragma once
// Render operations by name: each kind of operation (a layer, a pass, an
// effect) has one description record, registered at load in a registry
// that every library adds to; its index is its position there. Operation
// and layer ids point at descriptions.
//
//     xRender::eOperationId fog("fogofwar");
//     if (fog == xRender::OP_NONE) ...
//     primitive.layer = xRender::L_ENTITY;
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "render/render_api.h"

namespace xRender {

class eOperation;
class eOperationDescription;

}  // namespace xRender

INTRUSIVE_REGISTRY_DECLARE(RENDER_API, xRender::eOperationDescription, xRender::eOperationDescription);

namespace xRender {

class RENDER_API eOperationDescription : public eIntrusiveRegistrator<eOperationDescription> {
public:
    using eFactory = eOperation* (*)();

    // Appends the record; its index is the registry's length minus one.
    eOperationDescription(const char* name, eFactory factory);
    eOperationDescription(const eOperationDescription&) = delete;
    eOperationDescription& operator=(const eOperationDescription&) = delete;

    // The first record of the name (exact comparison), or null.
    static const eOperationDescription* Find(const char* name);

    const char* name;
    int32_t index;
    eFactory factory;
};

// The description of a layer kind.
class RENDER_API eLayerDescription : public eOperationDescription {
public:
    using eOperationDescription::eOperationDescription;
};

class RENDER_API eOperationId {
public:
    constexpr eOperationId() = default;
    constexpr eOperationId(const eOperationDescription* description) : description_(description) {}
    // The operation registered under the name; null for an unknown name.
    explicit eOperationId(const char* name) : description_(eOperationDescription::Find(name)) {}

    const eOperationDescription* Description() const { return description_; }
    bool operator==(const eOperationId&) const = default;

private:
    const eOperationDescription* description_ = nullptr;
};

// A layer id is also an operation id.
class RENDER_API eLayerId {
public:
    constexpr eLayerId() = default;
    constexpr eLayerId(const eLayerDescription* description) : description_(description) {}

    const eLayerDescription* Description() const { return description_; }
    operator eOperationId() const { return eOperationId(description_); }
    bool operator==(const eLayerId&) const = default;

private:
    const eLayerDescription* description_ = nullptr;
};

// No operation: "none".
RENDER_API extern const eOperationId OP_NONE;
// The layers of the render library.
RENDER_API extern const eLayerId L_SHADOW, L_SHADOWCASTER, L_WATER_REFLECTION, L_WATERSCISSOR, L_WATER,
    L_OCCLUSIONTEST, L_INFO, L_DIALOG, L_BACKGROUND, L_OPAQUE, L_OPAQUE_BIASED, L_GROUND, L_ENTITY,
    L_ONGROUNDSTATIC, L_ONGROUNDDYNAMIC, L_GROUNDDECAL, L_ALPHA, L_ALPHAZWRITE, L_DEBUG, L_NONE;

}  // namespace xRender
