#pragma once
// The layers that draw entities as flat-coloured shapes. "silhouette" draws
// the parts of its primitives that lie behind what is drawn already, each
// in its own colour, and hands a white copy of each to "silhouette.render",
// a plain 3-D layer; "highlight" draws the visible parts in their colour.
// An entity enters them through a view declared on the layer of the name.
//
//     {view "hull" {layer "silhouette"} ...}     // in an entity description
#include "features/features_api.h"
#include "features/silhouette_material.h"
#include "render/context/layer_space.h"

namespace xRender {

class FEATURES_API eLayerSilhouette : public eLayer3d {
public:
    explicit eLayerSilhouette(eLayerDescription& description);
    ~eLayerSilhouette() override;

    // The 3-D layer's state, then a white copy of every queued primitive
    // into "silhouette.render".
    void RenderBefore() override;
    // The primitive drawn with the flat material, where the depth is greater.
    void RenderPrepare(ePrimitive* primitive) override;

    // "silhouette": water reflection and shadow, depth test.
    static void SetupDesc(eLayerDescription* description);

private:
    xMaterial::eSilhouette material_;
};

class FEATURES_API eLayerSilhouetteRender : public eLayer3d {
public:
    using eLayer3d::eLayer3d;
    ~eLayerSilhouetteRender() override;

    // "silhouette.render": water reflection, depth test and write.
    static void SetupDesc(eLayerDescription* description);
};

class FEATURES_API eLayerHighlight : public eLayer3d {
public:
    explicit eLayerHighlight(eLayerDescription& description);
    ~eLayerHighlight() override;

    // The primitive drawn with the flat material, depth as the layer's.
    void RenderPrepare(ePrimitive* primitive) override;

    // "highlight": water reflection and shadow, no depth mode of its own.
    static void SetupDesc(eLayerDescription* description);

private:
    xMaterial::eHighlight material_;
};

}  // namespace xRender
