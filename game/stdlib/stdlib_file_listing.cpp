// Nested folders and folder listings.
#include <algorithm>
#include <cstring>
#include <vector>

#include "game/stdlib/internal/disk_name.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "platform/file_system.h"

namespace FileUtils {
namespace {

struct Entry {
    string name;
    bool folder;
};

// The entries of a folder other than "." and "..", in name order; false
// when the folder cannot be listed.
bool ListFolder(const string& folder, std::vector<Entry>& entries)
{
    std::string disk = StdLib::Internal::DiskPath(folder.c_str());
    if (!disk.empty() && disk.back() != '/')
        disk += '/';
    xPlatform::eDirSearch search;
    if (!search.Begin(disk + "*.*")) {
        // An empty folder lists nothing, and is no failure.
        return xPlatform::IsFolder(disk.empty() ? "." : disk);
    }
    for (; search.Valid(); search.Next()) {
        const xPlatform::eDirEntry& entry = search.Entry();
        if (entry.name != "." && entry.name != "..")
            entries.push_back({entry.name, entry.folder});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

bool EndsWithSeparator(const string& text)
{
    return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

// A folder that is not empty ends with '\'; "\" alone is the working folder.
string CompleteFolder(const char* folder)
{
    string completed(folder);
    if (!completed.empty() && !EndsWithSeparator(completed))
        completed += '\\';
    if (completed == "\\")
        completed.clear();
    return completed;
}

// Appends the matching names below folder; true on a failure.
bool List(const string& folder, const string& prefix, const char* mask, strings& out, bool files, bool recursive)
{
    std::vector<Entry> entries;
    if (!ListFolder(folder, entries))
        return true;
    for (const Entry& entry : entries) {
        // "*.*" is every name, those without a dot too.
        const bool matches = std::strcmp(mask, "*.*") == 0 || StrUtils::MatchMask(entry.name.c_str(), mask);
        if (entry.folder) {
            if (!files && matches)
                out.push_back(prefix + entry.name);
            if (recursive)
                List(folder + entry.name + "\\", prefix + entry.name + "\\", mask, out, files, recursive);
        } else if (files && matches) {
            out.push_back(prefix + entry.name);
        }
    }
    return false;
}

bool StartList(const char* folder, const char* mask, strings& out, bool files, bool recursive)
{
    out.clear();
    const string normal = NormalizePath(string(folder), true);
    return List(CompleteFolder(normal.c_str()), string(), mask ? mask : "", out, files, recursive);
}

} // namespace

FileApplierInterface::~FileApplierInterface() = default;

bool CreateDirectories(const char* path)
{
    if (path == nullptr || *path == '\0')
        return false;
    // Each folder is made by its whole path: the process's working folder,
    // which other threads resolve relative names against, is never changed.
    const string text(path);
    string made = (text[0] == '\\' || text[0] == '/') ? "/" : "";
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\\/", start);
        if (end == string::npos)
            end = text.size();
        const string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        if (component.size() == 2 && component[1] == ':') {
            made = "/";
            continue;
        }
        made += component;
        const std::string disk = StdLib::Internal::DiskPath(made.c_str());
        if (xPlatform::MakeFolder(disk) == xPlatform::eMakeFolder::failed || !xPlatform::IsFolder(disk))
            return false;
        made += '/';
    }
    return true;
}

bool GetFileList(const char* folder, const char* mask, strings& out, bool recursive)
{
    return StartList(folder ? folder : "", mask, out, true, recursive);
}

bool GetDirList(const char* folder, const char* mask, strings& out, bool recursive)
{
    return StartList(folder ? folder : "", mask, out, false, recursive);
}

bool ApplyToFiles(const char* folder, FileApplierInterface& applier, int depth)
{
    const string completed = CompleteFolder(folder ? folder : "");
    std::vector<Entry> entries;
    if (!ListFolder(completed, entries))
        return false;
    for (const Entry& entry : entries) {
        if (!entry.folder)
            applier.Apply(completed + entry.name);
        else if (depth > 0)
            ApplyToFiles((completed + entry.name).c_str(), applier, depth - 1);
    }
    return true;
}

} // namespace FileUtils
