#pragma once
// The process-wide lists of listeners, changed only at start-up and
// shut-down (the log's tracers are in qx_log.h).
//
//     struct Manager : qx::IWindowMsg { bool onMessage(const qx::WindowMessage&) override; };
//     qx::windowMsgListeners().add(&manager);
#include <cstdint>

#include "qx_theora/qx/qx_list.h"

namespace qx {

// A window message as the host's window procedure received it.
struct WindowMessage {
    void* window;
    uint32_t message;
    uintptr_t first;
    intptr_t second;
};

class IWindowMsg : public ListNode<IWindowMsg> {
public:
    // Handles message; true when it was taken.
    virtual bool onMessage(const WindowMessage& message) = 0;
};

// Command handlers and file watchers; their operations come with the file
// manager and the watchers.
class ICommandHandler : public ListNode<ICommandHandler> {};
class IFileWatcher : public ListNode<IFileWatcher> {};
// The player's active-application listeners.
class IActiveApp : public ListNode<IActiveApp> {};

List<IWindowMsg>& windowMsgListeners();
List<ICommandHandler>& commandHandlers();
List<IFileWatcher>& fileWatchers();
List<IActiveApp>& activeAppListeners();

} // namespace qx
