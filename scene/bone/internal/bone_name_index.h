#pragma once
// The name index of a bone tree: for every name, the bones of the tree that
// carry it, in the order a depth-first walk meets them (a bone before its
// children, children in link order). The root of a tree owns it once a
// search took longer than a small tree's walk; the tree keeps it up to date
// as bones are linked, unlinked and renamed, so a look-up by name costs a
// few steps up the tree instead of a walk over it.
#include <set>
#include <unordered_map>

#include "loombase/tag.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}  // namespace xBone

namespace xBone::xInternal {

class SCENE_LOCAL eNameIndex {
public:
    // Indexes every bone of the tree under root.
    explicit eNameIndex(eBone* root);

    // Every bone of a subtree just linked into the tree.
    void Add(eBone* subtree);
    // Every bone of a subtree that is still linked but about to leave.
    void Remove(eBone* subtree);
    // One bone, for a change of its name: taken out under its old name,
    // entered under its new one.
    void AddOne(eBone* bone);
    void RemoveOne(eBone* bone);

    // The first bone of that name at top or below it, in the depth-first
    // order; null when none.
    eBone* First(const eTag& name, const eBone* top) const;

    // The same look-up as a walk that gives up after budget bones: true when
    // it got through, with found set (null when no bone has the name).
    static bool Walk(eBone* top, const eTag& name, int budget, eBone*& found);

private:
    // Depth-first order of two bones of one tree.
    struct eBefore {
        bool operator()(const eBone* a, const eBone* b) const;
    };
    using eBones = std::set<eBone*, eBefore>;
    static bool Before(const eBone* a, const eBone* b);

    // A name's entry in the tag table stands for the name.
    static const void* Key(const eTag& name) { return &name.str(); }

    eBone* root_;
    std::unordered_map<const void*, eBones> names_;
};

}  // namespace xBone::xInternal
