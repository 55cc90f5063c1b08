/*
 * Converts slash-separated keys to tree paths and back; the folder flag carries whether the key
 * was empty or ended in "/".
 */
#include "game/utility/utility_tree_path.h"

namespace Utility {

xUi::eTreePath SplitPath(const string& key)
{
    xUi::eTreePath path;
    path.folder = key.empty() || key.back() == '/';
    size_t at = 0;
    // A closing "/" adds no element, an inner double one does: "a/" gives {"a"}, "a//b" gives
    // {"a", "", "b"}.
    while (at < key.size()) {
        const size_t slash = key.find('/', at);
        if (slash == string::npos) {
            path.elements.push_back(key.substr(at));
            break;
        }
        path.elements.push_back(key.substr(at, slash - at));
        at = slash + 1;
    }
    return path;
}

string JoinPath(const xUi::eTreePath& path)
{
    string key;
    for (const string& element : path.elements) {
        key += element;
        if (element.empty() || element.back() != '/')
            key += '/';
    }
    if (!path.folder && !key.empty())
        key.pop_back();
    return key;
}

}  // namespace Utility
