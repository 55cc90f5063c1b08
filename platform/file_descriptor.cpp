#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"

namespace xPlatform {

int OpenFile(const std::string& path, int flags)
{
    std::string resolved = ResolvePath(path);
    int how = O_RDONLY;
    if (flags & eFileReadWrite) {
        how = O_RDWR | O_CREAT;
        if (flags & eFileTruncate)
            how |= O_TRUNC;
        if (flags & eFileFresh) {
            // Exclusive creation fails rather than follow a link or open a
            // file that another process placed there after the removal.
            struct stat st;
            if (lstat(resolved.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && unlink(resolved.c_str()) != 0)
                return -1;
            how = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
        }
    }
    int fd = open(resolved.c_str(), how | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

bool CloseFile(int fd)
{
    return close(fd) == 0;
}

int64_t FileLength(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 ? int64_t(st.st_size) : -1;
}

bool SeekFile(int fd, int64_t position)
{
    return lseek(fd, off_t(position), SEEK_SET) == off_t(position);
}

namespace {

// Reads until count bytes are in or the file ends; call(out, wanted, done)
// is one system call for the bytes from done on.
template <class Read>
int64_t ReadAll(void* buffer, int64_t count, Read call)
{
    auto* out = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        ssize_t n = call(out + done, size_t(count - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

}  // namespace

int64_t ReadFile(int fd, void* buffer, int64_t count)
{
    return ReadAll(buffer, count, [fd](char* out, size_t wanted, int64_t) { return read(fd, out, wanted); });
}

int64_t ReadFileAt(int fd, void* buffer, int64_t count, int64_t position)
{
    return ReadAll(buffer, count, [fd, position](char* out, size_t wanted, int64_t done) {
        return pread(fd, out, wanted, off_t(position + done));
    });
}

bool WriteFile(int fd, const void* data, int64_t count)
{
    auto* in = static_cast<const char*>(data);
    int64_t done = 0;
    while (done < count) {
        ssize_t n = write(fd, in + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool TruncateFile(int fd, int64_t length)
{
    return ftruncate(fd, off_t(length)) == 0;
}

bool SyncFile(int fd)
{
    return fsync(fd) == 0;
}

}  // namespace xPlatform
