#pragma once
// The scene controls made so far, a global module of the group "app" made
// on first use. It keeps no controls yet.
//
//     xSceneControl::eControls* controls = xSceneControl::eControls::Get();
#include "app/app_api.h"
#include "base/global_module.h"

namespace xSceneControl {

class APP_API eControls : public eGlobalModule {
public:
    static eControls* Get() { return static_cast<eControls*>(GM_Get(id)); }
    int GM_Id() const override { return id; }

    static int id;
};

}  // namespace xSceneControl
