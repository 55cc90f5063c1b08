// A window's place on its display, its state, and the pixels it shows.
#include "platform/internal/sdl_window.h"

namespace xPlatform {

void eWindow::Maximize() { SDL_MaximizeWindow(native_->window); }

void eWindow::Restore() { SDL_RestoreWindow(native_->window); }

void eWindow::Center()
{
    SDL_SetWindowPosition(native_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void eWindow::GetDisplaySize(int32_t* width, int32_t* height) const
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(native_->window);
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0)
        mode.w = mode.h = 0;
    *width = mode.w;
    *height = mode.h;
}

bool eWindow::ShowPixels(const uint32_t* pixels, int32_t width, int32_t height)
{
    SDL_Surface* target = SDL_GetWindowSurface(native_->window);
    if (target == nullptr || pixels == nullptr || width <= 0 || height <= 0)
        return false;
    // SDL only reads the pixels; it takes them as writable all the same.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr)
        return false;
    // Copied as they are: the alpha is the picture's, not a blend.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    const bool shown = SDL_BlitSurface(source, nullptr, target, nullptr) == 0 && SDL_UpdateWindowSurface(native_->window) == 0;
    SDL_FreeSurface(source);
    return shown;
}

}  // namespace xPlatform
