// Input fed from outside into a running game program, for the tests that
// run it as a child process: loaded before the program (LD_PRELOAD), it
// takes the place of SDL's event pump and of its timed wait, and around
// each real call looks for the file that VARN_FEED_FILE names. A word in it
// is done once, through the platform's input layer, and the file removed:
//   "focus"  the main window gains the input focus (the offscreen driver
//            gives it none, and a window in the back waits for events);
//   "close"  the main window's close button;
//   "f10"    F10 pressed and released.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/input_push.h"
#include "render/device/screen.h"

namespace {

// USB usage of F10.
constexpr uint16_t kUsageF10 = 67;

using PumpFunction = void (*)();
using WaitFunction = int (*)(void*, int);

void Feed(const std::string& word)
{
    const xPlatform::eWindow* window = xRender::screen.HWnd();
    if (window == nullptr)
        return;
    if (word == "focus") {
        xPlatform::xInputPush::Focus(window, true);
    } else if (word == "close") {
        xPlatform::xInputPush::Close(window);
    } else if (word == "f10") {
        xPlatform::xInputPush::Key(kUsageF10, true);
        xPlatform::xInputPush::Key(kUsageF10, false);
    }
}

void TakeFeed()
{
    const char* path = std::getenv("VARN_FEED_FILE");
    if (path == nullptr || ::access(path, F_OK) != 0)
        return;
    std::string word;
    std::ifstream(path) >> word;
    ::unlink(path);
    Feed(word);
}

}  // namespace

// The pump the platform's window layer calls, on the main thread.
extern "C" __attribute__((visibility("default"))) void SDL_PumpEvents()
{
    static const auto pump = reinterpret_cast<PumpFunction>(::dlsym(RTLD_NEXT, "SDL_PumpEvents"));
    if (pump != nullptr)
        pump();
    TakeFeed();
}

// The wait the window layer takes in slices while the window is in the
// back: what is fed ends it.
extern "C" __attribute__((visibility("default"))) int SDL_WaitEventTimeout(void* event, int timeoutMs)
{
    static const auto wait = reinterpret_cast<WaitFunction>(::dlsym(RTLD_NEXT, "SDL_WaitEventTimeout"));
    TakeFeed();
    return wait != nullptr ? wait(event, timeoutMs) : 0;
}
