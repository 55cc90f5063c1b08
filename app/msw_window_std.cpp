// The main window over the desktop's window.
#include "app/msw_window_std.h"

#include <algorithm>

#include "app/app_info.h"
#include "app/application.h"
#include "base/debug.h"
#include "base/event_value.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace xApp::xMsw {

namespace {

constexpr uint32_t kEventQuit = 16;
constexpr uint32_t kEventActivity = 18;
constexpr uint32_t kEventCloseRequest = 20;
constexpr uint32_t kEventWindowCreated = 21;
constexpr uint32_t kEventEmergencyClose = 24;
constexpr uint32_t kEventModeAhead = 11016;
constexpr uint32_t kEventScreenSize = 11018;
constexpr uint32_t kEventMinimumSize = 11024;
constexpr int kNotifyClose = 1;
constexpr int kLeastWidth = 800;
constexpr int kLeastHeight = 600;

}  // namespace

const char* const eWindowStd::name = "std";

eWindowStd::eWindowStd() = default;

eWindowStd::~eWindowStd()
{
    RemoveHandlers();
    if (window_ == nullptr)
        return;
    // The screen lets its device go before the window does. Told to the
    // screen alone: sent to all, 24 announces the end of the process.
    if (xRender::screen.HWnd() == window_.get())
        eEvent(kEventEmergencyClose).Send(&xRender::screen);
    window_->SetHandler(nullptr);
}

void eWindowStd::OnCreate()
{
    xRender::eScreenSize least;
    eEvent(kEventMinimumSize, &least).Send();
    minimum_ = least.size;
    const int width = std::max(minimum_.x, kLeastWidth);
    const int height = std::max(minimum_.y, kLeastHeight);
    sizeMode_ = SIZE_NORMAL;
    window_ = xPlatform::eWindow::Create(Signature(), width, height, xPlatform::eWindow::kResizable);
    if (window_ == nullptr)
        return;
    window_->SetMinimumSize(minimum_.x, minimum_.y);
    window_->SetHandler([this](const xPlatform::eWindowEvent& event) { Proc(event); });
    handle_ = window_.get();
    xRender::eWindowCreated created(window_.get());
    eEvent(kEventWindowCreated, &created).Send();
    for (uint32_t id : {kEventScreenSize, kEventModeAhead, kEventEmergencyClose})
        SetHandler(id);
    UpdateSize(false);
}

void eWindowStd::UpdateSize(bool onlyIfChanged)
{
    const xRender::eD3DModeInfo* current = xRender::screen_info.ModeInfo(-1);
    if (current == nullptr || window_ == nullptr)
        return;
    int width = 0, height = 0;
    window_->GetSize(&width, &height);
    xRender::eD3DModeInfo mode = *current;
    mode.width = uint32_t(std::max(minimum_.x, width));
    mode.height = uint32_t(std::max(minimum_.y, height));
    if (onlyIfChanged && int(mode.width) == xRender::screen.Size().x && int(mode.height) == xRender::screen.Size().y)
        return;
    xRender::screen.SetMode(mode, true);
}

int eWindowStd::Proc(const xPlatform::eWindowEvent& event)
{
    int result = eWindow::Proc(event);
    using eKind = xPlatform::eWindowEvent::eKind;
    switch (event.kind) {
    case eKind::close:
        Close();
        return 0;
    case eKind::hidden:
        sizeMode_ = SIZE_MINIMIZED;
        break;
    case eKind::resized:
        if ((xRender::screen.Flags() & xRender::eScreen::FullScreenFlag) == 0)
            UpdateSize(true);
        break;
    case eKind::shown:
        // An inactive window still shows a picture.
        sizeMode_ = SIZE_NORMAL;
        if (!Active() && !Minimized() && eApplication::current != nullptr)
            eApplication::current->RenderScreen();
        break;
    default:
        break;
    }
    return result;
}

void eWindowStd::Close()
{
    bool keep = false;
    eEventValue<bool> veto(&keep);
    eEvent(kEventCloseRequest, &veto).Send();
    if (keep)
        return;
    if (xUi::eDialog* desktop = xUi::GetDesktop())
        desktop->SelfNotify(kNotifyClose, nullptr);
    else
        eEvent(kEventQuit).Send();
}

void eWindowStd::OnActive()
{
    bool active = Active();
    eEventValue<bool> payload(&active);
    eEvent(kEventActivity, &payload).Send();
}

void eWindowStd::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventEmergencyClose:
        Destroy();
        break;
    case kEventScreenSize:
        if (event.Data() != nullptr) {
            const auto& size = static_cast<const xRender::eScreenSize*>(event.Data())->size;
            window_->SetSize(std::max(size.x, minimum_.x), std::max(size.y, minimum_.y));
        }
        break;
    default:
        break;
    }
}

void eWindowStd::Destroy() { delete this; }

}  // namespace xApp::xMsw
