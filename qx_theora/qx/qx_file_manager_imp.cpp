/*
 * Holds the part of the file manager that does not depend on the system: the alias table, the
 * command that fills it, and refusals for operations a derived class may provide. A command passes
 * through acceptCommand and executeCommand to addAlias, which program code can also call directly.
 */
#include "qx_theora/qx/qx_file_manager_imp.h"

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/qx_drive.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

// Registers this object by pointer, so commands can reach it from here on.
FileManagerImp::FileManagerImp() { commandHandlers().add(this); }

FileManagerImp::~FileManagerImp() = default;

int32_t FileManagerImp::copyFile(const Path&, const Path&) { return FILE_ERROR_NOT_SUPPORTED; }

bool FileManagerImp::setFileWatch(const Path&, bool) { return false; }

bool FileManagerImp::setDirWatch(const Path&, bool) { return false; }

bool FileManagerImp::setDiskWatch(const Path&, bool) { return false; }

bool FileManagerImp::addAlias(const char* name, const char* path)
{
    if (name == nullptr) {
        QX_REPORT("qx::FileManagerImp::addAlias", "FALSE", "Wrong arguments");
        return false;
    }
    if (qx_strlen(name) >= String<32>::capacity() && logChannelEnabled("Qx", logInformation)) {
        String<1024> text("Alias name: ");
        text.append(name);
        text.append(" too long. Max ");
        text.append("31");
        text.append("characters allowed");
        logText(logInformation, __FILE_NAME__, __LINE__, "qx::FileManagerImp::addAlias", "Qx", text.getStr());
    }
    if (_aliases.size() >= maxAliases) {
        logJoined(logWarning, "qx::FileManagerImp::addAlias", "Too many aliases", nullptr);
        return false;
    }
    AliasPath alias;
    alias.name.assign(name); // a long name is cut, and reported
    alias.path.assign(path != nullptr ? path : "");
    // An empty path is stored as it is, because convertToFullPath would report it. The result is
    // not used, so the alias is kept even when no drive takes its path.
    if (!alias.path.empty())
        FileManager::convertToFullPath(alias.path);
    // Names are not compared with earlier ones, so a repeated name takes another of the 50 places.
    return _aliases.pushBack(alias);
}

bool FileManagerImp::acceptCommand(const CommandLine& command)
{
    return qx_stricmp(command.getArg(0), "FSAlias") == 0;
}

bool FileManagerImp::executeCommand(const CommandLine& command)
{
    // The command word counts as well: "FSAlias videos doc:/videos" has three arguments, with the
    // name at 1 and the path at 2.
    if (command.count != 3)
        return false;
    return addAlias(command.getArg(1), command.getArg(2));
}

} // namespace qx
