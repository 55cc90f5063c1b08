#include "io/system.h"

#include <filesystem>
#include <system_error>

namespace xIo::xSystem {
namespace {

std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string WithoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool IsDots(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Walks take the names as the disk spells them, so that names that differ
// only in case are each reached.
bool DeleteTree(const std::string& folder, bool recursive)
{
    if (xPlatform::IsLink(folder))
        return xPlatform::RemoveFile(WithoutSlash(folder));
    std::string prefix = WithSlash(folder);
    if (recursive) {
        for (eSearch s(prefix, "*.*"); s.Valid(); s.Next()) {
            if (IsDots(s.Name()))
                continue;
            if (s.IsSubfolder())
                DeleteTree(prefix + s.Name(), true);
            else
                xPlatform::RemoveFile(prefix + s.Name());
        }
    }
    return xPlatform::RemoveFolder(WithoutSlash(folder));
}

void PurgeTree(const std::string& folder)
{
    std::string prefix = WithSlash(folder);
    for (eSearch s(prefix, "*.*"); s.Valid(); s.Next()) {
        if (!s.IsSubfolder())
            continue;
        std::string sub = prefix + s.Name();
        PurgeTree(sub);
        xPlatform::RemoveFolder(sub);
    }
}

bool CreateFolder(const std::string& path)
{
    if (xPlatform::IsFolder(path))
        return true;
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/' && path[i - 1] != '/' &&
            xPlatform::MakeFolder(path.substr(0, i)) == xPlatform::eMakeFolder::failed)
            return false;
    }
    return xPlatform::MakeFolder(path) != xPlatform::eMakeFolder::failed;
}

// The copy's names are the engine's own (normal form); the source's names
// are the disk's.
void CopyTree(const std::string& from, const string& to)
{
    std::string source = WithSlash(from);
    eName<eFileNameTag> target(WithSlash(to));
    CreateFolder(target);
    for (eSearch s(source, "*.*"); s.Valid(); s.Next()) {
        if (IsDots(s.Name()))
            continue;
        eName<eFileNameTag> item = target / eName<eFileNameTag>(s.Name());
        if (s.IsSubfolder())
            CopyTree(source + s.Name(), item);
        else
            xPlatform::CopyFile(source + s.Name(), item, false);
    }
}

std::filesystem::path Canonical(const std::string& path)
{
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(xPlatform::ResolvePath(WithoutSlash(path)), ec);
    return ec ? std::filesystem::path(path) : p;
}

// Whether one of the two folders lies inside the other (or they are one).
bool Overlap(const std::string& a, const std::string& b)
{
    std::string ca = WithSlash(Canonical(a).string());
    std::string cb = WithSlash(Canonical(b).string());
    return ca.compare(0, cb.size(), cb) == 0 || cb.compare(0, ca.size(), ca) == 0;
}

}  // namespace

eSearch::eSearch() : search_(std::make_unique<xPlatform::eDirSearch>()) {}

eSearch::eSearch(const string& folder, const string& mask) : eSearch()
{
    Begin(folder, mask);
}

eSearch::~eSearch() = default;

bool eSearch::Begin(const string& folder, const string& mask)
{
    return search_->Begin(folder + mask);
}

bool eSearch::Valid() const
{
    return search_->Valid();
}

bool eSearch::Next()
{
    return search_->Next();
}

void eSearch::End()
{
    search_->End();
}

const char* eSearch::Name() const
{
    return search_->Entry().name.c_str();
}

uint32_t eSearch::Size() const
{
    return uint32_t(search_->Entry().size);
}

FILETIME eSearch::ModifyTime() const
{
    return search_->Entry().modified;
}

bool eSearch::IsFile() const
{
    return Valid() && !search_->Entry().folder;
}

bool eSearch::IsSubfolder() const
{
    return Valid() && search_->Entry().folder && !IsDots(Name());
}

bool eSearch::IsLink() const
{
    return Valid() && search_->Entry().link;
}

bool Access(const eName<eFileNameTag>& name, eAccessMode mode)
{
    return xPlatform::Access(name, mode);
}

bool Move(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to)
{
    return xPlatform::MoveFile(from, to);
}

bool Delete(const eName<eFileNameTag>& name)
{
    std::string path = WithoutSlash(name);
    eFind found(path);
    if (!found.Valid() || IsDots(found.Name()))
        return false;
    if (found.IsSubfolder())
        return DeleteTree(path, true);
    return xPlatform::RemoveFile(path);
}

namespace xFile {

bool Delete(const eName<eFileNameTag>& name)
{
    return xPlatform::RemoveFile(name);
}

bool Copy(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to)
{
    return xPlatform::PathExists(from) && xPlatform::CopyFile(from, to, true);
}

}  // namespace xFile

namespace xPath {

bool Create(const eName<eFileNameTag>& path)
{
    return CreateFolder(path);
}

bool Delete(const eName<eFileNameTag>& path, bool recursive)
{
    return DeleteTree(path, recursive);
}

void PurgeEmpty(const eName<eFileNameTag>& path)
{
    PurgeTree(path);
}

void Copy(const eName<eFileNameTag>& from, const eName<eFileNameTag>& to)
{
    // Copying a tree into itself would never end, and clearing a target that
    // holds the source would destroy the source: both are refused.
    if (!xPlatform::IsFolder(from) || Overlap(from, to))
        return;
    DeleteTree(to, true);
    CopyTree(from, to);
}

}  // namespace xPath

}  // namespace xIo::xSystem
