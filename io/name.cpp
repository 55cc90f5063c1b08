/*
 * Normalizes names and takes them apart by plain text search, without looking at the disk.
 * Splitting and climb checking know only the forward slash as a separator, so they rely on names
 * that have been through NormalizeName.
 */
#include "io/name.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "name";
constexpr xDebug::eWhere kCannotTrim{kFile, 89};

}  // namespace

namespace xIo {

void NormalizeName(string* text)
{
    for (char& c : *text)
        c = c == '\\' ? '/' : AsciiLower(c);
}

void GetItem(string* result, const string& name, eIoNameItem part)
{
    size_t slash = name.rfind('/');
    size_t fileStart = slash == string::npos ? 0 : slash + 1;
    size_t dot = name.rfind('.');
    // A dot in a folder's name starts no extension: in "/a.b/c" the dot at 2 lies before
    // fileStart, 5.
    if (dot != string::npos && dot < fileStart)
        dot = string::npos;
    switch (part) {
    case eItemFolder:
        *result = name.substr(0, fileStart);
        break;
    case eItemTitle:
        *result = name.substr(fileStart, dot == string::npos ? string::npos : dot - fileStart);
        break;
    case eItemExtension:
        *result = dot == string::npos ? string() : string(name.substr(dot));
        break;
    case eItemNoExtension:
        *result = name.substr(0, dot);
        // Without an extension dot is npos, and substr then takes the whole name.
        break;
    case eItemFileName:
        *result = name.substr(fileStart);
        break;
    default:
        result->clear();
        break;
    }
}

bool Trim(string* path, const string& root)
{
    // The comparison is by characters, not by whole folders; an empty root matches any path and
    // removes nothing.
    if (path->compare(0, root.size(), root) == 0) {
        path->erase(0, root.size());
        return true;
    }
    xDebug::Warning(0, kCannotTrim, format("Cannot trim root \"%1%\" from path \"%2%\"") % root % *path);
    return false;
}

bool ClimbsAboveRoot(const string& name)
{
    size_t i = 0;
    if (name.compare(0, 2, "//") == 0)
        return false;
    if (name.compare(0, 2, "@/") == 0)
        i = 2;
    else if (!name.empty() && name[0] == '/')
        i = 1;
    int depth = 0;
    while (i <= name.size()) {
        size_t j = name.find('/', i);
        if (j == string::npos)
            j = name.size();
        size_t n = j - i;
        if (n == 2 && name[i] == '.' && name[i + 1] == '.') {
            // Checked at each step, not at the end: "/a/../../b" runs 1, 0, -1 and climbs,
            // although "b" would bring the depth back to 0. Empty and "." steps leave the depth
            // alone.
            if (--depth < 0)
                return true;
        } else if (n > 0 && !(n == 1 && name[i] == '.')) {
            ++depth;
        }
        i = j + 1;
    }
    return false;
}

}  // namespace xIo
