// The flags' two layers: the icons, and their tinted copies behind the
// scene's geometry.
#include "game/diplomacy/diplomacy_flag_layers.h"

#include <memory>

#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"

namespace Game::Flags {
namespace {

// Draws each flag icon through two layers of one class that differ by their id. An icon put in the
// first also sends a tinted copy to the second, and opposite depth tests decide which shows.
xRender::eLayerDescription flagLayerFirst("vhFlagLayerFirst", &xRender::eLayer::Make<FlagLayer, flagLayerFirst>,
                                          &xRender::eLayer2d::SetupDesc);
xRender::eLayerDescription flagLayerSecond("vhFlagLayerSecond", &xRender::eLayer::Make<FlagLayer, flagLayerSecond>,
                                           &xRender::eLayer2d::SetupDesc);

}  // namespace

xRender::eLayerId FlagLayerFirst() { return xRender::eLayerId(&flagLayerFirst); }
xRender::eLayerId FlagLayerSecond() { return xRender::eLayerId(&flagLayerSecond); }

void FlagLayer::Insert(xRender::ePrimitive* primitive)
{
    if (primitive && Id() == FlagLayerFirst()) {
        auto copy = std::make_unique<xRender::ePrimitive>(*primitive);
        copy->colorFactor = FlagViewSettings::hiddenColor;
        // The id test above fails for the second layer, so the copy is not copied again.
        copy->layer = FlagLayerSecond();
        copy.release()->Insert();
    }
    eLayer2d::Insert(primitive);
}

void FlagLayer::RenderBefore()
{
    eLayer2d::RenderBefore();
    // Set after the base call so that these states win. With the scene at depth 0.4, an icon at
    // 0.6 fails LESSEQUAL and passes GREATER.
    xRender::dev->SetRenderState(D3DRS_ZENABLE, true);
    xRender::dev->SetRenderState(D3DRS_ZWRITEENABLE, false);
    xRender::dev->SetRenderState(D3DRS_ZFUNC, Id() == FlagLayerFirst() ? D3DCMP_LESSEQUAL : D3DCMP_GREATER);
}

}  // namespace Game::Flags
