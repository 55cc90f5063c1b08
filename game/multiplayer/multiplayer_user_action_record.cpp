// User-action records: written by the action's Store, read back through
// the factory and the action's Load under the outside-data guard.
#include "game/multiplayer/multiplayer_user_action_record.h"

#include <exception>
#include <memory>

#include "game/multiplayer/internal/multiplayer_record_io.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Turns an action into a class name plus a byte block and back again. Recording runs the action's
// Store into a memory stream. Rebuilding looks the name up in the factory, creates an object and
// lets its Load read the block. Execution rebuilds first and runs only an object that loaded
// completely, so a bad record ends in a report and a null or false result.
constexpr xDebug::eWhere kRecordWhere{"Multiplayer/UserAction", 61};

}  // namespace

namespace Internal {

void StoreUserAction(const UserAction& action, xIo::eStream& stream)
{
    xIo::xSdl::eWriter writer(&stream);
    action.Store(writer);
}

const UserActionCreator* FindUserActionCreator(const string& className)
{
    // Without a factory instance every name counts as unknown. The exception object is built only
    // for its text and is not thrown.
    const UserActionFactory* factory = UserActionFactory::instance;
    const UserActionCreator* creator = factory ? factory->Find(className) : nullptr;
    if (creator == nullptr)
        ReportError(kRecordWhere, UserActionFactory::EClassNotFound(className).what());
    return creator;
}

std::unique_ptr<UserAction> LoadUserAction(const UserActionCreator& creator, const string& className,
                                           const char* block, size_t length)
{
    std::unique_ptr<UserAction> action(creator.Create());
    bool loaded = false;
    try {
        // The flag turns true only if the guarded read reports success, so an exception leaves it
        // false and the new action is destroyed on return.
        loaded = OutsideData::Run(kRecordWhere, className.c_str(), [&] {
            xIo::eBufferStream stream(block, length);
            xIo::xSdl::eReader reader(&stream);
            action->Load(reader);
        });
    } catch (const std::exception& error) {
        ReportError(kRecordWhere, className + ": " + error.what());
    }
    // Half-read fields are never acted on.
    if (!loaded)
        return nullptr;
    return action;
}

}  // namespace Internal

UserActionRecord RecordUserAction(const UserAction& action)
{
    UserActionRecord record;
    record.className = action.GetClassName();
    xIo::eMemoryStream stream(256, 256);
    Internal::StoreUserAction(action, stream);
    // The length is passed explicitly, so zero bytes inside the block survive the copy.
    record.block.assign(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
    return record;
}

std::unique_ptr<UserAction> RebuildUserAction(const UserActionRecord& record)
{
    const Internal::UserActionCreator* creator = Internal::FindUserActionCreator(record.className);
    if (creator == nullptr)
        return nullptr;
    return Internal::LoadUserAction(*creator, record.className, record.block.data(), record.block.size());
}

bool ExecuteUserActionRecord(const UserActionRecord& record)
{
    const std::unique_ptr<UserAction> action = RebuildUserAction(record);
    // A null action short-circuits to false; otherwise the result tells whether Execute ended
    // without an exception.
    return action && ExecuteUserAction(*action);
}

}  // namespace Game
