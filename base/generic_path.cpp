#include "base/generic_path.h"

strings PathComponents(const string& text)
{
    strings parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('/', start);
        if (end == string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
