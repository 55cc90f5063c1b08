// The nodes of the registry tree.
#include <algorithm>

#include "base/debug.h"
#include "base/registry.h"
#include "base/text.h"

namespace {

constexpr char kFile[] = "registry_node";
constexpr xDebug::eWhere kFindEmptyInPath{kFile, 40};
constexpr xDebug::eWhere kFindEmptyChild{kFile, 55};
constexpr xDebug::eWhere kCreateEmptyInPath{kFile, 85};
constexpr xDebug::eWhere kCreateEmptyChild{kFile, 70};


// Splits off the first component of a path; rest is what follows the first
// '/', or empty with more false when there is none.
std::string_view First(std::string_view path, std::string_view& rest, bool& more)
{
    const size_t slash = path.find('/');
    more = slash != std::string_view::npos;
    rest = more ? path.substr(slash + 1) : std::string_view();
    return path.substr(0, slash);
}

}  // namespace

eRegistry::eNode* eRegistry::eNode::Child(std::string_view name) const
{
    for (const auto& child : children)
        if (EqualNoCase(child->name, name))
            return child.get();
    return nullptr;
}

eRegistry::eNode* eRegistry::eNode::Find(std::string_view path)
{
    eNode* node = this;
    for (bool more = true; more;) {
        const std::string_view name = First(path, path, more);
        if (name.empty()) {
            xDebug::Error(kFindEmptyInPath, "looking for registry node with empty name");
            return nullptr;
        }
        node = node->Child(name);
        if (!node)
            return nullptr;
    }
    return node;
}

eRegistry::eNode* eRegistry::eNode::GetChild(std::string_view name)
{
    if (name.empty()) {
        xDebug::Error(kFindEmptyChild, "looking for registry node with empty name");
        return nullptr;
    }
    return Child(name);
}

eRegistry::eNode* eRegistry::eNode::Create(std::string_view path, bool reuse)
{
    eNode* node = this;
    for (bool more = true; more && node;) {
        const std::string_view name = First(path, path, more);
        if (name.empty()) {
            xDebug::Error(kCreateEmptyInPath, "creating registry node with empty name");
            return nullptr;
        }
        node = node->CreateChild(name, reuse);
    }
    return node;
}

eRegistry::eNode* eRegistry::eNode::CreateChild(std::string_view name, bool reuse)
{
    if (name.empty()) {
        xDebug::Error(kCreateEmptyChild, "creating registry node with empty name");
        return nullptr;
    }
    if (reuse)
        if (eNode* child = Child(name))
            return child;
    children.push_back(std::make_unique<eNode>(string(name)));
    return children.back().get();
}

void eRegistry::eNode::CopyTo(eNode* target, bool clear) const
{
    // The target may lie inside this subtree (the copy would feed itself) or
    // hold it (clearing would destroy the source): copying from a snapshot
    // keeps both safe.
    const std::unique_ptr<eNode> snapshot = Clone();
    snapshot->Merge(target, clear);
}

std::unique_ptr<eRegistry::eNode> eRegistry::eNode::Clone() const
{
    auto copy = std::make_unique<eNode>(name);
    copy->value = value;
    copy->children.reserve(children.size());
    for (const auto& child : children)
        copy->children.push_back(child->Clone());
    return copy;
}

void eRegistry::eNode::Merge(eNode* target, bool clear) const
{
    if (clear)
        target->Clear();
    for (const auto& child : children) {
        eNode* copy = child->name.empty() ? nullptr : target->Child(child->name);
        if (!copy)
            copy = target->CreateChild(child->name, false);
        if (!copy)
            return;
        copy->name = child->name;
        child->Merge(copy, clear);
    }
    target->value = value;
}

void eRegistry::eNode::RemoveChild(std::string_view name)
{
    std::erase_if(children, [name](const auto& child) { return EqualNoCase(child->name, name); });
}

void eRegistry::eNode::Clear()
{
    children.clear();
    value.clear();
}
