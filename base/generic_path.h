#pragma once
// A path: an ordered list of components and a flags word.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/string.h"

// Orders two texts with the standard string comparison (case-sensitive).
struct eStringComparator {
    bool operator()(const string& a, const string& b) const { return a < b; }
};

// Components are ordered with Comparator, a strict "less" on T. Two paths
// compare component by component; when one is a prefix of the other, the
// shorter one is smaller.
//
// Flags: bit 0 (Changed) is set on a new path and whenever a walk pushes or
// pops one of its levels; a copy starts without it. Bit 1 (Carried) travels
// with a copy.
template <class T, class Comparator>
class eGenericPath {
public:
    enum : uint32_t { Changed = 1u, Carried = 2u };

    eGenericPath() = default;
    eGenericPath(const eGenericPath& other)
        : components_(other.components_), flags_(other.flags_ & Carried)
    {
    }
    eGenericPath& operator=(const eGenericPath& other)
    {
        components_ = other.components_;
        flags_ = other.flags_ & Carried;
        return *this;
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
