/*
 * Reads a settings resource through a caller's function and writes one back through another.
 * Reading runs inside the outside-data guard, with standard exceptions caught around it. Writing
 * builds the whole text in memory, replaces the file on disk in one commit, then remounts the
 * resource, so later reads go to the new file.
 */
#include "game/utility/utility_settings_file.h"

#include <exception>

#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "io/buffer_stream.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Utility {

bool ReadSettingsFile(const xDebug::eWhere& where, const char* path,
                      const std::function<void(xIo::xSdl::eReader&)>& read)
{
    try {
        return Game::OutsideData::Run(where, path, [&] {
            // Opened as optional, so a missing file skips the callback and leaves the caller's
            // table as it was.
            xIo::xSdl::eReader reader(xIo::eResourceName(path), xIo::xSdl::eReader::optional);
            if (reader.Opened())
                read(reader);
        });
    } catch (const std::exception& error) {
        Game::ReportError(where, string(path) + ": " + error.what());
        return false;
    }
}

bool StoreSettingsFile(const char* path, const std::function<void(xIo::xSdl::eWriter&)>& store)
{
    xIo::eMemoryStream text;
    {
        xIo::xSdl::eWriter writer(&text);
        store(writer);
    }
    // The file it replaces stays whole until the new one is complete.
    const xIo::eName<xIo::eFileNameTag> disk = xIo::xRepository::File(xIo::eResourceName(path));
    StdLib::FileStreamOut out;
    // Each step runs only if the one before succeeded: a short write never reaches Commit, and the
    // mount below stays untouched.
    const bool written = !disk.empty() && out.OpenAtomic(disk.c_str()) &&
                         out.Write(text.Buffer(), text.Size()) == text.Size() && out.Commit();
    if (!written)
        return false;
    // The repository reads the new file from now on, whatever its size.
    const xIo::eResourceName resolved = xIo::xRepository::Name(xIo::eResourceName(path));
    xIo::xRepository::Unmount(resolved);
    xIo::xRepository::Mount(disk, resolved, 0);
    return true;
}

} // namespace Utility
