// The nodes of the registry tree.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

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

// Below this many children a node is searched one child at a time.
constexpr size_t kIndexedChildren = 8;

// Eight bytes with their ASCII capitals lower-cased, all at once: a byte
// below 0x80 whose low seven bits lie in 'A'..'Z' gets 0x20 added.
uint64_t LowerWord(uint64_t word)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const uint64_t low7 = word & ~highs;
    const uint64_t fromA = low7 + ones * (0x80 - 'A');
    const uint64_t pastZ = low7 + ones * (0x80 - 'Z' - 1);
    const uint64_t capitals = fromA & ~pastZ & ~word & highs;
    return word | (capitals >> 2);
}

// Hash and equality of names without regard to ASCII case, so that the
// index finds a child by any spelling of its name. The name is hashed eight
// lower-cased bytes at a time.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const
    {
        constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
        uint64_t hash = name.size() * multiplier;
        size_t at = 0;
        for (; at + 8 <= name.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, name.data() + at, 8);
            hash = (hash ^ LowerWord(word)) * multiplier;
            hash ^= hash >> 29;
        }
        if (at < name.size()) {
            uint64_t word = 0;
            std::memcpy(&word, name.data() + at, name.size() - at);
            hash = (hash ^ LowerWord(word)) * multiplier;
            hash ^= hash >> 29;
        }
        return size_t(hash);
    }
};

struct NameEqual {
    using is_transparent = void;
    // The same spelling, the usual case, is settled by one memory compare.
    bool operator()(std::string_view a, std::string_view b) const { return a == b || EqualNoCase(a, b); }
};

}  // namespace

struct eRegistry::eNode::eIndex {
    // The first child of each name.
    std::unordered_map<std::string, eNode*, NameHash, NameEqual> first;
    // How many children the index covers: the index answers only while this
    // is the number of children.
    size_t covered = 0;
};

eRegistry::eNode::eNode(const string& name) : name(name) {}
eRegistry::eNode::~eNode() = default;

eRegistry::eNode* eRegistry::eNode::Child(std::string_view name) const
{
    if (index_ && index_->covered == children.size()) {
        const auto found = index_->first.find(name);
        return found == index_->first.end() ? nullptr : found->second;
    }
    for (const auto& child : children)
        if (EqualNoCase(child->name, name))
            return child.get();
    return nullptr;
}

eRegistry::eNode* eRegistry::eNode::Append(std::unique_ptr<eNode> child)
{
    children.push_back(std::move(child));
    eNode* added = children.back().get();
    if (index_ && index_->covered + 1 == children.size()) {
        // An existing entry stays: it is the earlier child of that name.
        index_->first.try_emplace(added->name, added);
        index_->covered = children.size();
    } else {
        Reindex();
    }
    return added;
}

void eRegistry::eNode::Reindex()
{
    if (children.size() < kIndexedChildren) {
        index_.reset();
        return;
    }
    if (!index_)
        index_ = std::make_unique<eIndex>();
    index_->first.clear();
    index_->first.reserve(children.size());
    for (const auto& child : children)
        index_->first.try_emplace(child->name, child.get());
    index_->covered = children.size();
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
    return Append(std::make_unique<eNode>(string(name)));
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
    copy->Reindex();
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
    Reindex();
}

void eRegistry::eNode::Clear()
{
    children.clear();
    index_.reset();
    value.clear();
}
