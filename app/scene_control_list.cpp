// The scene controls' module.
#include "app/scene_control_list.h"

#include "app/scene_control.h"
#include "render/sprite/sprite.h"

namespace xSceneControl {

int eControls::id = -1;

eControls::eControls() : fill_(xRender::xSprite::CreateColorFill()) {}

eControls::~eControls()
{
    // Emptied first, for what a control's destructor may look at; a current
    // control stops being current as it goes.
    std::vector<eSceneControl*> controls;
    controls.swap(*this);
    for (eSceneControl* control : controls)
        delete control;
    ReleaseReference(fill_);
}

}  // namespace xSceneControl
