/*
 * Lists a folder entry by entry and keeps the name, size, attributes and dates of the one that
 * matches the pattern. The constructor splits the pattern, opens the folder and already loads the
 * first match; isFinished then holds back one step so that this match isn't skipped. The getters
 * only read what findNext loaded last.
 */
#include <sys/stat.h>

#include <initializer_list>

#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/qx_find_file.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_path.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether name matches pattern ("*" any run, "?" one character), ASCII case-blind.
bool matches(const char* pattern, const char* name)
{
    const char* star = nullptr; // the last "*" seen and where its run ends
    const char* resume = nullptr;
    while (*name != 0) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern != 0 && (*pattern == '?' || lowerAscii(*pattern) == lowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (star != nullptr) {
            // On a mismatch the last "*" takes one more character and matching restarts behind it.
            // For "*.ogv" and "a.b.ogv" the first dot fits, "o" fails against "b", and the run
            // grows until the second dot fits.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "a*" accepts "a".
    while (*pattern == '*')
        ++pattern;
    return *pattern == 0;
}

} // namespace

FindFilePosix::FindFilePosix(const char* pattern)
{
    int32_t split = -1; // the last separator
    for (int32_t i = 0; pattern != nullptr && pattern[i] != 0; ++i) {
        if (isPathSeparator(pattern[i]))
            split = i;
    }
    // Without a pattern no folder is opened and isFinished answers true at once.
    if (pattern == nullptr)
        return;
    if (split < 0)
        _folder.assign(".");
    else
        _folder.assign(split == 0 ? 1 : split, pattern);
    _pattern.assign(pattern + split + 1);
    _hFind = ::opendir(_folder.getStr());
    if (_hFind != nullptr && findNext()) {
        _found = 1;
        _first = 1;
    }
}

FindFilePosix::~FindFilePosix()
{
    if (_hFind != nullptr)
        ::closedir(_hFind);
}

bool FindFilePosix::findNext()
{
    while (const dirent* entry = ::readdir(_hFind)) {
        // The listing also holds "." and "..", and a pattern such as "*" returns them like other
        // entries.
        if (!matches(_pattern.getStr(), entry->d_name))
            continue;
        Path full = combinePath(_folder.getStr(), entry->d_name);
        struct stat status;
        // stat follows a symbolic link; when the link's target is missing, lstat describes the
        // link itself, so the entry is still found.
        if (::stat(full.getStr(), &status) != 0 && ::lstat(full.getStr(), &status) != 0)
            continue; // gone since the listing
        _name.assign(entry->d_name);
        if (status.st_size > INT32_MAX) {
            logText(logInformation, __FILE_NAME__, __LINE__, "qx::FindFilePosix::findNext", "Qx",
                    "File size overflow: truncating to maxint");
            _size = INT32_MAX;
        } else {
            _size = static_cast<int32_t>(status.st_size);
        }
        _attributes = fileAttributes(status, entry->d_name);
        for (FileDateType type : {FILE_DATE_CREATION, FILE_DATE_MODIFICATION, FILE_DATE_ACCESS})
            _dates[type] = fileDate(fileTime(status, type));
        return true;
    }
    return false;
}

bool FindFilePosix::isFinished()
{
    if (!isFound() || _hFind == nullptr)
        return true;
    // The constructor's match is handed out by the first call without a step; later calls move on.
    if (_first != 0) {
        _first = 0;
        return false;
    }
    if (!findNext()) {
        _found = 0;
        return true;
    }
    return false;
}

// findNext changes the fields only on a match, so after the end they still hold the last entry.
const char* FindFilePosix::getFileName()
{
    if (!isFound())
        QX_REPORT("qx::FindFilePosix::getFileName", "isFound()", "No more files in FindFile interface");
    return _name.getStr();
}

int32_t FindFilePosix::getFileSize()
{
    if (!isFound())
        QX_REPORT("qx::FindFilePosix::getFileSize", "isFound()", "No more files in FindFile interface");
    return _size;
}

uint32_t FindFilePosix::getFileAttrib()
{
    if (!isFound())
        QX_REPORT("qx::FindFilePosix::getFileAttrib", "isFound()", "No more files in FindFile interface");
    return _attributes;
}

DateTime FindFilePosix::getFileDate(FileDateType type)
{
    if (!isFound())
        QX_REPORT("qx::FindFilePosix::getFileDate", "isFound()", "No more files found");
    // Keeps the index inside the three stored dates; other values get the creation date after the
    // report.
    if (type < FILE_DATE_CREATION || type > FILE_DATE_ACCESS) {
        QX_REPORT("qx::FindFilePosix::getFileDate", "false", "Wrong date type");
        return _dates[FILE_DATE_CREATION];
    }
    return _dates[type];
}

} // namespace qx
