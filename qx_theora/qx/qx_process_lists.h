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
// A listener of watched files, folders and drives (called on watch threads,
// one at a time).
class IFileWatcher : public ListNode<IFileWatcher> {
public:
    // A watched file was changed, removed or renamed.
    virtual void onFileChanged(const char* path) = 0;
    // Something in a watched folder changed.
    virtual void onDirChanged(const char* path) = 0;
    // A watched drive arrived (removed false) or went.
    virtual void onDiskChanged(const char* root, bool removed) = 0;
};
// The player's active-application listeners.
class IActiveApp : public ListNode<IActiveApp> {};

List<IWindowMsg>& windowMsgListeners();
List<ICommandHandler>& commandHandlers();
List<IFileWatcher>& fileWatchers();
List<IActiveApp>& activeAppListeners();

} // namespace qx
