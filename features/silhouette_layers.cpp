// The silhouette, silhouette.render and highlight layers.
#include "features/silhouette_layers.h"

#include "render/context/primitive.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

// The silhouette and highlight layers draw flat by putting their own material in place of each
// primitive's as it is prepared. Before rendering, the silhouette layer also walks its queue and
// inserts a recoloured copy of each entry into the layer named here. That layer prepares its
// primitives without a flat material of its own.
const char kRender[] = "silhouette.render";

void Flags(eLayerDescription* description, bool shadow)
{
    description->flags.Flag(OPF_WATER_REFLECTION, true);
    if (shadow)
        description->flags.Flag(OPF_SHADOW, true);
}

}  // namespace

// The layers own their material: the count taken here keeps the
// primitives that hold it from ever deleting it.
eLayerSilhouette::eLayerSilhouette(eLayerDescription& description) : eLayer3d(description)
{
    preparedDraws_ = false;
    material_.AddReference();
}

// The queue goes while the material its primitives hold still lives.
eLayerSilhouette::~eLayerSilhouette() { Clear(); }

void eLayerSilhouette::SetupDesc(eLayerDescription* description)
{
    Flags(description, true);
    description->zMode = eLayerDescription::Z_TEST;
}

void eLayerSilhouette::RenderBefore()
{
    eLayer3d::RenderBefore();
    // The cast is unchecked, so the name must belong to a layer description.
    const eLayerId render(static_cast<eLayerDescription*>(eOperationDescription::Find(kRender)));
    for (size_t i = 0, n = queue_.size(); i < n; ++i) {
        auto* copy = new ePrimitive(*queue_[i]);
        copy->colorFactor.r = xColors::RGB_WHITE.r;
        copy->colorFactor.g = xColors::RGB_WHITE.g;
        copy->colorFactor.b = xColors::RGB_WHITE.b;
        copy->layer = render;
        copy->Insert();
    }
}

void eLayerSilhouette::RenderPrepare(ePrimitive* primitive)
{
    // Flatten overwrites the texture and geometry type of the one shared material, so a primitive
    // has to be drawn before the next is prepared.
    material_.Flatten(*primitive);
    eLayer::RenderPrepare(primitive);
    // Set after the base call, so that a depth function set there cannot replace it. A pixel at
    // depth 0.8 over a stored 0.5 passes; one at 0.3 fails.
    dev->SetRenderState(D3DRS_ZFUNC, D3DCMP_GREATER);
}

eLayerSilhouetteRender::~eLayerSilhouetteRender() = default;

void eLayerSilhouetteRender::SetupDesc(eLayerDescription* description)
{
    Flags(description, false);
    description->zMode = eLayerDescription::Z_TEST_WRITE;
}

eLayerHighlight::eLayerHighlight(eLayerDescription& description) : eLayer3d(description)
{
    preparedDraws_ = false;
    material_.AddReference();
}

// Members are destroyed after this body, so the queue has to be emptied here, while material_
// still exists.
eLayerHighlight::~eLayerHighlight() { Clear(); }

void eLayerHighlight::SetupDesc(eLayerDescription* description) { Flags(description, true); }

void eLayerHighlight::RenderPrepare(ePrimitive* primitive)
{
    material_.Flatten(*primitive);
    eLayer::RenderPrepare(primitive);
}

}  // namespace xRender
