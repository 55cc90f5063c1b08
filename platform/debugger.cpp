#include "platform/debugger.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace xPlatform {

// Reads "TracerPid:" from /proc/self/status with plain system calls, so that
// it also serves from a signal handler.
bool DebuggerPresent()
{
    int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    size_t size = 0;
    while (size < sizeof(buffer) - 1) {
        ssize_t got = ::read(fd, buffer + size, sizeof(buffer) - 1 - size);
        if (got <= 0)
            break;
        size += static_cast<size_t>(got);
    }
    ::close(fd);
    buffer[size] = '\0';

    const char* field = std::strstr(buffer, "TracerPid:");
    if (!field)
        return false;
    field += std::strlen("TracerPid:");
    while (*field == ' ' || *field == '\t')
        ++field;
    return *field >= '1' && *field <= '9';
}

void BreakIntoDebugger()
{
    if (DebuggerPresent())
        std::raise(SIGTRAP);
}

} // namespace xPlatform
