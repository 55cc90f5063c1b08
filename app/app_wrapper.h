#pragma once
// The application as ui scripts see it, the script object "app": product
// and version for every request; for function requests also the command
// line ("cmdline": "KeyExist" and one function per argument under "keys"),
// "SceneStart", "Quit" and the page stack ("page": "Show", "Back"). It has
// no state: every answer is read when asked.
//
//     xRix::eServer* app = xUi::eAppWrapper::Get();
//     xRix::xService::Call(app, "Quit", nullptr, static_cast<xRix::eArgs*>(nullptr), nullptr);
#include "app/app_api.h"
#include "rix/server.h"

namespace xUi {

class APP_API eAppWrapper : public xRix::eServer {
public:
    // The one object, made on first use.
    static eAppWrapper* Get();
    // Get as the script object's factory.
    static xRix::eServer* Make() { return Get(); }

    void RIX_Handle() override;

private:
    eAppWrapper() = default;
};

}  // namespace xUi
