// The window kinds, the window list and the base window's flags.
#include "app/msw_window.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/window.h"

namespace xApp::xMsw {

namespace {

// Keeps two registries: a linked list of kinds, which eKind objects join and leave in their
// constructor and destructor, and a vector of live windows. Create looks up a kind, builds its
// window and lists it; the functions taking a handle then search that vector. Proc turns desktop
// events into the two flags, whose setters call the hooks on a change.
constexpr xDebug::eWhere kUnknownKind{"msw_window", __LINE__};
constexpr xDebug::eWhere kNoWindow{"msw_window", __LINE__};

// Null by constant initialisation, before constructors run at load, so static eKind objects can
// link themselves in.
eKind* kinds = nullptr;

std::vector<eWindow*>& Windows()
{
    static std::vector<eWindow*> windows;
    return windows;
}

}  // namespace

void eWindow::Active(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    OnActive();
}

void eWindow::Minimized(bool minimized)
{
    if (minimized_ == minimized)
        return;
    minimized_ = minimized;
    OnMinimized();
}

eWindow::~eWindow()
{
    std::vector<eWindow*>& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

eKind::eKind(const char* kindName, eFactory kindFactory) : name(kindName), factory(kindFactory)
{
    if (kinds == nullptr)
        StaticChecker(typeid(eKind));
    eKind** end = &kinds;
    while (*end != nullptr)
        end = &(*end)->next;
    *end = this;
}

eKind::~eKind()
{
    for (eKind** link = &kinds; *link != nullptr; link = &(*link)->next)
        if (*link == this) {
            *link = next;
            break;
        }
}

int eWindow::Proc(const xPlatform::eWindowEvent& event)
{
    using eKind = xPlatform::eWindowEvent::eKind;
    switch (event.kind) {
    case eKind::focusGained:
        // Focus gained while minimised leaves the window inactive. A later restore clears only
        // Minimized; Active then waits for another focus event.
        Active(!Minimized());
        break;
    case eKind::focusLost:
        Active(false);
        break;
    case eKind::hidden:
    case eKind::minimized:
        Minimized(true);
        break;
    case eKind::shown:
    case eKind::restored:
    case eKind::maximized:
        Minimized(false);
        break;
    default:
        break;
    }
    return -1;
}

HWND Create(const char* kind)
{
    const eKind* found = kinds;
    // The first match wins, so of two kinds sharing a name the one registered earlier is used.
    while (found != nullptr && !EqualNoCase(found->name, kind))
        found = found->next;
    if (found == nullptr)
        xDebug::Error(kUnknownKind, format("%1%: Unknown msw window ") % kind);
    std::unique_ptr<eWindow> window(found->factory());
    // Listed before OnCreate, which may already pump events. If anything throws before release,
    // the unique_ptr deletes the window and its destructor takes it off the list again.
    Windows().push_back(window.get());
    window->OnCreate();
    HWND handle = *window;
    if (handle == nullptr)
        xDebug::Error(kNoWindow, "Cannot create window");
    window.release();
    return handle;
}

const std::vector<eWindow*>& All() { return Windows(); }

eWindow* Find(HWND handle)
{
    // A listed window has a null handle until OnCreate sets one, and would otherwise match here.
    if (handle == nullptr)
        return nullptr;
    for (eWindow* window : Windows())
        if (static_cast<HWND>(*window) == handle)
            return window;
    return nullptr;
}

void Destroy(HWND handle)
{
    if (eWindow* window = Find(handle))
        window->Destroy();
}

void Activate(HWND handle)
{
    if (eWindow* window = Find(handle))
        window->Activate();
}

}  // namespace xApp::xMsw
