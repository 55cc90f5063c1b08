#pragma once
// Render operations by name: each kind of operation (a layer, a pass, an
// effect) has one description record, registered at load in a registry
// that every library adds to; its index is its position there. Operation
// and layer ids point at descriptions; the first access through an id runs
// the description's pending set-up.
//
//     xRender::eOperationId fog("fogofwar");      // an unknown name is an error
//     if (fog->flags.Flag(xRender::OPF_2D)) ...
//     xRender::eLayer* entities = xRender::L_ENTITY(nullptr);   // of the current context
#include <cstdint>

#include "base/intrusive_registrator.h"
#include "render/context/operation_flags.h"
#include "render/render_api.h"

namespace xRender {

class eContext;
class eLayer;
class eOperation;
class eOperationDescription;

}  // namespace xRender

INTRUSIVE_REGISTRY_DECLARE(RENDER_API, xRender::eOperationDescription, xRender::eOperationDescription);

namespace xRender {

class RENDER_API eOperationDescription : public eIntrusiveRegistrator<eOperationDescription> {
public:
    using eFactory = eOperation* (*)();
    using eSetup = void (*)(eOperationDescription*);

    // Appends the record; its index is the registry's length minus one.
    // A null factory names no operation ("none", "layer_none").
    eOperationDescription(const char* name, eFactory factory, eSetup setup = nullptr);
    eOperationDescription(const eOperationDescription&) = delete;
    eOperationDescription& operator=(const eOperationDescription&) = delete;

    // The first record of the name (exact comparison), or null.
    static eOperationDescription* Find(const char* name);
    // Runs the pending set-up once and clears it.
    void RunSetup();

    const char* name;
    int32_t index;
    eFactory factory;
    eOperationFlags flags;
    eSetup setup;
};

// The description of a layer kind: how the layer sorts and tests depth.
class RENDER_API eLayerDescription : public eOperationDescription {
public:
    enum eZMode : uint32_t {
        Z_NONE = 0,        // no depth test or write
        Z_TEST = 1,        // depth test only
        Z_TEST_WRITE = 2,  // test and write
    };
    using eSetupDesc = void (*)(eLayerDescription*);

    // The fields start at 0; the set-up fills them on first use.
    eLayerDescription(const char* name, eFactory factory, eSetupDesc setup);

    // 0 none, 1 by material, 2 back to front, 3 by material then front to back.
    uint32_t sortMode = 0;
    float depthBias = 0;
    eZMode zMode = Z_NONE;
    eSetupDesc SetupDesc;
};

class RENDER_API eOperationId {
public:
    constexpr eOperationId() = default;
    constexpr eOperationId(eOperationDescription* description) : description_(description) {}
    // The operation registered under the name; "<name>: Unknown render
    // context operation" when none is.
    explicit eOperationId(const char* name);

    // The description as it is, without running its set-up; null for none.
    const eOperationDescription* Description() const { return description_; }
    // The description, its pending set-up run first.
    eOperationDescription* operator->() const;
    // Same description index (both set-ups run first).
    bool operator==(const eOperationId& other) const;

protected:
    eOperationDescription* description_ = nullptr;
};

// A layer id is also an operation id.
class RENDER_API eLayerId : public eOperationId {
public:
    constexpr eLayerId() = default;
    constexpr eLayerId(eLayerDescription* description) : eOperationId(description) {}

    const eLayerDescription* Description() const { return static_cast<const eLayerDescription*>(description_); }
    // The description, its pending SetupDesc run first.
    eLayerDescription* operator->() const;
    // The context's layer of this id (the current context for null): null
    // without a context, null with the context's warning when it has no
    // such operation, null when that operation is no layer.
    eLayer* operator()(eContext* context) const;
};

// No operation: "none".
RENDER_API extern const eOperationId OP_NONE;
// The layers of the render library.
RENDER_API extern const eLayerId L_SHADOW, L_SHADOWCASTER, L_WATER_REFLECTION, L_WATERSCISSOR, L_WATER,
    L_OCCLUSIONTEST, L_INFO, L_DIALOG, L_BACKGROUND, L_OPAQUE, L_OPAQUE_BIASED, L_GROUND, L_ENTITY,
    L_ONGROUNDSTATIC, L_ONGROUNDDYNAMIC, L_GROUNDDECAL, L_ALPHA, L_ALPHAZWRITE, L_DEBUG, L_NONE;

}  // namespace xRender
