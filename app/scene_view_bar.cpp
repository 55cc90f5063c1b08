// The scene-control bar.
#include "app/scene_view_bar.h"

#include "app/scene_control.h"

namespace xSceneControl {

void eSceneControlBar::Create()
{
    // The base is built first, then the bar is disabled and hidden.
    xUi::eDialog::Create();
    Flag(kEnabled, false);
    Active(false);
    Get(SC_Name());
}

void eSceneControlBar::OnVisible()
{
    // Hiding takes this path too, but selects no control here.
    if (IsVisible())
        Current(SC_Name());
    xUi::eDialog::OnVisible();
}

eSceneControl* eSceneControlBar::SC() const { return Get(SC_Name()); }

}  // namespace xSceneControl
