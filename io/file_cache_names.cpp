/*
 * Decides from a file's name alone whether the file cache may take it and whether it counts as
 * media. Both answers rest on the lower-cased extension, looked up in fixed lists; for
 * cacheability, a name that mentions a profile folder is refused before its extension is looked
 * at.
 */
#include "io/internal/file_cache_names.h"

#include <algorithm>
#include <array>

#include "io/name.h"

namespace xIo::xFileCache {

// Product configuration: the edition tags.
const char* const editions[2] = {"gold", "demo"};

namespace {

// Entries must be in lower case: Holds compares them exactly with an extension that is already
// lowered.
const std::array<const char*, 6> definitionExtensions = {".mdl", ".inc", ".def", ".set", ".mover", ".material"};
const std::array<const char*, 2> mediaExtensions = {".anm", ".wav"};
const std::array<const char*, 2> profileFolders = {"profile", "varnholt"};

// ASCII letters lower-cased, whatever the locale.
string Lower(const string& text)
{
    string lower = text;
    NormalizeName(&lower);
    return lower;
}

template <size_t n>
bool Holds(const std::array<const char*, n>& list, const string& text)
{
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return text == item; });
}

string Extension(const string& name)
{
    return Lower(GetItem(name, eItemExtension));
}

// The forms are sought anywhere in the name, not as whole path parts: "data/Profiles.set" contains
// "profile" once lowered, so it is refused.
bool InProfileFolder(const string& name)
{
    const string lower = Lower(name);
    for (const char* folder : profileFolders) {
        strings forms = {folder};
        for (const char* edition : editions)
            forms.push_back(string(folder) + "-" + edition);
        for (const string& form : forms)
            if (lower.find(form) != string::npos)
                return true;
    }
    return false;
}

}  // namespace

bool IsMedia(const string& name)
{
    return Holds(mediaExtensions, Extension(name));
}

bool IsCacheable(const string& name)
{
    if (InProfileFolder(name))
        return false;
    const string extension = Extension(name);
    return Holds(definitionExtensions, extension) || Holds(mediaExtensions, extension);
}

}  // namespace xIo::xFileCache
