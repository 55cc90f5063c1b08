#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace xPlatform {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string Lowered(std::string text)
{
    for (char& c : text)
        c = Lower(c);
    return text;
}

bool SameIgnoringCase(const char* a, const std::string& b)
{
    size_t i = 0;
    for (; a[i] && i < b.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return a[i] == 0 && i == b.size();
}

// '*' matches any run of characters, '?' any one; letters match either case.
bool MatchMask(const char* name, const char* mask)
{
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*mask == '*') {
            starMask = ++mask;
            starName = name;
        } else if (*mask == '?' || (*mask && Lower(*mask) == Lower(*name))) {
            ++mask;
            ++name;
        } else if (starMask) {
            mask = starMask;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*mask == '*')
        ++mask;
    return *mask == 0;
}

bool HasWildcard(const std::string& mask)
{
    return mask.find_first_of("*?") != std::string::npos;
}

FILETIME ToFileTime(const struct timespec& t)
{
    // Seconds from 1601-01-01 to 1970-01-01.
    constexpr int64_t epochDelta = 11644473600LL;
    uint64_t ticks = uint64_t(int64_t(t.tv_sec) + epochDelta) * 10000000ULL + uint64_t(t.tv_nsec / 100);
    FILETIME ft;
    ft.dwLowDateTime = uint32_t(ticks);
    ft.dwHighDateTime = uint32_t(ticks >> 32);
    return ft;
}

// The on-disk names found for lower-cased names, keyed by the on-disk folder
// followed by the lower-cased name.
class eCaseCache {
public:
    bool Find(const std::string& key, std::string* name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = names_.find(key);
        if (it == names_.end())
            return false;
        *name = it->second;
        return true;
    }
    void Store(const std::string& key, const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        names_[key] = name;
    }
    void Forget(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        names_.erase(key);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> names_;
};

eCaseCache cache;

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The on-disk spelling of one component in folder (the on-disk spelling of
// the folder, ending with '/' or empty), or false when there is none.
bool FindComponent(const std::string& folder, const std::string& component, std::string* found)
{
    std::string key = folder + Lowered(component);
    if (cache.Find(key, found)) {
        if (Exists(folder + *found))
            return true;
        cache.Forget(key);
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    bool ok = false;
    while (dirent* e = readdir(dir)) {
        if (SameIgnoringCase(e->d_name, component)) {
            *found = e->d_name;
            ok = true;
            break;
        }
    }
    closedir(dir);
    if (ok)
        cache.Store(key, *found);
    return ok;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::string ResolvePath(const std::string& path)
{
    if (path.empty() || Exists(path))
        return path;
    std::string out;
    size_t i = 0;
    if (path[0] == '/') {
        out = "/";
        i = 1;
    }
    bool missing = false;
    while (i < path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos)
            j = path.size();
        std::string component = path.substr(i, j - i);
        std::string found;
        if (missing || component.empty() || component == "." || component == "..") {
            out += component;
        } else if (Exists(out + component)) {
            out += component;
        } else if (FindComponent(out, component, &found)) {
            out += found;
        } else {
            missing = true;
            out += component;
        }
        if (j < path.size())
            out += '/';
        i = j + 1;
    }
    return out;
}

bool PathExists(const std::string& path)
{
    return Exists(ResolvePath(path));
}

bool IsFolder(const std::string& path)
{
    struct stat st;
    return lstat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsLink(const std::string& path)
{
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st;
    return lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Access(const std::string& path, int mode)
{
    int how = F_OK;
    if (mode & 2)
        how |= W_OK;
    if (mode & 4)
        how |= R_OK;
    return access(ResolvePath(path).c_str(), how) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool followLinks)
{
    std::string source = ResolvePath(from);
    std::string target = ResolvePath(to);
    struct stat st;
    if (lstat(source.c_str(), &st) != 0)
        return false;
    std::string temp = target + ".XXXXXX";
    if (S_ISLNK(st.st_mode) && !followLinks) {
        std::string link(size_t(st.st_size) + 1, '\0');
        ssize_t n = readlink(source.c_str(), link.data(), link.size());
        if (n < 0 || size_t(n) >= link.size())
            return false;
        link.resize(size_t(n));
        int fd = mkstemp(temp.data());
        if (fd < 0)
            return false;
        close(fd);
        unlink(temp.c_str());
        if (symlink(link.c_str(), temp.c_str()) != 0)
            return false;
        if (rename(temp.c_str(), target.c_str()) != 0) {
            unlink(temp.c_str());
            return false;
        }
        return true;
    }
    int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return false;
    }
    int out = mkstemp(temp.data());
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buffer[0x10000];
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            ssize_t w = write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        if (!ok)
            break;
    }
    close(in);
    ok = ok && fchmod(out, st.st_mode & 07777) == 0;
    ok = ok && fsync(out) == 0;
    ok = close(out) == 0 && ok;
    ok = ok && rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    return true;
}

bool MoveFile(const std::string& from, const std::string& to)
{
    std::string source = ResolvePath(from);
    std::string target = ResolvePath(to);
    struct stat st;
    if (lstat(source.c_str(), &st) != 0)
        return false;
    if (S_ISREG(st.st_mode)) {
        int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            fsync(fd);
            close(fd);
        }
    }
    if (rename(source.c_str(), target.c_str()) != 0) {
        if (errno != EXDEV || !S_ISREG(st.st_mode) || !CopyFile(source, target, false))
            return false;
        unlink(source.c_str());
    }
    SyncFolder(FolderOf(target));
    if (FolderOf(target) != FolderOf(source))
        SyncFolder(FolderOf(source));
    return true;
}

bool RemoveFile(const std::string& path)
{
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st;
    if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return unlink(p.c_str()) == 0;
}

bool RemoveFolder(const std::string& path)
{
    return rmdir(ResolvePath(path).c_str()) == 0;
}

eMakeFolder MakeFolder(const std::string& path)
{
    std::string p = ResolvePath(path);
    if (mkdir(p.c_str(), 0777) == 0)
        return eMakeFolder::created;
    return errno == EEXIST ? eMakeFolder::exists : eMakeFolder::failed;
}

eDirSearch::~eDirSearch()
{
    End();
}

void eDirSearch::End()
{
    if (dir_)
        closedir(static_cast<DIR*>(dir_));
    dir_ = nullptr;
    valid_ = false;
    entry_ = eDirEntry();
}

bool eDirSearch::Fill(const char* name)
{
    struct stat st;
    if (lstat((folder_ + name).c_str(), &st) != 0)
        return false;
    entry_.name = name;
    entry_.folder = S_ISDIR(st.st_mode);
    entry_.link = S_ISLNK(st.st_mode);
    entry_.size = uint64_t(st.st_size);
    entry_.modified = ToFileTime(st.st_mtim);
    return true;
}

bool eDirSearch::Begin(const std::string& folderAndMask)
{
    End();
    size_t slash = folderAndMask.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : folderAndMask.substr(0, slash + 1);
    mask_ = folderAndMask.substr(folder.size());
    if (mask_.empty())
        return false;
    folder_ = ResolvePath(folder);
    if (!HasWildcard(mask_)) {
        std::string name;
        if (Exists(folder_ + mask_))
            name = mask_;
        else if (!FindComponent(folder_, mask_, &name))
            return false;
        valid_ = Fill(name.c_str());
        return valid_;
    }
    if (mask_ == "*.*")
        mask_ = "*";
    dir_ = opendir(folder_.empty() ? "." : folder_.c_str());
    if (!dir_)
        return false;
    valid_ = true;
    return Next();
}

bool eDirSearch::Next()
{
    if (!dir_) {
        End();
        return false;
    }
    while (dirent* e = readdir(static_cast<DIR*>(dir_))) {
        if (MatchMask(e->d_name, mask_.c_str()) && Fill(e->d_name))
            return true;
    }
    End();
    return false;
}

}  // namespace xPlatform
