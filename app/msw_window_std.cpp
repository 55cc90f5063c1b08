// The main window over the desktop's window.
#include "app/msw_window_std.h"

#include <algorithm>

#include "app/app_info.h"
#include "app/application.h"
#include "app/internal/app_settings.h"
#include "base/debug.h"
#include "base/event_value.h"
#include "base/registry.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "scene/scene/scene_sound.h"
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
// These two bound the opening size alone; afterwards the window may shrink to minimum_, which can
// be smaller.
constexpr int kLeastWidth = 800;
constexpr int kLeastHeight = 600;
// The periods of the timers, in milliseconds.
constexpr uint32_t kWakeMs = 20;
constexpr uint32_t kSizeMs = 1;
constexpr uint32_t kSizeIfChangedMs = 300;

}  // namespace

const char* const eWindowStd::name = "std";

eWindowStd::eWindowStd() = default;

eWindowStd::~eWindowStd()
{
    // The handlers go first, so that no event reaches this object while it is being taken apart.
    RemoveHandlers();
    if (window_ == nullptr)
        return;
    // The screen lets its device go before the window does. Told to the
    // screen alone: sent to all, 24 announces the end of the process.
    if (xRender::screen.HWnd() == window_.get())
        eEvent(kEventEmergencyClose).Send(&xRender::screen);
    // The handler holds this object's pointer, and window_ itself is freed after this body;
    // clearing it keeps a late window event from calling Proc on a destroyed object.
    window_->SetHandler(nullptr);
}

void eWindowStd::OnCreate()
{
    xRender::eScreenSize least;
    eEvent(kEventMinimumSize, &least).Send();
    minimum_ = least.size;
    // An answer of 1024 x 500 opens the window at 1024 x 600, yet SetMinimumSize below still gets
    // 1024 x 500.
    const int width = std::max(minimum_.x, kLeastWidth);
    const int height = std::max(minimum_.y, kLeastHeight);
    // Set directly, not through UpdateSize(mode), which would start a timer on a window that does
    // not exist yet.
    sizeMode_ = SIZE_NORMAL;
    window_ = xPlatform::eWindow::Create(Signature(), width, height, xPlatform::eWindow::kResizable);
    if (window_ == nullptr)
        return;
    window_->SetMinimumSize(minimum_.x, minimum_.y);
    window_->SetHandler([this](const xPlatform::eWindowEvent& event) { Proc(event); });
    handle_ = window_.get();
    trackedSize_ = {width, height};
    xRender::eWindowCreated created(window_.get());
    eEvent(kEventWindowCreated, &created).Send();
    // Listening starts after the window exists, which lets HandleEvent use window_ without a
    // check, and after the announcement, so a size request sent in answer to that does not come
    // back here.
    for (uint32_t id : {kEventScreenSize, kEventModeAhead, kEventEmergencyClose})
        SetHandler(id);
    UpdateSize(false);
}

bool eWindowStd::FullScreen() const { return (xRender::screen.Flags() & xRender::eScreen::FullScreenFlag) != 0; }

// The argument's type picks the overload: a size mode only schedules the work through timer 1, a
// bool does it at once.
void eWindowStd::UpdateSize(eSizeMode mode)
{
    if (mode == sizeMode_)
        return;
    sizeMode_ = mode;
    window_->StartTimer(TIMER_SIZE, kSizeMs);
}

void eWindowStd::UpdateSize(bool onlyIfChanged)
{
    if (window_ == nullptr)
        return;
    // The events this causes report the mode already held in sizeMode_, so UpdateSize(mode)
    // returns early and the timer is not started over and over.
    if (sizeMode_ == SIZE_MAXIMIZED)
        window_->Maximize();
    else
        window_->Restore();
    const xRender::eD3DModeInfo* current = xRender::screen_info.ModeInfo(-1);
    if (current == nullptr)
        return;
    int width = 0, height = 0;
    window_->GetSize(&width, &height);
    trackedSize_ = {width, height};
    // A copy of the current mode, so that everything but the size stays as it is. With a minimum
    // of 1024 x 768, a client area of 900 x 900 gives a mode of 1024 x 900.
    xRender::eD3DModeInfo mode = *current;
    mode.width = uint32_t(std::max(minimum_.x, width));
    mode.height = uint32_t(std::max(minimum_.y, height));
    if (onlyIfChanged && int(mode.width) == xRender::screen.Size().x && int(mode.height) == xRender::screen.Size().y)
        return;
    xRender::screen.SetMode(mode, true);
}

void eWindowStd::OnResized(int width, int height)
{
    // A drag sends many: the last one is applied, once the pump finds none
    // after it.
    if (width == trackedSize_.x && height == trackedSize_.y)
        return;
    // Stored before it is applied, so a repeated report of the same size starts nothing.
    trackedSize_ = {width, height};
    window_->StartTimer(TIMER_SIZE, kSizeMs);
}

void eWindowStd::OnTimer(uint32_t id)
{
    // The wake-up timer does its work by arriving, and must go on running; it leaves here without
    // being stopped.
    if (id != TIMER_SIZE && id != TIMER_SIZE_IF_CHANGED)
        return;
    // Makes the timer fire once per start. It is stopped before the update, because a resize
    // during the update may start timer 1 again, and a later stop would cancel that.
    window_->StopTimer(id);
    if (!FullScreen())
        UpdateSize(id == TIMER_SIZE_IF_CHANGED);
}

void eWindowStd::OnKeymapChanged(const string& layout)
{
    if (layout.empty())
        return;
    // The layout "de" looks up "languageswitcher/de", whose value names the sound to play.
    const eRegistry sound("languageswitcher/" + layout);
    if (sound.Exist())
        xScene::xSound::Start(sound.Value(), false);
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
    case eKind::minimized:
        // No timer is started, so the screen keeps its mode while minimised. The stored value also
        // makes the next restore count as a change: UpdateSize(SIZE_NORMAL) sees a different mode
        // and starts timer 1.
        if (!FullScreen())
            sizeMode_ = SIZE_MINIMIZED;
        break;
    case eKind::shown:
    case eKind::restored:
        if (!FullScreen())
            UpdateSize(SIZE_NORMAL);
        break;
    case eKind::maximized:
        if (!FullScreen())
            UpdateSize(SIZE_MAXIMIZED);
        break;
    case eKind::resized:
        if (!FullScreen() && sizeMode_ != SIZE_MINIMIZED)
            OnResized(event.x, event.y);
        break;
    case eKind::exposed:
        // An inactive window still shows a picture.
        if (!Active() && !Minimized() && eApplication::current != nullptr)
            eApplication::current->RenderScreen();
        break;
    case eKind::keymapChanged:
        OnKeymapChanged(event.text);
        break;
    case eKind::timer:
        OnTimer(event.code);
        break;
    default:
        break;
    }
    return result;
}

void eWindowStd::Close()
{
    // Handlers write through the pointer in the event; if none answers, the flag stays false and
    // closing goes on.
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
    if (active) {
        EnableTimer(false);
        // Their hot keys would take the game's keys away.
        savedKeys_ = xPlatform::GetAccessKeys();
        // Must follow the line above: read after this call, the user's settings would already be
        // the switched-off ones.
        xPlatform::SetAccessKeys(xPlatform::eAccessKeys{});
    } else {
        EnableTimer(true);
        xPlatform::SetAccessKeys(savedKeys_);
    }
}

void eWindowStd::EnableTimer(bool on)
{
    if (window_ == nullptr)
        return;
    if (!on)
        window_->StopTimer(TIMER_WAKE);
    else if (xInternal::workInBackground.Value())
        window_->StartTimer(TIMER_WAKE, kWakeMs);
}

void eWindowStd::Activate()
{
    if (window_ != nullptr)
        window_->Raise();
    xRender::screen_options.ApplyChanges(false);
}

void eWindowStd::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventEmergencyClose:
        // The object is gone after this call, so nothing on the way out of this function may touch
        // a member.
        Destroy();
        break;
    case kEventModeAhead:
        if (FullScreen()) {
            window_->SetFullScreen(true);
            window_->SetSize(xRender::screen.Size().x, xRender::screen.Size().y);
        }
        break;
    case kEventScreenSize:
        if (event.Data() != nullptr) {
            const auto& wanted = static_cast<const xRender::eScreenSize*>(event.Data())->size;
            int displayWidth = 0, displayHeight = 0;
            window_->GetDisplaySize(&displayWidth, &displayHeight);
            // A display that tells no size bounds nothing.
            if (displayWidth <= 0 || displayHeight <= 0) {
                displayWidth = wanted.x;
                displayHeight = wanted.y;
            }
            window_->SetFullScreen(false);
            // The display bounds the wish, but not below the minimum: 1280 x 1024 wanted on a 1280
            // x 720 display with a minimum of 1024 x 768 gives 1280 x 768.
            window_->SetSize(std::min(wanted.x, std::max(displayWidth, minimum_.x)),
                             std::min(wanted.y, std::max(displayHeight, minimum_.y)));
            window_->Center();
            UpdateSize(false);
            // The size was applied just above; this second look sets the mode again only if the
            // window has ended up at another size by then.
            window_->StartTimer(TIMER_SIZE_IF_CHANGED, kSizeIfChangedMs);
        }
        break;
    default:
        break;
    }
}

// Needs an object made with new; the caller must not use it afterwards.
void eWindowStd::Destroy() { delete this; }

}  // namespace xApp::xMsw
