// The cut-scene layer and the veil it holds.
#include "game/css/css_layer.h"

#include "base/color.h"
#include "game/css/internal/css_veil.h"
#include "loombase/quant.h"
#include "render/context/context.h"
#include "render/sprite/sprite.h"

namespace Game {
namespace {

xRender::eLayerDescription cssLayer("pp_css_layer", &xRender::eLayer::Make<Op_CSSRenderLayer, cssLayer>,
                                    &xRender::eLayer2d::SetupDesc);
const xRender::eLayerId cssLayerId(&cssLayer);

// The one veil of the process; the layer owns its reference.
xRender::xSprite::eSprite* veil = nullptr;

void ReleaseVeil()
{
    if (veil)
        ReleaseReference(veil);
    veil = nullptr;
}

}  // namespace

xRender::eLayerId CSSLayerId() { return cssLayerId; }

xRender::xSprite::eSprite* Internal::Veil() { return veil; }

void Op_CSSRenderLayer::DeviceFound()
{
    ReleaseVeil();
    using xRender::xSprite::eSprite;
    veil = new eSprite;
    // Colour from its vertices, so that no surface waits for a device;
    // blended, so that the visibility is the veil's opacity.
    veil->Create({2, 2}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA},
                                                   uint16_t(eSprite::F_VERTEX_COLOR | eSprite::F_BLENDED |
                                                            eSprite::F_WHOLE_SURFACE)});
    veil->InitVertices(eTick{}, 0, veil->Vertices(), nullptr);
    veil->Highlight(eRGBAColor(0, 0, 0, 255));
}

void Op_CSSRenderLayer::DeviceLost() { ReleaseVeil(); }

void Op_CSSRenderLayer::Render()
{
    if (xRender::eContext* context = xRender::eContext::Current())
        context->SetupDefaultTarget(true);
    xRender::eLayer::Render();
}

}  // namespace Game
