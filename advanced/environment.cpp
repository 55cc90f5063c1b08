#include "advanced/environment.h"

#include "advanced/environment_item.h"
#include "advanced/internal/serializable_environment.h"
#include "base/debug.h"
#include "io/folders.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"

namespace xAdvanced::xInternal {
namespace {

// The error channel's handler mode while the environment is read or written.
constexpr xDebug::eErrorHandlerMode environmentMode = 4;

// Holds the handler mode for a scope, popped even when an error unwinds it.
class eHandlerModeScope {
public:
    eHandlerModeScope() { xDebug::PushErrorHandler(environmentMode, "environment"); }
    ~eHandlerModeScope() { xDebug::PopErrorHandler(); }
    eHandlerModeScope(const eHandlerModeScope&) = delete;
    eHandlerModeScope& operator=(const eHandlerModeScope&) = delete;
};

class eLoadedEvent : public eEvent {
public:
    eLoadedEvent() : eEvent(eSerializableEnvironment::loadedEvent) {}
};

// The file's twin in the profile folder; the empty name for a missing file
// when asked so.
xIo::eResourceName ProfileTwin(const string& file, bool emptyWhenMissing)
{
    // The resource name lower-cases and turns '\' into '/'.
    return xIo::ProfileResource(xIo::eResourceName(file), emptyWhenMissing);
}

}  // namespace

eSerializableEnvironment& eSerializableEnvironment::The()
{
    static eSerializableEnvironment environment;
    return environment;
}

void eSerializableEnvironment::HandleEvent(eEvent& event)
{
    if (event == quitEvent)
        EnvironmentStore();
}

}  // namespace xAdvanced::xInternal

using xAdvanced::xInternal::eSerializableEnvironment;

void EnvironmentInit(const char* file, bool storeOnQuit)
{
    eSerializableEnvironment& environment = eSerializableEnvironment::The();
    environment.file = file;
    {
        xAdvanced::xInternal::eHandlerModeScope mode;
        eEnvironmentItem* root = eEnvironmentItem::Root();
        root->Env_Prepare(eEnvironmentItem::ePhaseBeforeLoad);
        // Without a file name there is nothing to read.
        const xIo::eResourceName twin =
            environment.file.empty() ? xIo::eResourceName() : xAdvanced::xInternal::ProfileTwin(environment.file, true);
        if (!twin.empty()) {
            {
                xIo::xSdl::eReader reader(twin, 0);
                xRix::xService::Load(root, reader);
            }
            root->Env_Prepare(eEnvironmentItem::ePhaseAfterLoad);
        }
    }
    xAdvanced::xInternal::eLoadedEvent().Send();
    if (storeOnQuit)
        environment.StoreOnQuit();
}

void EnvironmentStore()
{
    eSerializableEnvironment& environment = eSerializableEnvironment::The();
    // Without a file name there is nowhere to write.
    if (environment.file.empty())
        return;
    xAdvanced::xInternal::eHandlerModeScope mode;
    eEnvironmentItem* root = eEnvironmentItem::Root();
    root->Env_Prepare(eEnvironmentItem::ePhaseBeforeStore);
    xIo::xSdl::eWriter writer(xAdvanced::xInternal::ProfileTwin(environment.file, false));
    xRix::xService::Store(root, writer);
}
