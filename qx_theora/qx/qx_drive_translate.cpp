/*
 * Presents a folder as a drive of its own by rewriting names and passing the work on. The
 * constructor looks up the drive that holds the folder, and later calls reuse that pointer without
 * another search. Methods that take a name send it through translated, which replaces the prefix
 * with the folder, and then call the same method of the target. The forward helper handles the
 * missing target in one place, so each method just names its fallback.
 */
#include "qx_theora/qx/qx_drive_translate.h"

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// call on target, or fallback without one.
template <class Result, class Call>
Result forward(Drive* target, Result fallback, Call call)
{
    // Result is deduced from the fallback alone, which is why callers write 0u or cast nullptr to
    // the exact pointer type. The call runs before forward returns, so lambdas may capture
    // arguments by reference.
    return target != nullptr ? call(*target) : fallback;
}

} // namespace

// The file manager must be started by now, since the search goes through its list. The target is
// held but not owned, so it has to outlive the use of this drive.
DriveTranslate::DriveTranslate(const char* folder, const char* prefix) : _root(folder), _prefix(prefix)
{
    _target = FileManager::findDrive(_root);
    if (_target == nullptr)
        logJoined(logWarning, "qx::DriveTranslate::DriveTranslate", "Can't find drive to handle standard folder: ",
                  folder);
}

uint32_t DriveTranslate::getCaps()
{
    // The added bit tells FileManager::convertToFullPath to translate. It also keeps the value
    // from being 0 when there is a target, so 0 means that none was found.
    return forward(_target, 0u, [](Drive& d) { return d.getCaps() | DRIVE_CAP_TRANSLATE; });
}

String<32>& DriveTranslate::getRootName(String<32>& output)
{
    output.clear();
    return output;
}

bool DriveTranslate::_isPathAccepted(const Path& name)
{
    const char* text = name.getStr();
    for (int32_t i = 0; i < 3; ++i) {
        // Testing for the terminator first ends the loop inside a short name, and keeps the end of
        // a short prefix from matching the end of the name.
        if (text[i] == 0 || text[i] != _prefix[i])
            return false;
    }
    // In "doc:/a.txt" the colon is at index 3 and the separator at 4. A separator is required, so
    // "doc:a.txt" is refused.
    return text[3] == ':' && isPathSeparator(text[4]);
}

Path& DriveTranslate::translateFullName(Path& output, const Path& name)
{
    if (!_isPathAccepted(name))
        QX_REPORT("qx::DriveTranslate::translateFullName", "_isPathAccepted(fn)", "Invalid filename");
    // Skips the three letters, the colon and one separator: "doc:/save/a.dat" leaves "save/a.dat"
    // to be joined to the folder.
    output = combinePath(_root.getStr(), name.getStr(5));
    return output;
}

// Returned by value, so the temporary lives until the target's method has returned.
Path DriveTranslate::translated(const Path& name)
{
    Path full;
    translateFullName(full, name);
    return full;
}

// This is the target's limit as it stands, not reduced by the length of the folder.
int32_t DriveTranslate::getMaxPathLength() { return forward(_target, 0, [](Drive& d) { return d.getMaxPathLength(); }); }

int32_t DriveTranslate::getBufferSize(int32_t fileSize)
{
    // Without a target the answer is the file size itself, not an error code.
    return forward(_target, fileSize, [&](Drive& d) { return d.getBufferSize(fileSize); });
}

int32_t DriveTranslate::getDiskSize(uint64_t& size)
{
    // Reports the whole target drive, not the space taken by the folder.
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.getDiskSize(size); });
}

int32_t DriveTranslate::getDiskFreeSpace(uint64_t& size)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.getDiskFreeSpace(size); });
}

int32_t DriveTranslate::sendCommand(int32_t action)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.sendCommand(action); });
}

int32_t DriveTranslate::reservedOperation()
{
    return forward(_target, FILE_ERROR_FAILED, [](Drive& d) { return d.reservedOperation(); });
}

int32_t DriveTranslate::moveFile(const Path& oldName, const Path& newName)
{
    // Both names lose this drive's prefix, so both must start with it; a move to another drive's
    // path cannot be expressed here.
    return forward(_target, FILE_ERROR_FAILED,
                   [&](Drive& d) { return d.moveFile(translated(oldName), translated(newName)); });
}

int32_t DriveTranslate::deleteFile(const Path& name)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.deleteFile(translated(name)); });
}

int32_t DriveTranslate::createDirectory(const Path& name, bool withParents)
{
    // The target sees the full path, so withParents may also cover the folder behind the prefix.
    return forward(_target, FILE_ERROR_FAILED,
                   [&](Drive& d) { return d.createDirectory(translated(name), withParents); });
}

int32_t DriveTranslate::removeDirectory(const Path& name)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.removeDirectory(translated(name)); });
}

int32_t DriveTranslate::fileExists(const Path& name)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.fileExists(translated(name)); });
}

int32_t DriveTranslate::getFileAttrib(const Path& name, uint32_t& attributes)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.getFileAttrib(translated(name), attributes); });
}

int32_t DriveTranslate::setFileAttrib(const Path& name, uint32_t attributes)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.setFileAttrib(translated(name), attributes); });
}

int32_t DriveTranslate::getFileSize(const Path& name, int32_t& size)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.getFileSize(translated(name), size); });
}

int32_t DriveTranslate::getFileDate(const Path& name, FileDateType type, DateTime& date)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.getFileDate(translated(name), type, date); });
}

int32_t DriveTranslate::setFileDate(const Path& name, FileDateType type, const DateTime& date)
{
    return forward(_target, FILE_ERROR_FAILED, [&](Drive& d) { return d.setFileDate(translated(name), type, date); });
}

FindFile* DriveTranslate::findFirst(const Path& pattern)
{
    // The search runs on the target with a translated pattern, and its result is handed on without
    // being kept here.
    return forward(_target, static_cast<FindFile*>(nullptr), [&](Drive& d) { return d.findFirst(translated(pattern)); });
}

StreamRead* DriveTranslate::openRead(const Path& name, int32_t share, uint8_t openFlags)
{
    return forward(_target, static_cast<StreamRead*>(nullptr),
                   [&](Drive& d) { return d.openRead(translated(name), share, openFlags); });
}

StreamWrite* DriveTranslate::openWrite(const Path& name, int32_t share, uint8_t openFlags)
{
    return forward(_target, static_cast<StreamWrite*>(nullptr),
                   [&](Drive& d) { return d.openWrite(translated(name), share, openFlags); });
}

AsyncRead* DriveTranslate::createAsyncRead()
{
    // No name passes through this call, so nothing is translated at this point.
    return forward(_target, static_cast<AsyncRead*>(nullptr), [](Drive& d) { return d.createAsyncRead(); });
}

AsyncWrite* DriveTranslate::createAsyncWrite()
{
    return forward(_target, static_cast<AsyncWrite*>(nullptr), [](Drive& d) { return d.createAsyncWrite(); });
}

} // namespace qx
