#include "game/stdlib/stdlib_file_utils.h"

#include <unistd.h>

#include <vector>

namespace FileUtils {

string ExtractFilePath(const string& path)
{
    const size_t separator = path.find_last_of("\\/");
    return separator == string::npos ? string() : string(path.substr(0, separator));
}

string GetExecutableFolder()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return string();
        if (static_cast<size_t>(length) < buffer.size())
            return ExtractFilePath(string(buffer.data(), static_cast<size_t>(length)));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace FileUtils
