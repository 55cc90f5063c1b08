// The disk under the localization compile.
#include "game/localization/localization_std_loc_file_system.h"

#include <memory>

#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace xConsole {

// Answers the localizer's file requests from the disk; an opened stream passes to the caller, who
// must delete it, while one that fails to open is destroyed before null is returned.
bool STDLocFileSystem::IsFileExists(const string& name) { return FileUtils::FileExists(name.c_str()); }

StdLib::IStreamIn* STDLocFileSystem::CreateInputStream(const string& name)
{
    auto in = std::make_unique<StdLib::FileStreamIn>();
    if (!in->Open(name.c_str()))
        return nullptr;
    return in.release();
}

}  // namespace xConsole
