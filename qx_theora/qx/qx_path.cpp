/*
 * Splits and joins file names purely as text, without looking at the file system. removeFilename
 * and combinePath call themselves to strip one "." or ".." step at a time, and combinePath relies
 * on removeFilename to climb a folder.
 */
#include "qx_theora/qx/qx_path.h"

namespace qx {

namespace {

Path prefix(const char* path, int32_t length)
{
    Path result;
    result.assign(length, path);
    return result;
}

Path joined(const char* base, const char* separator, const char* relative)
{
    Path result(base);
    // The separator is a single character without a terminator, so it is appended by count.
    if (separator != nullptr)
        result.append(1, separator);
    result.append(relative);
    return result;
}

} // namespace

bool isPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

char findPathSeparator(const char* path)
{
    for (; path != nullptr && *path != 0; ++path)
        if (isPathSeparator(*path))
            return *path;
    return 0;
}

Path getFilename(const char* path)
{
    const char* name = path;
    for (const char* c = path; c != nullptr && *c != 0; ++c)
        if (isPathSeparator(*c))
            name = c + 1;
    // A path ending in a separator gives an empty name.
    return Path(name == nullptr ? "" : name);
}

Path removeFilename(const char* path)
{
    int32_t length = path == nullptr ? 0 : qx_strlen(path);
    if (length == 0) {
        QX_REPORT("qx::removeFilename", "FALSE", "Wrong arguments");
        return Path();
    }
    // A separator at position 0 is the root's and is not looked at.
    int32_t i = length - 1;
    while (i > 0 && !isPathSeparator(path[i]))
        --i;
    if (i == 0)
        return Path();
    const char* name = path + i + 1;
    // Neither "." nor an empty last part names anything, so "a/b/." and "a/b/" are both handled as
    // "a/b" and give "a".
    if (std::strcmp(name, ".") == 0 || i == length - 1)
        return removeFilename(prefix(path, i).getStr());
    // "a/b/c/.." stands for "a/b", whose folder is "a": one call drops "c", the next drops "b".
    if (std::strcmp(name, "..") == 0)
        return removeFilename(removeFilename(prefix(path, i).getStr()).getStr());
    return prefix(path, i);
}

Path combinePath(const char* base, const char* relative)
{
    base = base == nullptr ? "" : base;
    relative = relative == nullptr ? "" : relative;
    if (*base == 0)
        return Path(relative);
    if (*relative == 0)
        return Path(base);
    if (relative[0] == '.' && isPathSeparator(relative[1]))
        return combinePath(base, relative + 2);
    // A base used up by climbing is empty on the next round, which returns the rest of relative:
    // "a" with "../b" gives "b".
    if (relative[0] == '.' && relative[1] == '.' && isPathSeparator(relative[2]))
        return combinePath(removeFilename(base).getStr(), relative + 3);
    // Base is not empty here, so the index is valid.
    bool baseEnds = isPathSeparator(base[std::strlen(base) - 1]);
    bool relativeStarts = isPathSeparator(relative[0]);
    if (baseEnds && relativeStarts)
        return joined(base, nullptr, relative + 1);
    if (baseEnds || relativeStarts)
        return joined(base, nullptr, relative);
    // Follows the style already in use: "a" and "b/c" give "a/b/c", while "a" and "b" give "a\b".
    char separator = findPathSeparator(base);
    separator = separator != 0 ? separator : findPathSeparator(relative);
    separator = separator != 0 ? separator : '\\';
    return joined(base, &separator, relative);
}

} // namespace qx
