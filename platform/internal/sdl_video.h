#pragma once
// SDL's video for the window and the GL back end: started at the first use
// and held while anything uses it (SDL counts the uses).
#include <SDL2/SDL.h>

namespace xPlatform::xSdl {

// False (with SDL's reason in SDL_GetError) when there is no video.
bool AcquireVideo();
void ReleaseVideo();
// Whether SDL's video runs: once started here it stays, so the answer is
// known without asking SDL (the pump asks once a pump).
bool VideoRunning();

}  // namespace xPlatform::xSdl
