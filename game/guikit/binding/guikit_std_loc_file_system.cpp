// The repository under the game's localizer.
#include "game/guikit/binding/guikit_std_loc_file_system.h"

#include <memory>

#include "game/guikit/binding/internal/guikit_refused_name.h"
#include "game/utility/utility_engine_file_stream.h"
#include "io/repository.h"

namespace Game {
namespace {

// Answers the localizer's file requests from the engine repository, turning refused names away
// before any lookup or open.
constexpr xDebug::eWhere kRefusedName{"Game/STDLocFileSystem", 0};

}  // namespace

bool STDLocFileSystem::IsFileExists(const string& name)
{
    return !name.empty() && !Internal::RefusedName(kRefusedName, name.c_str()) &&
           xIo::xRepository::Exist(xIo::eResourceName(name.c_str()));
}

StdLib::IStreamIn* STDLocFileSystem::CreateInputStream(const string& name)
{
    if (Internal::RefusedName(kRefusedName, name.c_str()))
        return nullptr;
    auto in = std::make_unique<Utility::EngineFileStreamIn>(name.c_str());
    // A stream that did not open is deleted by the unique_ptr on return, so the caller gets either
    // an open stream or null.
    return in->IsOpen() ? in.release() : nullptr;
}

}  // namespace Game
