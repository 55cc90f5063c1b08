// The repository under the game's localizer.
#include "game/guikit/binding/guikit_std_loc_file_system.h"

#include <memory>

#include "io/repository.h"
#include "game/utility/utility_engine_file_stream.h"

namespace Game {

bool STDLocFileSystem::IsFileExists(const string& name)
{
    return !name.empty() && xIo::xRepository::Exist(xIo::eResourceName(name.c_str()));
}

StdLib::IStreamIn* STDLocFileSystem::CreateInputStream(const string& name)
{
    auto in = std::make_unique<Utility::EngineFileStreamIn>(name.c_str());
    return in->IsOpen() ? in.release() : nullptr;
}

}  // namespace Game
