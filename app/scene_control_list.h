#pragma once
// The scene controls made so far, in the order they were made: a global
// module of the group "app", made on first use. It owns the controls and the
// one colour fill that frames are filled with; when it goes, every control
// goes and none is current.
//
//     xSceneControl::eControls* controls = xSceneControl::eControls::Get();
//     for (xSceneControl::eSceneControl* control : *controls) control->Render();
#include <vector>

#include "app/app_api.h"
#include "base/global_module.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xSceneControl {

class eSceneControl;

class APP_API eControls : public eGlobalModule, public std::vector<eSceneControl*> {
public:
    eControls();
    ~eControls() override;

    static eControls* Get() { return static_cast<eControls*>(GM_Get(id)); }
    // The list, or null when it is not made; never makes it.
    static eControls* Find() { return static_cast<eControls*>(GM_Find(id)); }
    int GM_Id() const override { return id; }

    xRender::xSprite::eSprite* Fill() const { return fill_; }

    static int id;

private:
    xRender::xSprite::eSprite* fill_;
};

}  // namespace xSceneControl
