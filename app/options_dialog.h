#pragma once
// The options dialog ("options"): the process's options in a reflection
// editor. Every edit reaches the options at once; OK (260) makes the
// changed ones take effect, Cancel (261) restores the options as they were
// when the dialog opened and applies them all; both close it.
//
//     xUi::Dialog("options", xUi::GetDesktop());
#include <memory>

#include "app/app_api.h"
#include "ui/rix_server_window.h"

namespace xIo {
class eMemoryStream;
}

namespace xApp {

class APP_API eOptions : public xUi::eRIXServerWindow {
public:
    enum : int { kOk = 260, kCancel = 261, kEdited = 266 };

    // Over the options object, with their values as they are now.
    eOptions();
    ~eOptions() override;

    void OnNotify(xUi::eNotifyInfo& info) override;
    const char* StateName() const override { return "options"; }
    // The editor sorted by tree (mode 2), its changes sent as kEdited.
    void InitDialogs() override;

private:
    std::unique_ptr<xIo::eMemoryStream> snapshot_;
};

}  // namespace xApp
