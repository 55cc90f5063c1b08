// The desktop's colour depth through SDL's video, held only for the question.
#include "platform/display_depth.h"
#include "platform/internal/sdl_video.h"

namespace xPlatform {

int DesktopBitsPerPixel()
{
    if (!xSdl::AcquireVideo())
        return 0;
    SDL_DisplayMode mode{};
    const int bits = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? int(SDL_BITSPERPIXEL(mode.format)) : 0;
    xSdl::ReleaseVideo();
    return bits;
}

} // namespace xPlatform
