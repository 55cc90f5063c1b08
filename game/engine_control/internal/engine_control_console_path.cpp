// Console-chosen output files, kept inside the profile folder.
#include "game/engine_control/internal/engine_control_console_path.h"

#include <sys/stat.h>

#include "base/debug.h"
#include "game/engine_control/internal/engine_control_where.h"
#include "game/stdlib/internal/disk_name.h"
#include "io/folders.h"

namespace Game::EngineControl {
namespace {

// The components of a relative name; false for one that is absolute, has a
// drive or climbs with "..".
bool Components(const string& name, strings& out)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != string::npos)
        return false;
    string part;
    for (size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '/';
        if (c != '/' && c != '\\') {
            part += c;
            continue;
        }
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            out.push_back(part);
        part.clear();
    }
    return !out.empty();
}

}  // namespace

std::optional<string> ConsoleOutputPath(const string& name)
{
    strings parts;
    if (Components(name, parts)) {
        // The profile folder as the disk spells it: its name is kept
        // lower-cased.
        string path = StdLib::Internal::DiskPath(xIo::ProfilePath().c_str());
        if (!path.empty() && path.back() != '/')
            path += '/';
        bool linked = false;
        for (size_t i = 0; i < parts.size() && !linked; ++i) {
            path += parts[i];
            // A link met on the way could lead anywhere; a missing
            // component is made by the writer.
            struct stat info {};
            linked = lstat(StdLib::Internal::DiskPath(path.c_str()).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
            if (i + 1 < parts.size())
                path += '/';
        }
        if (!linked)
            return path;
    }
    xDebug::Warning(2, kEngineCommandsWhere, "Can't create stream " + name);
    return std::nullopt;
}

}  // namespace Game::EngineControl
