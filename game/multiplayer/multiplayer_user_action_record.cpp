// User-action records: written by the action's Store, read back through
// the factory and the action's Load under the outside-data guard.
#include "game/multiplayer/multiplayer_user_action_record.h"

#include <exception>
#include <memory>

#include "game/multiplayer/multiplayer_user_action.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kRecordWhere{"Multiplayer/UserAction", 61};

// The class's new action, or null after the report of an unknown name.
std::unique_ptr<UserAction> Rebuild(const string& className)
{
    const UserActionFactory* factory = UserActionFactory::instance;
    if (factory == nullptr || factory->Find(className) == nullptr) {
        ReportError(kRecordWhere, UserActionFactory::EClassNotFound(className).what());
        return nullptr;
    }
    return std::unique_ptr<UserAction>(factory->Create(className));
}

}  // namespace

UserActionRecord RecordUserAction(const UserAction& action)
{
    UserActionRecord record;
    record.className = action.GetClassName();
    xIo::eMemoryStream stream(256, 256);
    {
        xIo::xSdl::eWriter writer(&stream);
        action.Store(writer);
    }
    record.block.assign(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
    return record;
}

std::unique_ptr<UserAction> RebuildUserAction(const UserActionRecord& record)
{
    std::unique_ptr<UserAction> action = Rebuild(record.className);
    if (!action)
        return nullptr;
    bool loaded = false;
    try {
        loaded = OutsideData::Run(kRecordWhere, record.className.c_str(), [&] {
            xIo::eBufferStream stream(record.block.data(), record.block.size());
            xIo::xSdl::eReader reader(&stream);
            action->Load(reader);
        });
    } catch (const std::exception& error) {
        ReportError(kRecordWhere, record.className + ": " + error.what());
    }
    // Half-read fields are never acted on.
    if (!loaded)
        return nullptr;
    return action;
}

bool ExecuteUserActionRecord(const UserActionRecord& record)
{
    const std::unique_ptr<UserAction> action = RebuildUserAction(record);
    return action && ExecuteUserAction(*action);
}

}  // namespace Game
