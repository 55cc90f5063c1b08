/*
 * Decides which file names belong to a list and gathers those that do. FileSelector::Scan walks
 * the folder through ApplyToFiles, which hands each file back to Apply, and Apply keeps it if a
 * filter accepts it or there are no filters. The selector's public settings are read during that
 * walk, so they must be set before the first Scan.
 */
#include "game/stdlib/stdlib_file_filters.h"

#include <algorithm>
#include <cstring>

namespace FileUtils {
namespace {

const char* WithoutDot(const string& extension)
{
    return extension.c_str() + (!extension.empty() && extension[0] == '.' ? 1 : 0);
}

} // namespace

IFilter::~IFilter() = default;

string FileMaskFilter::GetDescription() const
{
    return string(WithoutDot(extension_)) + " - files";
}

void FileMaskFilter::ApplyExtension(string& name) const
{
    name = ChangeFileExt(name, extension_);
}

bool FileMaskFilter::Accept(const char* name) const
{
    return CheckFileExt(name, extension_.c_str());
}

int FileMaskFilter::GetFilterString(char* buffer, int size) const
{
    const string description = GetDescription();
    const int head = static_cast<int>(description.size()) + 1;
    // For ".sav" the description "sav - files" gives a head of 12, so 14 is the smallest size
    // taken, and a size of 16 leaves room for "sa" only.
    if (buffer == nullptr || size < head + 2)
        return 0;
    std::memcpy(buffer, description.c_str(), size_t(head));
    buffer[head] = '*';
    buffer[head + 1] = '.';
    const char* extension = WithoutDot(extension_);
    const size_t room = size_t(size - head - 2);
    std::memcpy(buffer + head + 2, extension, std::min(room, std::strlen(extension)));
    return head;
}

FileSelector::FileSelector(IFilter* filter, const char* folderName, bool scanRecursive)
    : recursive(scanRecursive)
{
    folder.reserve(260);
    results.reserve(100);
    filters.reserve(5);
    if (folderName != nullptr)
        folder = folderName;
    if (filter != nullptr)
        filters.emplace_back(filter);
}

void FileSelector::Scan()
{
    if (!dirty_)
        return;
    // Depth 0 keeps the walk in the folder itself.
    ApplyToFiles(folder.c_str(), *this, recursive ? depth : 0);
    dirty_ = false;
}

void FileSelector::Apply(const string& path)
{
    string name = path;
    // With fullPath off the filters, too, see only the bare name.
    if (!fullPath) {
        const size_t separator = path.find_last_of("\\/");
        if (separator != string::npos)
            name = path.substr(separator + 1);
    }
    if (filters.empty() || std::any_of(filters.begin(), filters.end(),
                                       [&](const auto& filter) { return filter->Accept(name.c_str()); }))
        results.push_back(name);
}

} // namespace FileUtils
