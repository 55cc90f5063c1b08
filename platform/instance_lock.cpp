#include "platform/instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace xPlatform {
namespace {

std::atomic<eWindowActivator> activator{nullptr};

// A folder that is this user's alone: a real folder (not a link), owned by
// the user, closed to group and others.
bool PrivateFolder(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 077) == 0;
}

bool Absolute(const char* path)
{
    return path && path[0] == '/';
}

std::string SafeName(const std::string& name)
{
    std::string safe = name.empty() ? std::string("_") : name;
    for (char& c : safe) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (!plain)
            c = '_';
    }
    // No hidden file, and never "." or "..".
    if (safe[0] == '.')
        safe[0] = '_';
    return safe;
}

uint32_t* WindowSlot(void* view)
{
    return static_cast<uint32_t*>(view);
}

}  // namespace

std::string eInstanceLock::RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (Absolute(runtime) && PrivateFolder(runtime))
        return runtime;
    const char* temp = std::getenv("TMPDIR");
    std::string folder = Absolute(temp) ? std::string(temp) : std::string("/tmp");
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    folder += "/varn-" + std::to_string(getuid());
    // A folder someone else made in its place is refused by the check.
    mkdir(folder.c_str(), 0700);
    return PrivateFolder(folder) ? folder : std::string();
}

std::string eInstanceLock::FileName(const std::string& name)
{
    return SafeName(name) + ".lock";
}

eInstanceLock::eInstanceLock(const std::string& name)
{
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return;
    const std::string path = folder + "/" + FileName(name);
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    struct stat st;
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd_);
        fd_ = -1;
        return;
    }
    int locked;
    do
        locked = flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    exists_ = locked != 0 && errno == EWOULDBLOCK;
    if (locked != 0 && !exists_) {
        close(fd_);
        fd_ = -1;
        return;
    }
    // Growing the file adds zeros only, so a second instance may do it too
    // while the first one has not yet.
    if (st.st_size < blockSize && ftruncate(fd_, blockSize) != 0)
        return;
    void* view = mmap(nullptr, blockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (view == MAP_FAILED)
        return;
    view_ = view;
    if (!exists_)
        std::memset(view_, 0, blockSize);
}

eInstanceLock::~eInstanceLock()
{
    if (view_)
        munmap(view_, blockSize);
    if (fd_ >= 0)
        close(fd_);
}

eWindowId eInstanceLock::Window() const
{
    return view_ ? __atomic_load_n(WindowSlot(view_), __ATOMIC_ACQUIRE) : 0;
}

void eInstanceLock::SetWindow(eWindowId window)
{
    if (view_)
        __atomic_store_n(WindowSlot(view_), window, __ATOMIC_RELEASE);
}

void SetWindowActivator(eWindowActivator installed)
{
    activator.store(installed);
}

bool ActivateWindow(eWindowId window)
{
    const eWindowActivator current = activator.load();
    if (window == 0 || !current)
        return false;
    current(window);
    return true;
}

}  // namespace xPlatform
