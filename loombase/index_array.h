#pragma once
// A set of small non-negative integers kept as a bit array, iterated in
// ascending order.
//
//     eIndexArray selected;
//     selected.Reset(faceCount);
//     selected[3] = true;
//     for (int face : selected) ...          // 3
//     for (int i = selected.Next(-1); i >= 0; i = selected.Next(i)) ...
#include <cstdint>
#include <vector>

#include "loombase/loombase_api.h"

class LOOMBASE_API eIndexArray {
public:
    // Member i of an array, read and set by assignment.
    class eReference {
    public:
        eReference(int index, eIndexArray& array) : index_(index), array_(&array) {}
        operator bool() const { return array_->Get(index_); }
        eReference& operator=(bool on)
        {
            array_->Set(index_, on);
            return *this;
        }

    private:
        int index_;
        eIndexArray* array_;
    };

    // The members in ascending order; the end has the index -1.
    class const_iterator {
    public:
        // On the smallest member not below start (the end when none).
        const_iterator(int start, const eIndexArray* array);
        int operator*() const { return index_; }
        const_iterator& operator++()
        {
            index_ = array_->Next(index_);
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        int index_;
        const eIndexArray* array_;
    };

    eIndexArray() = default;

    // size bits, all clear.
    void Reset(int size);
    // Sets or clears member i. Setting a member at or beyond the size grows
    // the array to hold it; a negative index (or INT_MAX) changes nothing.
    void Set(int i, bool on);
    // Whether i is a member (false outside the array).
    bool Get(int i) const;
    eReference operator[](int i) { return eReference(i, *this); }
    bool operator[](int i) const { return Get(i); }

    // The smallest member greater than i, or -1.
    int Next(int i) const;

    const_iterator begin(int from = 0) const { return const_iterator(from, this); }
    const_iterator end() const { return const_iterator(-1, nullptr); }

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    int count_ = 0;
    int lowest_ = 0;
    int highest_ = -1;
    int size_ = 0;
    std::vector<uint32_t> bits_;
};
