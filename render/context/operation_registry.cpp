// The render library's operations and layers, registered in this order so
// that their indexes are 0 to 31.
#include "base/intrusive_registrator_head.h"
#include "render/context/operation_id.h"

// Registers the render library's operation and layer records and defines the constant ids that
// point at them. Each record takes its index from how many are registered when it is constructed.
// Objects in one source file are constructed in the order they are defined, so the order of the
// list below decides the numbering.
INTRUSIVE_REGISTRY(RENDER_API, xRender::eOperationDescription, xRender::eOperationDescription);

namespace xRender {

eOperationDescription::eOperationDescription(const char* name, eFactory factory) : name(name), factory(factory)
{
    int32_t count = 0;
    // Walks the whole registry, this record included, for each one constructed.
    for (const eOperationDescription& record : Instances()) {
        (void)record;
        ++count;
    }
    index = count - 1;
}

const eOperationDescription* eOperationDescription::Find(const char* name)
{
    // The search stops at the first match, so a later record with a duplicate name is not found by
    // name.
    for (const eOperationDescription& record : Instances())
        if (xIntrusive::SameKey(record.name, name))
            return &record;
    return nullptr;
}

namespace {

// Index 0. A record inserted or moved here shifts the index of those after it.
eOperationDescription spriteBatching("sprite.batching", nullptr);
eOperationDescription spriteMesh("sprite.mesh", nullptr);
eOperationDescription lineMesh("line.mesh", nullptr);
eOperationDescription sortingStripe("sorting.stripe", nullptr);
// Index 4, and the first layer record. Layer ids take only this type, whose sort and depth fields
// a layer reads.
eLayerDescription fogOfWar("fogofwar", nullptr);
eLayerDescription groundShadow("groundshadow", nullptr);
eLayerDescription shadowCaster("shadowcaster", nullptr);
eLayerDescription waterReflection("water_reflection", nullptr);
eLayerDescription waterScissor("waterscissor", nullptr);
eLayerDescription water("water", nullptr);
eLayerDescription occlusionTest("occlusion_test", nullptr);
eOperationDescription bloom("pp_bloom", nullptr);
eLayerDescription glow("glow", nullptr);
eOperationDescription motionBlur("pp_motion_blur", nullptr);
eLayerDescription refraction("refraction", nullptr);
eLayerDescription info("info", nullptr);
eLayerDescription dialog("dialog", nullptr);
eLayerDescription background("background", nullptr);
eLayerDescription opaque("entity_opaque", nullptr);
eLayerDescription opaqueBiased("entity_opaque_biased", nullptr);
eLayerDescription ground("ground", nullptr);
eLayerDescription alphaTest("entity_alphatest", nullptr);
eLayerDescription groundStatic("groundstatic", nullptr);
eLayerDescription groundDynamic("grounddynamic", nullptr);
eLayerDescription groundDecal("grounddecal", nullptr);
eLayerDescription alpha("alpha", nullptr);
eLayerDescription alphaZWrite("alphazwrite", nullptr);
eLayerDescription debug("debug", nullptr);
// A layer record of its own, since L_NONE could not point at the plain "none" record.
eLayerDescription layerNone("layer_none", nullptr);
eLayerDescription zPass("zpass", nullptr);
eOperationDescription clear("clear", nullptr);
// With 31 records ahead of it, this one counts 32 and gets index 31.
eOperationDescription none("none", nullptr);

}  // namespace

// The ids point at the records and so are fixed before any code runs.
const eLayerId L_SHADOW(&groundShadow), L_SHADOWCASTER(&shadowCaster), L_WATER_REFLECTION(&waterReflection),
    L_WATERSCISSOR(&waterScissor), L_WATER(&water), L_OCCLUSIONTEST(&occlusionTest), L_INFO(&info),
    L_DIALOG(&dialog), L_BACKGROUND(&background), L_OPAQUE(&opaque), L_OPAQUE_BIASED(&opaqueBiased),
    L_GROUND(&ground), L_ENTITY(&alphaTest), L_ONGROUNDSTATIC(&groundStatic), L_ONGROUNDDYNAMIC(&groundDynamic),
    L_GROUNDDECAL(&groundDecal), L_ALPHA(&alpha), L_ALPHAZWRITE(&alphaZWrite), L_DEBUG(&debug),
    L_NONE(&layerNone);
// Points at a real record, so unlike a default-constructed id it has a name and an index.
const eOperationId OP_NONE(&none);

}  // namespace xRender
