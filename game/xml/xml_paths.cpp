/*
 * Splits a path into names and walks the document's tree along them, either only searching or
 * creating what is missing. The first name stands for the root, and both walks stop at the first
 * later name whose prefix is not that of a node, returning the node reached so far.
 */
#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace DXML {

const char* FindPathSeparator(const char* first, const char* end)
{
    for (; first != end; ++first)
        if (*first == '\\' || *first == '/')
            return first;
    return end;
}

void ParsePath(const char* path, std::vector<string>& out)
{
    out.clear();
    if (!path || !*path)
        return;
    const char* end = path + std::strlen(path);
    // "a/b/" gives a and b, since one separator at the end is allowed; "a//b" throws at offset 2
    // and "/a" at 0.
    for (const char* item = path;;) {
        const char* separator = FindPathSeparator(item, end);
        if (separator == end) {
            if (item != end)
                out.emplace_back(item, static_cast<size_t>(end - item));
            return;
        }
        if (separator == item)
            throw ESyntaxError(StrUtils::Format("While parsing path='%s' - empty node name at %d", path,
                                                static_cast<int>(item - path)));
        out.emplace_back(item, static_cast<size_t>(separator - item));
        item = separator + 1;
    }
}

Node* Document::FindNode(const char* path) const
{
    std::vector<string> items;
    ParsePath(path, items);
    return FindNode(items);
}

Node* Document::FindNode(const std::vector<string>& path) const
{
    if (path.empty() || !root_ || GetTypeFromPrefix(path[0]) != TYPE_NODE || path[0] != root_->GetName())
        return nullptr;
    Node* node = root_.get();
    // A path of two nodes and a value returns the second node, the one to ask for that value.
    for (size_t i = 1; i < path.size() && GetTypeFromPrefix(path[i]) == TYPE_NODE; ++i) {
        node = node->FindNode(path[i]);
        if (!node)
            return nullptr;
    }
    return node;
}

Node* Document::GetOrCreateNode(const char* path)
{
    std::vector<string> items;
    ParsePath(path, items);
    return GetOrCreateNode(items);
}

Node* Document::GetOrCreateNode(const std::vector<string>& path)
{
    if (path.empty() || GetTypeFromPrefix(path[0]) != TYPE_NODE)
        return nullptr;
    // A document has one root, so a path starting with another name yields null and changes
    // nothing.
    if (!root_)
        CreateRoot(path[0], true);
    else if (root_->GetName() != path[0])
        return nullptr;
    Node* node = root_.get();
    for (size_t i = 1; i < path.size() && GetTypeFromPrefix(path[i]) == TYPE_NODE; ++i)
        node = &node->GetOrAddNode(path[i]);
    return node;
}

} // namespace DXML
