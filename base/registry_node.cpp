// The nodes of the registry tree.
#include <memory>

#include "base/debug.h"
#include "base/registry.h"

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
    // For "a/b" the first component is "a", rest is "b" and more is true; for "a/" rest is empty
    // and more still true, so the caller meets an empty name next.
    const size_t slash = path.find('/');
    more = slash != std::string_view::npos;
    rest = more ? path.substr(slash + 1) : std::string_view();
    return path.substr(0, slash);
}

}  // namespace

eRegistry::eNode::eNode(const string& name) : name(name) {}
eRegistry::eNode::~eNode() = default;

eRegistry::eNode* eRegistry::eNode::Find(std::string_view path)
{
    eNode* node = this;
    // more starts true, so an empty path goes through the body once and is reported rather than
    // answered with this node.
    for (bool more = true; more;) {
        // path is both source and rest: First takes its source by value, so writing rest does not
        // disturb it.
        const std::string_view name = First(path, path, more);
        if (name.empty()) {
            xDebug::Error(kFindEmptyInPath, "looking for registry node with empty name");
            return nullptr;
        }
        // Goes down through the first child of that name and does not come back to try a second
        // one.
        node = node->children.Find(name);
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
    return children.Find(name);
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
        // Without reuse every component is made new, even one that exists. With "a//b", a is
        // already in the tree when the empty name is reported.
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
        if (eNode* child = children.Find(name))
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
    // Source children a=1 and a=2 both land on the target's first a, which ends as 2; with clear
    // the second also empties what the first brought.
    for (const auto& child : children) {
        eNode* copy = child->name.empty() ? nullptr : target->children.Find(child->name);
        if (!copy)
            copy = target->CreateChild(child->name, false);
        if (!copy)
            return;
        // The two names differ at most in case, which the index ignores, so its entry still holds.
        copy->name = child->name;
        child->Merge(copy, clear);
    }
    // An empty value is taken over too.
    target->value = value;
}

void eRegistry::eNode::RemoveChild(std::string_view name)
{
    children.Remove(name);
}

void eRegistry::eNode::Clear()
{
    // This node itself stays, so pointers to it hold; those to nodes below it do not.
    children.clear();
    value.clear();
}
