// Resolving resource names, and each thread's current path.
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/thread_storage.h"
#include "io/folders.h"
#include "io/repository.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "repository";
constexpr xDebug::eWhere kOutsideResources{kFile, 443};
constexpr xDebug::eWhere kWrongSyntax{kFile, 431};

}  // namespace

namespace xIo::xRepository {
namespace {

// A thread's stack of current paths; the bottom entry is the empty path.
struct ePaths {
    std::vector<eName<eResourceNameTag>> stack{1};
};

ePaths& Paths()
{
    static eThreadStorage<ePaths> paths;
    return *paths.Get();
}

[[noreturn]] void OutsideResources(const eName<eResourceNameTag>& name)
{
    xDebug::Error(kOutsideResources, format("%1%: Attempting to reach path outside resources") % name);
}

// The roots a "../" step cannot climb above: the repository's root, a disk
// path's root, or no path at all.
bool IsRoot(const string& base)
{
    return base.empty() || base == "/" || base == "//";
}

}  // namespace

eName<eResourceNameTag> Name(const eName<eResourceNameTag>& name)
{
    const string& text = name;
    if (!text.empty() && text[0] == '/') {
        if (ClimbsAboveRoot(text))
            OutsideResources(name);
        return name;
    }
    if (!text.empty() && text[0] == '@') {
        if (text.size() < 2 || text[1] != '/')
            xDebug::Error(kWrongSyntax, format("%1%: Wrong resource name syntax") % name);
        if (ClimbsAboveRoot(text))
            OutsideResources(name);
        return eName<eResourceNameTag>("//" + ProfilePath() + text.substr(2));
    }
    string base = CurrentPath();
    size_t start = 0;
    while (text.compare(start, 3, "../") == 0) {
        start += 3;
        if (IsRoot(base))
            OutsideResources(name);
        if (base.back() == '/')
            base.pop_back();
        base = GetItem(base, eItemFolder);
    }
    string resolved = base + text.substr(start);
    if (ClimbsAboveRoot(resolved))
        OutsideResources(name);
    return eName<eResourceNameTag>(resolved);
}

void PushPath(const eName<eResourceNameTag>& name)
{
    eName<eResourceNameTag> resolved = Name(name);
    Paths().stack.push_back(std::move(resolved));
}

void PopPath()
{
    auto& stack = Paths().stack;
    if (stack.size() > 1)
        stack.pop_back();
}

const eName<eResourceNameTag>& CurrentPath()
{
    return Paths().stack.back();
}

}  // namespace xIo::xRepository
