// Windows over SDL: creation, size, focus, gamma and the event pump.
#include "platform/internal/sdl_window.h"

#include <map>

#include "platform/internal/sdl_video.h"

namespace xPlatform {

namespace {

// The windows by SDL's id, for the pump.
std::map<uint32_t, eWindow*>& Windows()
{
    static std::map<uint32_t, eWindow*> windows;
    return windows;
}

std::string& LastError()
{
    static std::string error;
    return error;
}

// The event as the window's handler gets it; false for one that is none
// of the window's.
bool Translate(const SDL_Event& in, uint32_t* window, eWindowEvent* out)
{
    using eKind = eWindowEvent::eKind;
    switch (in.type) {
    case SDL_WINDOWEVENT:
        *window = in.window.windowID;
        out->x = in.window.data1;
        out->y = in.window.data2;
        switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out->kind = eKind::close; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out->kind = eKind::resized; return true;
        case SDL_WINDOWEVENT_MOVED: out->kind = eKind::moved; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out->kind = eKind::focusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out->kind = eKind::focusLost; return true;
        case SDL_WINDOWEVENT_SHOWN: out->kind = eKind::shown; return true;
        case SDL_WINDOWEVENT_HIDDEN: out->kind = eKind::hidden; return true;
        default: return false;
        }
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
    uint32_t sdlFlags = SDL_WINDOW_OPENGL;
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
    std::unique_ptr<eWindow> made(new eWindow(std::move(native)));
    Windows()[SDL_GetWindowID(made->native_->window)] = made.get();
    return made;
}

std::string eWindow::Error() { return LastError(); }

eWindow::eWindow(std::unique_ptr<eNative> native) : native_(std::move(native)) {}

eWindow::~eWindow()
{
    Windows().erase(SDL_GetWindowID(native_->window));
    SDL_DestroyWindow(native_->window);
    xSdl::ReleaseVideo();
}

size_t eWindow::PumpEvents(size_t limit)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return 0;
    size_t sent = 0;
    SDL_Event event;
    while ((limit == 0 || sent < limit) && SDL_PollEvent(&event) != 0) {
        uint32_t id = 0;
        eWindowEvent translated;
        if (!Translate(event, &id, &translated))
            continue;
        const auto found = Windows().find(id);
        if (found == Windows().end())
            continue;
        found->second->Deliver(translated);
        ++sent;
    }
    return sent;
}

bool eWindow::WaitEvent(int32_t timeoutMs)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeoutMs < 0 ? -1 : timeoutMs) == 0)
        return false;
    uint32_t id = 0;
    eWindowEvent translated;
    if (Translate(event, &id, &translated)) {
        const auto found = Windows().find(id);
        if (found != Windows().end())
            found->second->Deliver(translated);
    }
    return true;
}

void eWindow::Wake()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void eWindow::KeepScreenAwake()
{
    // Inhibits the saver (the desktop's own inhibition where it has one)
    // instead of feeding input, which would move the user's pointer.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    SDL_DisableScreenSaver();
}

void eWindow::Deliver(const eWindowEvent& event) const
{
    if (handler_)
        handler_(event);
}

void eWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(native_->window, title.c_str()); }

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
