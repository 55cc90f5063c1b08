#pragma once
// A path: an ordered list of components and a flags word.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/base_api.h"
#include "base/string.h"

// The non-empty parts of a text between '/' characters, in order: leading
// slashes and runs of slashes make no empty parts.
BASE_API strings PathComponents(const string& text);

// Orders two texts with the standard string comparison (case-sensitive).
struct eStringComparator {
    bool operator()(const string& a, const string& b) const { return a < b; }
};

// Components are ordered with Comparator, a strict "less" on T. Two paths
// compare component by component; when one is a prefix of the other, the
// shorter one is smaller.
//
// Flags: bit 0 (Changed) is set on a new path and whenever a walk pushes or
// pops one of its levels; a path read from a text has it when the text names
// a folder (Folder). Bit 1 (Carried) means what the owner of the path makes
// of it. A copy keeps both.
//
//     eGenericPath<string, eStringComparator> folder("Edit/"), item("Edit/Copy");
//     folder.Flags() & folder.Folder;  // set; clear for item
template <class T, class Comparator>
class eGenericPath {
public:
    enum : uint32_t { Changed = 1u, Folder = 1u, Carried = 2u };

    eGenericPath() = default;
    // One component (made from its text) per non-empty part of the text
    // between '/' characters; Folder when the text is empty or ends with '/'.
    explicit eGenericPath(const string& text)
        : flags_(text.empty() || text.back() == '/' ? Folder : 0u)
    {
        for (const string& part : PathComponents(text))
            components_.push_back(T(part));
    }

    size_t Size() const { return components_.size(); }
    bool Empty() const { return components_.empty(); }
    const T& operator[](size_t index) const { return components_[index]; }
    const T& Back() const { return components_.back(); }

    void Push(const T& component) { components_.push_back(component); }
    void Pop() { components_.pop_back(); }
    void Clear() { components_.clear(); }

    uint32_t Flags() const { return flags_; }
    void SetFlags(uint32_t flags) { flags_ = flags; }

    // True when every component of this path begins other (this path is a
    // prefix of other, or equal to it).
    bool IsPrefixOf(const eGenericPath& other) const
    {
        if (Size() > other.Size())
            return false;
        for (size_t i = 0; i < Size(); ++i)
            if (!Same(components_[i], other.components_[i]))
                return false;
        return true;
    }

    // Components only; the flags are not compared.
    friend bool operator==(const eGenericPath& a, const eGenericPath& b)
    {
        return a.Size() == b.Size() && a.IsPrefixOf(b);
    }
    friend bool operator<(const eGenericPath& a, const eGenericPath& b)
    {
        return std::lexicographical_compare(a.components_.begin(), a.components_.end(),
                                            b.components_.begin(), b.components_.end(),
                                            Comparator());
    }

private:
    static bool Same(const T& a, const T& b)
    {
        Comparator less;
        return !less(a, b) && !less(b, a);
    }

    std::vector<T> components_;
    uint32_t flags_ = Changed;
};
