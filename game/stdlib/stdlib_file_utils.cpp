/*
 * Answers questions about files, folders and the user's places by asking the operating system. A
 * query that takes a path turns away null or empty text first, then passes the rest through
 * Internal::DiskPath to get the name used on disk. CompareFileTimes rests on GetFileWriteTime, and
 * GetExecutableFolder on GetExecutablePath.
 */
#include "game/stdlib/stdlib_file_utils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "game/stdlib/internal/disk_name.h"
#include "platform/documents_folder.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace StdLib {

std::string Internal::DiskPath(const char* name)
{
    std::string disk = DiskName(name);
    // Only a single Latin letter before the ':' counts as a drive: "C:/maps" becomes "/maps",
    // while "1:/maps" stays.
    if (disk.size() >= 2 && disk[1] == ':' &&
        ((disk[0] >= 'a' && disk[0] <= 'z') || (disk[0] >= 'A' && disk[0] <= 'Z')))
        disk.erase(0, 2);
    return xPlatform::ResolvePath(disk);
}

} // namespace StdLib

namespace FileUtils {
namespace {

bool Empty(const char* path)
{
    return path == nullptr || *path == '\0';
}

// Seconds and nanoseconds since 1970 as 100-nanosecond steps since 1601.
constexpr int64_t kEpochDifference = 11644473600LL;

} // namespace

bool FileExists(const char* path)
{
    if (Empty(path))
        return false;
    xPlatform::eDirSearch search;
    return search.Begin(StdLib::Internal::DiskPath(path));
}

bool DirectoryExists(const char* path)
{
    return !Empty(path) && xPlatform::IsFolder(StdLib::Internal::DiskPath(path));
}

string GetExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return string();
        // readlink adds no zero and cuts a long path without an error, so a result that fills the
        // buffer may be incomplete and is read again at twice the size.
        if (static_cast<size_t>(length) < buffer.size())
            return string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

string GetExecutableFolder()
{
    return ExtractFilePath(GetExecutablePath());
}

bool GetDocumentsFolder(string& out)
{
    // Assigned either way, so a failure leaves out empty.
    out = xPlatform::DocumentsFolder();
    return !out.empty();
}

bool GetUserFolderName(string& out)
{
    const char* home = std::getenv("HOME");
    if (Empty(home))
        return false;
    string folder(home);
    // Trailing separators would leave an empty last component; a lone "/" is kept.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const size_t separator = folder.find_last_of("\\/");
    out = separator != string::npos && separator >= 1 ? string(folder.substr(separator + 1)) : folder;
    return true;
}

int OpenFileForRead(const char* path)
{
    // The descriptor is not recorded here, so closing it falls to the caller.
    return Empty(path) ? -1 : xPlatform::OpenFile(StdLib::Internal::DiskPath(path), xPlatform::eFileRead);
}

bool GetFileWriteTime(const char* path, int64_t& out)
{
    out = 0;
    struct stat info;
    // Only regular files have a time here; a folder fails like a missing file.
    if (Empty(path) || ::stat(StdLib::Internal::DiskPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // For 1.5 seconds after the start of 1970 this is 11644473601 * 10000000 + 5000000 =
    // 116444736015000000.
    out = (int64_t(info.st_mtim.tv_sec) + kEpochDifference) * 10000000 + info.st_mtim.tv_nsec / 100;
    return true;
}

int CompareFileTimes(const char* a, const char* b)
{
    int64_t timeA = 0, timeB = 0;
    const bool hasA = GetFileWriteTime(a ? a : "", timeA);
    const bool hasB = GetFileWriteTime(b ? b : "", timeB);
    // A file without a time orders after one that has it.
    if (!hasA)
        return hasB ? 1 : 0;
    if (!hasB)
        return -1;
    return timeA < timeB ? -1 : timeA > timeB ? 1 : 0;
}

} // namespace FileUtils
