// The quit request: one flag, set by the signal handler or the pump.
#include "platform/quit_request.h"

#include <atomic>
#include <csignal>

namespace xPlatform {
namespace {

std::atomic<bool> requested{false};

void OnSignal(int) { RequestQuit(); }

}  // namespace

void CatchQuitSignals()
{
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void RequestQuit() { requested.store(true); }

bool TakeQuitRequest() { return requested.exchange(false); }

bool QuitRequestPending() { return requested.load(); }

}  // namespace xPlatform
