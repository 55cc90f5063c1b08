// The program's own path and arguments, from the process's /proc entries.
#include "platform/process_info.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace xPlatform {

std::string ExecutablePath()
{
    // Grown until the link fits: a path is never cut.
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return std::string();
        if (static_cast<size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::string CommandLine()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The arguments are separated (and ended) by a zero byte each.
    while (!raw.empty() && raw.back() == '\0')
        raw.pop_back();
    size_t end = raw.find('\0');
    std::string program = raw.substr(0, end);
    // A program path with blanks is quoted, so that it stays one word.
    if (program.find(' ') != std::string::npos)
        program = '"' + program + '"';
    if (end == std::string::npos)
        return program;
    std::string rest = raw.substr(end);
    for (char& c : rest)
        if (c == '\0')
            c = ' ';
    return program + rest;
}

} // namespace xPlatform
