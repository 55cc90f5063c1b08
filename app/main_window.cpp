// The main window over the desktop's window.
#include "app/main_window.h"

#include "platform/window.h"
#include "render/device/screen.h"

namespace xApp {

namespace {

// Ties one desktop window to the render screen through events. Create builds the object, whose
// constructor registers its handlers, and only then announces the window. Size requests arrive
// through HandleEvent, while a close from the desktop just raises a flag that Pump reports. The
// destructor withdraws from events and tells the screen before the window itself goes.
constexpr uint32_t kEventWindowCreated = 21;
constexpr uint32_t kEventWindowDestroyed = 24;
constexpr uint32_t kEventScreenSize = 11018;

}  // namespace

std::unique_ptr<eMainWindow> eMainWindow::Create(const string& title, ePoint2Generic<int> size)
{
    std::unique_ptr<xPlatform::eWindow> window = xPlatform::eWindow::Create(title, size.x, size.y);
    if (window == nullptr)
        return nullptr;
    std::unique_ptr<eMainWindow> main(new eMainWindow(std::move(window)));
    // Sent once both handlers are in place, so a size request raised while this event is handled
    // already reaches HandleEvent. The payload is a local, valid only until Create returns.
    xRender::eWindowCreated created(main->window_.get());
    eEvent(kEventWindowCreated, &created).Send();
    return main;
}

string eMainWindow::Error() { return xPlatform::eWindow::Error(); }

eMainWindow::eMainWindow(std::unique_ptr<xPlatform::eWindow> window) : window_(std::move(window))
{
    SetHandler(kEventScreenSize);
    window_->SetHandler([this](const xPlatform::eWindowEvent& event) {
        if (event.kind == xPlatform::eWindowEvent::eKind::close)
            closed_ = true;
    });
}

eMainWindow::~eMainWindow()
{
    RemoveHandlers();
    // The screen lets its device go before the window does. Told to the
    // screen alone: sent to all, 24 announces the end of the process.
    eEvent(kEventWindowDestroyed).Send(&xRender::screen);
    // The handler captured this, so it is dropped before the members are destroyed.
    window_->SetHandler(nullptr);
}

void eMainWindow::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != kEventScreenSize || event.Data() == nullptr)
        return;
    const auto& size = static_cast<const xRender::eScreenSize*>(event.Data())->size;
    window_->SetSize(size.x, size.y);
}

bool eMainWindow::Pump()
{
    xPlatform::eWindow::PumpEvents();
    return !closed_;
}

ePoint2Generic<int> eMainWindow::Size() const
{
    ePoint2Generic<int> size;
    window_->GetSize(&size.x, &size.y);
    return size;
}

}  // namespace xApp
