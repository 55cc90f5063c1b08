#include "script/source_files.h"

#include <limits>
#include <vector>


namespace xScript {

namespace {

std::vector<string>& Files()
{
    static std::vector<string> files;
    return files;
}

string Normalised(const string& name)
{
    string result = name;
    for (char& c : result)
        c = c == '\\' ? '/' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return result;
}

}  // namespace

int16_t SourceFileIndex(const string& name)
{
    const string key = Normalised(name);
    std::vector<string>& files = Files();
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i] == key)
            return int16_t(i);
    if (files.size() > size_t(std::numeric_limits<int16_t>::max()))
        return -1;
    files.push_back(key);
    return int16_t(files.size() - 1);
}

const string* SourceFileName(int16_t index)
{
    const std::vector<string>& files = Files();
    if (index < 0 || size_t(index) >= files.size())
        return nullptr;
    return &files[size_t(index)];
}

}  // namespace xScript
