#include "platform/instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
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
    // A file with a second name is someone else's file too: it is never
    // written, as a safe save never writes through a hard link.
    struct stat st;
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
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
    // The block is read and written through the descriptor, never mapped:
    // anyone may shorten the file at any time, and a mapping past its end
    // would fault. The first instance writes the zeroed block, which also
    // gives the file its size.
    if (!exists_) {
        const char zeros[blockSize] = {};
        if (pwrite(fd_, zeros, blockSize, 0) != blockSize)
            return;
    }
    block_ = true;
}

eInstanceLock::~eInstanceLock()
{
    if (fd_ >= 0)
        close(fd_);
}

eWindowId eInstanceLock::Window() const
{
    // A file cut short holds no window.
    unsigned char bytes[sizeof(eWindowId)];
    if (!block_ || pread(fd_, bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
        return 0;
    eWindowId window;
    std::memcpy(&window, bytes, sizeof window);
    return window;
}

void eInstanceLock::SetWindow(eWindowId window)
{
    if (!block_)
        return;
    const ssize_t written = pwrite(fd_, &window, sizeof window, 0);
    (void)written;  // a record that cannot be written leaves none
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
