/*
 * Holds the process-wide listener lists, each built on the first call of its function, so that
 * code running during static initialisation can already register, and gives range-checked access
 * to command arguments.
 */
#include "qx_theora/qx/qx_process_lists.h"

#include "qx_theora/qx/qx_report.h"

namespace qx {

const char* CommandLine::getArg(int32_t index) const
{
    // With a count of 2, index 2 is already out of range.
    if (index < 0 || index >= count || arguments == nullptr) {
        QX_REPORT("qx::CommandLine::getArg", "false", "Index out of range");
        return "";
    }
    return arguments[index];
}

List<IWindowMsg>& windowMsgListeners()
{
    static List<IWindowMsg> listeners;
    return listeners;
}

List<ICommandHandler>& commandHandlers()
{
    static List<ICommandHandler> handlers;
    return handlers;
}

List<IFileWatcher>& fileWatchers()
{
    static List<IFileWatcher> watchers;
    return watchers;
}

List<IActiveApp>& activeAppListeners()
{
    static List<IActiveApp> listeners;
    return listeners;
}

} // namespace qx
