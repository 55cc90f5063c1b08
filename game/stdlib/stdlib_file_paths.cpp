// The text operations on paths, one template for narrow and wide text.
#include <string>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_file_utils.h"

namespace FileUtils {
namespace {

template <class C>
bool IsSeparator(C c)
{
    return c == C('\\') || c == C('/');
}

// Folds only a to z, whatever the locale; other letters must match exactly, so two that differ
// only in case count as different.
template <class C>
C Upper(C c)
{
    return c >= C('a') && c <= C('z') ? C(c - C('a') + C('A')) : c;
}

template <class S>
size_t LastSeparator(const S& path)
{
    // The test runs before the decrement, so the unsigned index stops at 0 and an empty path goes
    // straight to npos.
    for (size_t i = path.size(); i-- > 0;)
        if (IsSeparator(path[i]))
            return i;
    return S::npos;
}

template <class S>
S FilePath(const S& path)
{
    const size_t separator = LastSeparator(path);
    // The separator itself is dropped: "a\b\c.txt" gives "a\b", and "\c.txt" gives an empty text,
    // just as a path without a separator does.
    return separator == S::npos ? S() : S(path.substr(0, separator));
}

template <class S>
S FileName(const S& path, bool withPath, bool withExt)
{
    using C = typename S::value_type;
    if (path.empty())
        return S();
    if (withPath && withExt)
        return path;
    if (withPath) {
        const size_t dot = path.rfind(C('.'));
        return dot == S::npos ? path : S(path.substr(0, dot));
    }
    const size_t separator = LastSeparator(path);
    const size_t start = separator == S::npos ? 0 : separator + 1;
    if (withExt)
        return S(path.substr(start));
    // The first '.' from the end before any separator marks the extension;
    // one at the very start leaves nothing.
    size_t end = path.size();
    // Stopping at start keeps a folder's dot out of the search: in "dir.old\file" start is 8, no
    // dot is found from there on, and "file" stays whole.
    for (size_t i = path.size(); i-- > start;)
        if (path[i] == C('.')) {
            end = i;
            break;
        }
    return end <= start ? S() : S(path.substr(start, end - start));
}

template <class S>
S FileExt(const S& path)
{
    using C = typename S::value_type;
    const size_t dot = path.rfind(C('.'));
    return dot == S::npos || dot + 1 == path.size() ? S() : S(path.substr(dot + 1));
}

template <class S>
S NormalPath(const typename S::value_type* path, size_t length, bool addTrailingSeparator)
{
    using C = typename S::value_type;
    S out;
    // The extra character is for the trailing separator.
    out.reserve(length + 1);
    for (size_t i = 0; i < length; ++i) {
        // Only the first separator of a run is written, so "a//b\/c" becomes "a\b\c". path[i - 1]
        // is read only once out holds something, which means i is at least 1.
        if (!IsSeparator(path[i]))
            out += path[i];
        else if (out.empty() || !IsSeparator(path[i - 1]))
            out += C('\\');
    }
    // An empty path with the flag set gives "\" alone.
    if (addTrailingSeparator && (out.empty() || !IsSeparator(out.back())))
        out += C('\\');
    return out;
}

template <class S>
S RelativePath(const S& path, const S& base)
{
    if (path.empty())
        return S();
    size_t i = 0, j = 0;
    while (j < base.size()) {
        // The path ended before base did, as "data" does against "data\".
        if (i >= path.size())
            return path;
        if (IsSeparator(base[j])) {
            if (!IsSeparator(path[i]))
                return path;
            while (j < base.size() && IsSeparator(base[j]))
                ++j;
            while (i < path.size() && IsSeparator(path[i]))
                ++i;
            continue;
        }
        if (Upper(path[i]) != Upper(base[j]))
            return path;
        ++i;
        ++j;
    }
    // A base without a trailing separator leaves the path's own in the result: "a\b" after "a"
    // gives "\b".
    return S(path.substr(i));
}

// Null counts as length 0, so callers test for null and empty in one go.
template <class C>
size_t Length(const C* text)
{
    return text ? std::char_traits<C>::length(text) : 0;
}

template <class C>
bool SameExt(const C* name, const C* ext)
{
    // An empty name fails against every ext, the empty one included.
    if (Length(name) == 0)
        return false;
    const C empty[1] = {C(0)};
    const C* wanted = ext ? ext : empty;
    // "xml", ".xml" and "..xml" all ask for the same extension, and "." asks for the empty one.
    while (*wanted == C('.'))
        ++wanted;
    const size_t length = Length(name);
    const C* dot = nullptr;
    for (const C* p = name + length; p-- > name;)
        if (*p == C('.')) {
            dot = p;
            break;
        }
    // Without a dot, or with the last dot ending the name, the extension is empty and matches only
    // an empty request.
    if (!dot || dot + 1 == name + length)
        return *wanted == C(0);
    if (*wanted == C(0))
        return false;
    const C* have = dot + 1;
    for (; *have && *wanted; ++have, ++wanted)
        if (Upper(*have) != Upper(*wanted))
            return false;
    // The loop ends with the shorter text, so both must be used up: "htm" does not match "html".
    return *have == C(0) && *wanted == C(0);
}

} // namespace

string ExtractFilePath(const string& path) { return FilePath(path); }
WideString ExtractFilePath(const WideString& path) { return FilePath(path); }

string ExtractFileName(const char* path, bool withPath, bool withExt)
{
    return FileName(string(path), withPath, withExt);
}
string ExtractFileName(const string& path, bool withPath, bool withExt) { return FileName(path, withPath, withExt); }
string ExtractFileName(const string& path, bool withExt) { return FileName(path, false, withExt); }
WideString ExtractFileName(const wchar_t* path, bool withPath, bool withExt)
{
    return FileName(WideString(path ? path : L""), withPath, withExt);
}
WideString ExtractFileName(const WideString& path, bool withPath, bool withExt)
{
    return FileName(path, withPath, withExt);
}
WideString ExtractFileName(const WideString& path, bool withExt) { return FileName(path, false, withExt); }

string ExtractFileExt(const string& filename)
{
    Assert((int)filename.length() < 1024);
    return FileExt(filename);
}

WideString ExtractFileExt(const WideString& filename)
{
    Assert((int)filename.length() < 1024);
    return FileExt(filename);
}

string ChangeFileExt(const char* path, const char* ext)
{
    // An empty ext leaves the path as it is, so this call cannot be used to strip an extension.
    if (Length(ext) == 0)
        return string(path);
    // Must come before the dots are skipped, since ext is returned here with its dots.
    if (Length(path) == 0)
        return string(ext);
    while (*ext == '.')
        ++ext;
    const string whole(path);
    const size_t dot = whole.rfind('.');
    if (dot == string::npos)
        return whole + "." + ext;
    // The cut keeps the path's own dot, so ext follows without one. An ext of dots alone leaves
    // just that dot: "map.xml" with "." gives "map.".
    return string(whole.substr(0, dot + 1)) + ext;
}

string ChangeFileExt(const string& path, const string& ext) { return ChangeFileExt(path.c_str(), ext.c_str()); }

WideString ChangeFileExt(const wchar_t* path, const wchar_t* ext)
{
    if (Length(ext) == 0)
        return WideString(path ? path : L"");
    // Leading dots are kept here: "map.xml" with "..bin" gives "map..bin", where the narrow form
    // gives "map.bin".
    const WideString dotted = ext[0] == L'.' ? WideString(ext) : L"." + WideString(ext);
    const WideString whole(path ? path : L"");
    const size_t dot = whole.rfind(L'.');
    return (dot == WideString::npos ? whole : whole.substr(0, dot)) + dotted;
}

WideString ChangeFileExt(const WideString& path, const WideString& ext)
{
    return ChangeFileExt(path.c_str(), ext.c_str());
}

bool CheckFileExt(const char* name, const char* ext) { return SameExt(name, ext); }
bool CheckFileExt(const string& name, const string& ext) { return SameExt(name.c_str(), ext.c_str()); }
bool CheckFileExt(const wchar_t* name, const wchar_t* ext) { return SameExt(name, ext); }

string NormalizePath(const char* path, int length, bool addTrailingSeparator)
{
    // A null path, or a length of 0 or less, is taken as empty and the pointer is never read; a
    // negative length does not mean reading up to the zero.
    return NormalPath<string>(path, path && length > 0 ? size_t(length) : 0, addTrailingSeparator);
}

string NormalizePath(const string& path, bool addTrailingSeparator)
{
    return NormalPath<string>(path.data(), path.size(), addTrailingSeparator);
}

WideString NormalizePath(const WideString& path, bool addTrailingSeparator)
{
    return NormalPath<WideString>(path.data(), path.size(), addTrailingSeparator);
}

string ExtractRelativePath(const string& path, const string& base) { return RelativePath(path, base); }
WideString ExtractRelativePath(const WideString& path, const WideString& base) { return RelativePath(path, base); }

} // namespace FileUtils
