// The shutter's bars and parameters.
#include "app/scene_view_shutter.h"

#include <algorithm>
#include <utility>

#include "app/internal/scene_view_parts.h"
#include "render/sprite/sprite.h"
#include "rix/serve_param.h"
#include "ui/desktop_events.h"

namespace xSceneControl {

namespace {

constexpr int kSmallBar = 75;

}  // namespace

eShutter::~eShutter() { RemoveHandlers(); }

void eShutter::Create()
{
    xUi::ePicture::Create();
    Flag(kEnabled, false);
    // The name is set only when it differs, since paths such as "shutter/on" need this id.
    if (Name() != "shutter")
        Name("shutter");
    xRender::xSprite::eSprite* fill = xRender::xSprite::CreateColorFill();
    AddView(0, fill);
    // The reference from the creation is given up only after AddView has received the sprite, and
    // the pointer is not used again.
    ReleaseReference(fill);
    CurrentView(-1);
    // Fitted once by hand, because the handler set next answers later resizes only.
    xInternal::FitDesktop(*this);
    SetHandler(xUi::kEventDesktopResized);
}

void eShutter::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == xUi::kEventDesktopResized)
        xInternal::FitDesktop(*this);
}

// At 1280x1024 the picture takes 720 lines, 304 are spare and each bar gets 152. At 1920x1080
// nothing is spare, and on a wider screen the spare is negative; the minimum of 75 then applies.
int eShutter::Bar() const
{
    // What a 16:9 picture of the full width leaves, halved.
    const int spare = int(float(Height()) - float(Width()) * 9.0f * 0.0625f) / 2;
    return std::max(spare, kSmallBar);
}

void eShutter::OnPaint()
{
    xUi::ePicture::OnPaint();
    if (!on_)
        return;
    const int bar = Bar();
    PaintView(0, 0, Width(), bar, 0, xColors::BLACK);
    // View 0 is the colour fill made in Create, so its index must stay 0.
    PaintView(0, Height() - bar, Width(), bar, 0, xColors::BLACK);
}

void eShutter::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    xRix::Param("on", on_);
    const int frame = Bar();
    // Computed afresh on each call and passed as const, so it can be read but not set; "on" above
    // is passed writable.
    xRix::Param("frame", std::as_const(frame));
    const bool small = frame == kSmallBar;
    xRix::Param("is_small", std::as_const(small));
}

}  // namespace xSceneControl
