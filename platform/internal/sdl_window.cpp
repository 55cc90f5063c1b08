// Windows over SDL: creation, size, focus, gamma and the event pump.
#include "platform/internal/sdl_window.h"

#include <algorithm>
#include <climits>
#include <map>

#include "platform/clock.h"
#include "platform/internal/sdl_video.h"
#include "platform/quit_request.h"

namespace xPlatform {

namespace {

// The windows by SDL's id, for the pump.
std::map<uint32_t, eWindow*>& Windows()
{
    static std::map<uint32_t, eWindow*> windows;
    return windows;
}

// The window the pump sent to last: the events of a burst mostly go to one
// window, which is then not looked up again. Cleared when that window goes.
struct eLastWindow {
    uint32_t id = 0;
    eWindow* window = nullptr;
};
eLastWindow lastWindow;

std::string& LastError()
{
    static std::string error;
    return error;
}

// SDL's window events and ours, one to one; Translate reads the table one
// way, Post the other.
struct eWindowEventPair {
    uint8_t sdl;
    eWindowEvent::eKind kind;
};
constexpr eWindowEventPair kWindowEvents[] = {
    {SDL_WINDOWEVENT_CLOSE, eWindowEvent::eKind::close},
    {SDL_WINDOWEVENT_SIZE_CHANGED, eWindowEvent::eKind::resized},
    {SDL_WINDOWEVENT_MOVED, eWindowEvent::eKind::moved},
    {SDL_WINDOWEVENT_FOCUS_GAINED, eWindowEvent::eKind::focusGained},
    {SDL_WINDOWEVENT_FOCUS_LOST, eWindowEvent::eKind::focusLost},
    {SDL_WINDOWEVENT_SHOWN, eWindowEvent::eKind::shown},
    {SDL_WINDOWEVENT_HIDDEN, eWindowEvent::eKind::hidden},
    {SDL_WINDOWEVENT_MINIMIZED, eWindowEvent::eKind::minimized},
    {SDL_WINDOWEVENT_MAXIMIZED, eWindowEvent::eKind::maximized},
    {SDL_WINDOWEVENT_RESTORED, eWindowEvent::eKind::restored},
    {SDL_WINDOWEVENT_EXPOSED, eWindowEvent::eKind::exposed},
};

// Window id 0: the event is every window's.
constexpr uint32_t kEveryWindow = 0;
constexpr uint64_t kNsPerMs = 1000000;
// A termination signal marks the quit request and wakes no wait: a wait is
// taken in slices this long, so that the request ends it.
constexpr int32_t kQuitSliceMs = 50;

// One event within waitMs milliseconds (negative: without limit); false
// when none came in that time or a quit request is marked.
bool WaitSliced(SDL_Event* event, int32_t waitMs)
{
    for (;;) {
        if (QuitRequestPending())
            return false;
        const int32_t slice = waitMs < 0 || waitMs > kQuitSliceMs ? kQuitSliceMs : waitMs;
        if (SDL_WaitEventTimeout(event, slice) != 0)
            return true;
        if (waitMs >= 0 && (waitMs -= slice) <= 0)
            return false;
    }
}

// Events the pump took from SDL's queue, a batch at a time, and has not sent
// yet, oldest first: a handler that pumps or waits again sends them before
// anything newer.
struct eTaken {
    static constexpr size_t kBatch = 16;
    SDL_Event events[kBatch];
    size_t next = 0;
    size_t count = 0;

    bool Empty() const { return next == count; }
};

eTaken& Taken()
{
    static eTaken taken;
    return taken;
}

// The handlers run so far: only a handler can queue an event while the
// pump sends the events it took.
uint64_t handlersRun = 0;

// The timers running in all windows: without any, the pump looks at none.
size_t timersRunning = 0;

xSdl::eTakenListener takenListener = nullptr;

void TellTaken(SDL_Event* events, size_t count)
{
    if (takenListener != nullptr)
        takenListener(events, count);
}

// The event as the window's handler gets it; false for one that is none
// of the window's.
bool Translate(const SDL_Event& in, uint32_t* window, eWindowEvent* out)
{
    using eKind = eWindowEvent::eKind;
    switch (in.type) {
    case SDL_QUIT:
        // The desktop (or a termination signal SDL caught) asks the
        // program to end; no window's event.
        RequestQuit();
        return false;
    case SDL_WINDOWEVENT:
        *window = in.window.windowID;
        out->x = in.window.data1;
        out->y = in.window.data2;
        for (const eWindowEventPair& pair : kWindowEvents)
            if (pair.sdl == in.window.event) {
                out->kind = pair.kind;
                return true;
            }
        return false;
    case SDL_KEYMAPCHANGED:
        *window = kEveryWindow;
        out->kind = eKind::keymapChanged;
        out->text = eWindow::KeyboardLayoutName();
        return true;
    case SDL_KEYDOWN: case SDL_KEYUP:
        *window = in.key.windowID;
        out->kind = in.type == SDL_KEYDOWN ? eKind::keyDown : eKind::keyUp;
        out->code = static_cast<uint32_t>(in.key.keysym.sym);
        out->modifiers = in.key.keysym.mod;
        return true;
    case SDL_TEXTINPUT:
        *window = in.text.windowID;
        out->kind = eKind::text;
        out->text = in.text.text;
        return true;
    case SDL_MOUSEMOTION:
        *window = in.motion.windowID;
        out->kind = eKind::mouseMove;
        out->x = in.motion.x;
        out->y = in.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
        *window = in.button.windowID;
        out->kind = in.type == SDL_MOUSEBUTTONDOWN ? eKind::mouseDown : eKind::mouseUp;
        out->code = in.button.button;
        out->x = in.button.x;
        out->y = in.button.y;
        return true;
    case SDL_MOUSEWHEEL:
        *window = in.wheel.windowID;
        out->kind = eKind::mouseWheel;
        out->y = in.wheel.y;
        return true;
    default:
        return false;
    }
}

}  // namespace

std::unique_ptr<eWindow> eWindow::Create(const std::string& title, int32_t width, int32_t height, uint32_t flags)
{
    if (!xSdl::AcquireVideo()) {
        LastError() = SDL_GetError();
        return nullptr;
    }
    uint32_t sdlFlags = (flags & kPixels) != 0 ? 0 : SDL_WINDOW_OPENGL;
    if ((flags & kPopup) != 0)
        sdlFlags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    if ((flags & kHidden) != 0)
        sdlFlags |= SDL_WINDOW_HIDDEN;
    if ((flags & kResizable) != 0)
        sdlFlags |= SDL_WINDOW_RESIZABLE;
    if ((flags & kFullScreen) != 0)
        sdlFlags |= SDL_WINDOW_FULLSCREEN;
    auto native = std::make_unique<eNative>();
    native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      sdlFlags);
    if (native->window == nullptr) {
        LastError() = SDL_GetError();
        xSdl::ReleaseVideo();
        return nullptr;
    }
    native->id = SDL_GetWindowID(native->window);
    std::unique_ptr<eWindow> made(new eWindow(std::move(native)));
    Windows()[made->native_->id] = made.get();
    return made;
}

std::string eWindow::Error() { return LastError(); }

eWindow::eWindow(std::unique_ptr<eNative> native) : native_(std::move(native)) {}

eWindow::~eWindow()
{
    if (lastWindow.window == this)
        lastWindow = {};
    Windows().erase(native_->id);
    timersRunning -= native_->timers.size();
    SDL_DestroyWindow(native_->window);
    xSdl::ReleaseVideo();
}

// The pump's steps, which reach into the windows.
struct ePump {
    // Sends the event to its window, or to every window; false when its
    // window is gone (the event is dropped).
    static bool Dispatch(uint32_t id, const eWindowEvent& event)
    {
        if (id != kEveryWindow) {
            if (lastWindow.window == nullptr || lastWindow.id != id) {
                const std::map<uint32_t, eWindow*>& windows = Windows();
                const auto found = windows.find(id);
                if (found == windows.end())
                    return false;
                lastWindow = {id, found->second};
            }
            lastWindow.window->Deliver(event);
            return true;
        }
        // A handler may close windows: each is looked up again.
        for (uint32_t each : Ids())
            Dispatch(each, event);
        return true;
    }

    static std::vector<uint32_t> Ids()
    {
        std::vector<uint32_t> ids;
        for (const auto& entry : Windows())
            ids.push_back(entry.first);
        return ids;
    }

    // The first due time of any window's timers; false without a timer.
    static bool FirstDue(uint64_t* due)
    {
        if (timersRunning == 0)
            return false;
        bool any = false;
        for (const auto& entry : Windows())
            for (const eWindow::eNative::eTimer& timer : entry.second->native_->timers)
                if (!any || timer.due < *due) {
                    *due = timer.due;
                    any = true;
                }
        return any;
    }

    // Sends the window's first timer due at now, due again a period on;
    // false when none is due.
    static bool SendTimer(uint32_t id, uint64_t now)
    {
        const auto found = Windows().find(id);
        if (found == Windows().end())
            return false;
        for (eWindow::eNative::eTimer& timer : found->second->native_->timers)
            if (timer.due <= now) {
                timer.due = now + timer.periodNs;
                eWindowEvent event;
                event.kind = eWindowEvent::eKind::timer;
                event.code = timer.id;
                found->second->Deliver(event);
                return true;
            }
        return false;
    }

    // The timers due at now, each once, at most limit of them (0: all).
    static size_t SendTimers(uint64_t now, size_t limit)
    {
        size_t sent = 0;
        for (uint32_t id : Ids())
            while ((limit == 0 || sent < limit) && SendTimer(id, now))
                ++sent;
        return sent;
    }
};

size_t eWindow::PumpEvents(size_t limit)
{
    if (!xSdl::VideoRunning())
        return 0;
    size_t sent = 0;
    // One pump of the devices, then the queue as it stands, with what the
    // handlers queue meanwhile. A batch is never more than the limit leaves
    // (each event sends one at most), so none stays taken past the pump.
    SDL_PumpEvents();
    eTaken& taken = Taken();
    bool lastShort = false;
    uint64_t handlersAtTake = 0;
    while (limit == 0 || sent < limit) {
        if (taken.Empty()) {
            // A batch that came back short emptied the queue; it stays
            // empty unless a handler ran since.
            if (lastShort && handlersRun == handlersAtTake)
                break;
            const size_t room = limit == 0 ? eTaken::kBatch : std::min(eTaken::kBatch, limit - sent);
            const int got =
                SDL_PeepEvents(taken.events, static_cast<int>(room), SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
            if (got <= 0)
                break;
            taken.next = 0;
            taken.count = static_cast<size_t>(got);
            TellTaken(taken.events, taken.count);
            lastShort = taken.count < room;
            handlersAtTake = handlersRun;
        }
        // Translated where it lies: the translation is the handler's copy,
        // and a handler that pumps again takes the next batch into the same
        // place.
        uint32_t id = 0;
        eWindowEvent translated;
        if (!Translate(taken.events[taken.next++], &id, &translated))
            continue;
        if (!ePump::Dispatch(id, translated))
            continue;
        ++sent;
    }
    // Timers come as the desktop's do: when no other event waits; without
    // any, the clock is not read.
    uint64_t due = 0;
    if ((limit == 0 || sent < limit) && ePump::FirstDue(&due))
        sent += ePump::SendTimers(TimeStampCounter(), limit == 0 ? 0 : limit - sent);
    return sent;
}

bool eWindow::WaitEvent(int32_t timeoutMs)
{
    if (!xSdl::VideoRunning())
        return false;
    uint64_t due = 0;
    const bool timed = ePump::FirstDue(&due);
    const uint64_t now = TimeStampCounter();
    if (timed && due <= now)
        return ePump::SendTimers(now, 1) != 0;
    int32_t wait = timeoutMs < 0 ? -1 : timeoutMs;
    bool forTimer = false;
    if (timed) {
        const uint64_t untilDue = (due - now + kNsPerMs - 1) / kNsPerMs;
        if (wait < 0 || untilDue <= uint64_t(wait)) {
            wait = int32_t(std::min<uint64_t>(untilDue, INT32_MAX));
            forTimer = true;
        }
    }
    SDL_Event event;
    eTaken& taken = Taken();
    if (!taken.Empty()) {
        // What a pump that is running took comes first.
        event = taken.events[taken.next++];
    } else if (WaitSliced(&event, wait)) {
        TellTaken(&event, 1);
    } else {
        // A quit request ends the wait with nothing sent; otherwise it ended
        // at the timer's due time: it is sent, whatever the clock that tests
        // put in place reads.
        if (QuitRequestPending())
            return false;
        return forTimer && ePump::SendTimers(std::max(due, TimeStampCounter()), 1) != 0;
    }
    uint32_t id = 0;
    eWindowEvent translated;
    if (Translate(event, &id, &translated))
        ePump::Dispatch(id, translated);
    return true;
}

void eWindow::StartTimer(uint32_t id, uint32_t periodMs)
{
    StopTimer(id);
    // At least a millisecond: a timer of none would be due at every look.
    const uint64_t period = uint64_t(std::max(periodMs, 1u)) * kNsPerMs;
    native_->timers.push_back({id, period, TimeStampCounter() + period});
    ++timersRunning;
}

void eWindow::StopTimer(uint32_t id)
{
    std::vector<eNative::eTimer>& timers = native_->timers;
    const auto gone =
        std::remove_if(timers.begin(), timers.end(), [id](const eNative::eTimer& t) { return t.id == id; });
    timersRunning -= static_cast<size_t>(timers.end() - gone);
    timers.erase(gone, timers.end());
}

void eWindow::Post(const eWindowEvent& posted)
{
    SDL_Event event{};
    if (posted.kind == eWindowEvent::eKind::keymapChanged) {
        event.type = SDL_KEYMAPCHANGED;
        SDL_PushEvent(&event);
        return;
    }
    for (const eWindowEventPair& pair : kWindowEvents)
        if (pair.kind == posted.kind) {
            event.type = SDL_WINDOWEVENT;
            event.window.windowID = SDL_GetWindowID(native_->window);
            event.window.event = pair.sdl;
            event.window.data1 = posted.x;
            event.window.data2 = posted.y;
            SDL_PushEvent(&event);
            return;
        }
}

namespace xSdl {

void ListenToTaken(eTakenListener listener) { takenListener = listener; }

}  // namespace xSdl

std::string eWindow::KeyboardLayoutName() { return std::string(); }

void eWindow::Wake()
{
    if (!xSdl::VideoRunning())
        return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void eWindow::KeepScreenAwake()
{
    // Inhibits the saver (the desktop's own inhibition where it has one)
    // instead of feeding input, which would move the user's pointer.
    if (!xSdl::VideoRunning())
        return;
    SDL_DisableScreenSaver();
}

void eWindow::Deliver(const eWindowEvent& event) const
{
    if (!handler_)
        return;
    ++handlersRun;
    handler_(event);
}

void eWindow::SetTitle(const std::string& title) { SetTitle(title.c_str()); }

void eWindow::SetTitle(const char* title)
{
    SDL_SetWindowTitle(native_->window, title != nullptr ? title : "");
    eWindowEvent event;
    event.kind = eWindowEvent::eKind::titleSet;
    event.code = title != nullptr ? 0 : 1;
    event.text = title != nullptr ? title : "";
    Deliver(event);
}

void eWindow::SetSize(int32_t width, int32_t height) { SDL_SetWindowSize(native_->window, width, height); }

void eWindow::GetSize(int32_t* width, int32_t* height) const { SDL_GetWindowSize(native_->window, width, height); }

void eWindow::SetMinimumSize(int32_t width, int32_t height)
{
    SDL_SetWindowMinimumSize(native_->window, width, height);
}

void eWindow::GetMinimumSize(int32_t* width, int32_t* height) const
{
    SDL_GetWindowMinimumSize(native_->window, width, height);
}

bool eWindow::SetFullScreen(bool fullScreen)
{
    return SDL_SetWindowFullscreen(native_->window, fullScreen ? SDL_WINDOW_FULLSCREEN : 0) == 0;
}

bool eWindow::FullScreen() const { return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

void eWindow::Show() { SDL_ShowWindow(native_->window); }

void eWindow::Hide() { SDL_HideWindow(native_->window); }

void eWindow::Minimize() { SDL_MinimizeWindow(native_->window); }

void eWindow::Raise() { SDL_RaiseWindow(native_->window); }

bool eWindow::HasFocus() const { return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool eWindow::SetGammaRamp(const uint16_t* red, const uint16_t* green, const uint16_t* blue)
{
    return SDL_SetWindowGammaRamp(native_->window, red, green, blue) == 0;
}

bool eWindow::GetGammaRamp(uint16_t* red, uint16_t* green, uint16_t* blue) const
{
    return SDL_GetWindowGammaRamp(native_->window, red, green, blue) == 0;
}

}  // namespace xPlatform
