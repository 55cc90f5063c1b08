// Item names that become file names stay inside their folder.
#include "rix/internal/item_name.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"

namespace xRix::xInternal {

bool IsFolderItemName(const string& name)
{
    string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    size_t start = !path.empty() && path.front() == '/' ? 1 : 0;
    if (start == path.size())
        return false;
    for (;;) {
        const size_t end = std::min(path.find('/', start), path.size());
        const string piece = path.substr(start, end - start);
        if (piece.empty() || piece == ".." || !IsValidForFileName(piece.c_str()))
            return false;
        if (end == path.size())
            return true;
        start = end + 1;
    }
}

void CheckFolderItemName(const char* source, int line, const string& name)
{
    if (!IsFolderItemName(name))
        xDebug::Error(source, line, format("Item name \"%1%\" is no file name inside the folder") % name);
}

}  // namespace xRix::xInternal
