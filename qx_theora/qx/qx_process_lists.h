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

// A command: its arguments, the first being the command's name.
struct CommandLine {
    int32_t count = 0;
    const char* const* arguments = nullptr;
    // Argument index; at or beyond the count it is reported and gives "".
    const char* getArg(int32_t index) const;
};

// A receiver of commands.
class ICommandHandler : public ListNode<ICommandHandler> {
public:
    // Whether the handler takes command.
    virtual bool acceptCommand(const CommandLine& command) = 0;
    // Carries command out; false when its arguments do not fit.
    virtual bool executeCommand(const CommandLine& command) = 0;
};
// File watchers; their operations come with the watchers.
class IFileWatcher : public ListNode<IFileWatcher> {};
// The player's active-application listeners.
class IActiveApp : public ListNode<IActiveApp> {};

List<IWindowMsg>& windowMsgListeners();
List<ICommandHandler>& commandHandlers();
List<IFileWatcher>& fileWatchers();
List<IActiveApp>& activeAppListeners();

} // namespace qx
