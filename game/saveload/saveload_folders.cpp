// The save manager's folder names and their disk paths.
#include "game/saveload/internal/saveload_folders.h"

#include "base/text.h"
#include "io/folders.h"
#include "io/repository.h"
#include "platform/file_system.h"

namespace Game::SaveLoad::xInternal {

string PathName(const string& name)
{
    string text = name;
    for (char& c : text)
        c = c == '\\' ? '/' : AsciiLower(c);
    return text;
}

string Join(const string& left, const string& right)
{
    if (left.empty())
        return right;
    if (right.empty())
        return left;
    const bool leftSlash = left.back() == '/' || left.back() == '\\';
    const bool rightSlash = right.front() == '/' || right.front() == '\\';
    if (leftSlash && rightSlash)
        return left + right.substr(1);
    return leftSlash || rightSlash ? left + right : left + "/" + right;
}

// The profile folder as the disk spells it, found as every file of the
// profile space is found: the engine's lower-cased path matched without
// regard to case, so that a home spelt with capitals is the same folder.
string ProfileDisk() { return xPlatform::ResolvePath(string(xIo::ProfilePath())); }

string DiskPath(const string& resource)
{
    if (resource.compare(0, 2, "@/") == 0)
        return ProfileDisk() + PathName(resource.substr(2));
    return string(xIo::xRepository::File(xIo::eResourceName(resource)));
}

bool IsSaveFolderName(const string& name)
{
    if (name.size() < 5 || name.size() > 13 || PathName(name.substr(0, 4)) != "save")
        return false;
    for (size_t i = 4; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

bool LinkOnTheWay(const string& root, const string& path)
{
    string walked = root;
    while (!walked.empty() && walked.back() == '/')
        walked.pop_back();
    if (xPlatform::IsLink(xPlatform::ResolvePath(walked)))
        return true;
    if (path.compare(0, root.size(), root) != 0)
        return true;
    size_t at = root.size();
    while (at < path.size()) {
        size_t next = path.find('/', at + 1);
        if (next == string::npos)
            next = path.size();
        walked = path.substr(0, next);
        if (!walked.empty() && walked.back() == '/')
            walked.pop_back();
        if (!walked.empty() && xPlatform::IsLink(xPlatform::ResolvePath(walked)))
            return true;
        at = next;
    }
    return false;
}

}  // namespace Game::SaveLoad::xInternal
