// Starting SDL's video.
#include "platform/internal/sdl_video.h"

namespace xPlatform::xSdl {

namespace {

bool started = false;

}  // namespace

// Once started, video and its GL library stay until the process ends, so
// that the GL driver is never unloaded with what it allocated still held.
bool AcquireVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return started = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_LoadLibrary(nullptr);
    return started = true;
}

bool VideoRunning() { return started || SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void ReleaseVideo() {}

}  // namespace xPlatform::xSdl

