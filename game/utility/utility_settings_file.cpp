#include "game/utility/utility_settings_file.h"

#include <exception>

#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "io/name.h"
#include "io/sdl_reader.h"

namespace Utility {

bool ReadSettingsFile(const xDebug::eWhere& where, const char* path,
                      const std::function<void(xIo::xSdl::eReader&)>& read)
{
    try {
        return Game::OutsideData::Run(where, path, [&] {
            xIo::xSdl::eReader reader(xIo::eResourceName(path), xIo::xSdl::eReader::optional);
            if (reader.Opened())
                read(reader);
        });
    } catch (const std::exception& error) {
        Game::ReportError(where, string(path) + ": " + error.what());
        return false;
    }
}

} // namespace Utility
