#include "qx_theora/qx/qx_process_lists.h"

namespace qx {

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
