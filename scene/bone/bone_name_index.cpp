// The name index of a bone tree: the bones of each name in depth-first order.
#include "scene/bone/internal/bone_name_index.h"

#include <vector>

#include "scene/bone/bone.h"

namespace xBone::xInternal {
namespace {

// Every bone of the subtree, without recursion; the order does not matter.
template <class F>
void EachBelow(eBone* top, F&& f)
{
    std::vector<eBone*> open{top};
    while (!open.empty()) {
        eBone* bone = open.back();
        open.pop_back();
        f(bone);
        open.insert(open.end(), bone->Childs().begin(), bone->Childs().end());
    }
}

int Depth(const eBone* bone)
{
    int depth = 0;
    for (; bone->Parent(); bone = bone->Parent())
        ++depth;
    return depth;
}

}  // namespace

bool eNameIndex::eBefore::operator()(const eBone* a, const eBone* b) const { return Before(a, b); }

bool eNameIndex::Before(const eBone* a, const eBone* b)
{
    if (a == b)
        return false;
    // Up to the same depth: when one is the other's ancestor, it comes first.
    int da = Depth(a);
    int db = Depth(b);
    const eBone* x = a;
    const eBone* y = b;
    for (; da > db; --da)
        x = x->parent_;
    for (; db > da; --db)
        y = y->parent_;
    if (x == y)
        return x == a;
    // Then up to the children of their nearest common ancestor, whose order
    // decides.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    return x->slot_ < y->slot_;
}

eNameIndex::eNameIndex(eBone* root) : root_(root) { Add(root); }

void eNameIndex::Add(eBone* subtree)
{
    EachBelow(subtree, [this](eBone* bone) { AddOne(bone); });
}

void eNameIndex::Remove(eBone* subtree)
{
    EachBelow(subtree, [this](eBone* bone) { RemoveOne(bone); });
}

void eNameIndex::AddOne(eBone* bone) { names_[Key(bone->Name())].insert(bone); }

void eNameIndex::RemoveOne(eBone* bone)
{
    const auto found = names_.find(Key(bone->Name()));
    if (found == names_.end())
        return;
    found->second.erase(bone);
    // No key outlives its bones: the tag table may give a freed entry's
    // place to another name.
    if (found->second.empty())
        names_.erase(found);
}

bool eNameIndex::Walk(eBone* top, const eTag& name, int budget, eBone*& found)
{
    // Along the parent and sibling links: nothing to allocate.
    eBone* at = top;
    for (; budget > 0; --budget) {
        if (at->name_ == name) {
            found = at;
            return true;
        }
        if (!at->childs_.empty()) {
            at = at->childs_.front();
            continue;
        }
        while (at != top && at->slot_ + 1 >= at->parent_->childs_.size())
            at = at->parent_;
        if (at == top) {
            found = nullptr;
            return true;
        }
        at = at->parent_->childs_[at->slot_ + 1];
    }
    return false;
}

eBone* eNameIndex::First(const eTag& name, const eBone* top) const
{
    const auto found = names_.find(Key(name));
    if (found == names_.end())
        return nullptr;
    const eBones& bones = found->second;
    if (top == root_)
        return *bones.begin();
    // The bones at top and below follow one another in the order, top first.
    const auto at = bones.lower_bound(const_cast<eBone*>(top));
    if (at == bones.end())
        return nullptr;
    for (const eBone* up = *at; up; up = up->Parent())
        if (up == top)
            return *at;
    return nullptr;
}

}  // namespace xBone::xInternal
