#pragma once
// Names of resources and of disk files, kept in one normal form (lower case,
// forward slashes) so that they compare and sort byte by byte.
#include "base/string.h"
#include "io/io_api.h"

namespace xIo {

struct eResourceNameTag {};
struct eFileNameTag {};

// Lower-cases the ASCII letters and turns backslashes into slashes.
IO_API void NormalizeName(string* text);

template <class Tag>
class eName : public string {
public:
    eName() = default;
    eName(const char* text) : string(text) { Normalize(); }
    eName(const string& text) : string(text) { Normalize(); }
    // Names of the other kind do not convert implicitly.
    template <class Other>
    eName(const eName<Other>&) = delete;

    eName& operator=(const char* text)
    {
        string::operator=(text);
        Normalize();
        return *this;
    }

    void Normalize() { NormalizeName(this); }

    // Joins two names with one slash between them.
    eName operator/(const eName& right) const
    {
        eName result(*this);
        if (!right.empty() && right.front() == '/') {
            if (!result.empty() && result.back() == '/')
                result.pop_back();
        } else if (result.empty() || result.back() != '/') {
            result.push_back('/');
        }
        result.append(right);
        return result;
    }
};

using eResourceName = eName<eResourceNameTag>;
using eFileName = eName<eFileNameTag>;

// The parts of a name, for GetItem.
enum eIoNameItem : int {
    eItemFolder = 0,         // up to and including the last '/'
    eItemTitle = 1,          // the file name without its extension
    eItemExtension = 2,      // from the last '.' of the file name, the '.' included
    eItemNoExtension = 3,    // the whole name without its extension
    eItemFileName = 4,       // after the last '/'
};

IO_API void GetItem(string* result, const string& name, eIoNameItem part);
inline string GetItem(const string& name, eIoNameItem part)
{
    string result;
    GetItem(&result, name, part);
    return result;
}

// Removes root from the front of path; warns and leaves path as it is when
// path does not begin with root.
IO_API bool Trim(string* path, const string& root);

// Whether a ".." step of the name climbs above its root: the repository's
// root for "/..." names, the profile folder for "@/..." names, the start of a
// relative name. Disk paths ("//...") may go anywhere and never climb.
IO_API bool ClimbsAboveRoot(const string& name);

}  // namespace xIo
