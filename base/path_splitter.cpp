/*
 * Brings one path to another a component at a time: levels are popped until the rest is a prefix
 * of the target, then pushed from it. From a/b to a/c that pops b and pushes c.
 */
#include "base/path_splitter.h"

ePathSplitter::ePathSplitter(const ePath& current) : current_(current) {}

void ePathSplitter::SetPath(const ePath& target) { target_ = target; }

bool ePathSplitter::Empty() const { return current_.Empty(); }

bool ePathSplitter::Equal() const { return current_ == target_; }

bool ePathSplitter::Increase() const
{
    if (current_.Empty())
        return true;
    return target_.Size() > current_.Size() && current_.IsPrefixOf(target_);
}

string ePathSplitter::PushLevel()
{
    const size_t depth = current_.Size();
    // Also keeps the index below in range.
    if (depth >= target_.Size())
        return string();
    string level = target_[depth];
    current_.Push(level);
    current_.SetFlags(current_.Flags() | ePath::Changed);
    return level;
}

bool ePathSplitter::PopLevel()
{
    if (current_.Empty())
        return false;
    current_.Pop();
    current_.SetFlags(current_.Flags() | ePath::Changed);
    return true;
}
