#pragma once
// The application's main window: the desktop window the screen presents
// into. Made, it announces itself (event 21), so the screen makes its
// device; the screen's request of a window size (event 11018) resizes it;
// closed or destroyed, it announces its end (event 24).
//
//     auto window = xApp::eMainWindow::Create("Varnholt", {1024, 768});
//     while (window->Pump()) { ...a frame... }
#include <cstdint>
#include <memory>

#include "app/app_api.h"
#include "base/event.h"
#include "base/point2.h"
#include "base/string.h"

namespace xPlatform {
class eWindow;
}

namespace xApp {

class APP_API eMainWindow : public eEventable {
public:
    // Null, with the reason in Error(), when the desktop makes no window.
    static std::unique_ptr<eMainWindow> Create(const string& title, ePoint2Generic<int> size);
    static string Error();
    ~eMainWindow() override;
    eMainWindow(const eMainWindow&) = delete;
    eMainWindow& operator=(const eMainWindow&) = delete;

    // Event 11018: the size the screen asks for.
    void HandleEvent(eEvent& event) override;
    // Hands the pending window events on; false once the user closed it.
    bool Pump();

    xPlatform::eWindow& Window() const { return *window_; }
    ePoint2Generic<int> Size() const;

private:
    explicit eMainWindow(std::unique_ptr<xPlatform::eWindow> window);

    std::unique_ptr<xPlatform::eWindow> window_;
    bool closed_ = false;
};

}  // namespace xApp
