#pragma once
// A list of recorded calls that grows in blocks of fixed room: adding never
// moves or copies what is stored (a device recording for a long run pays
// the same for every call, with no copy of the whole record now and then),
// and clear keeps the blocks for the calls of the next frame. Read like a
// vector: size, indexing (checked or not), front and back, iteration in
// either direction.
//
//     xPlatform::xInternal::eRecordList<int> calls;
//     calls.push_back(7);
//     for (int call : calls) ...
#include <bit>
#include <compare>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace xPlatform::xInternal {

template <class T>
class eRecordList {
    // About 64 KiB a block, a power of two of items and never fewer than 16.
    static constexpr size_t kBlock = sizeof(T) * 16 > 65536 ? 16 : std::bit_floor(65536 / sizeof(T));

    template <class List, class Item>
    class eIterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        eIterator() = default;
        eIterator(List* list, size_t index) : list_(list), index_(index) {}
        // A mutable iterator reads as a constant one.
        operator eIterator<const List, const Item>() const { return {list_, index_}; }

        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        reference operator[](difference_type n) const { return (*list_)[size_t(difference_type(index_) + n)]; }
        eIterator& operator++() { return ++index_, *this; }
        eIterator& operator--() { return --index_, *this; }
        eIterator operator++(int) { return {list_, index_++}; }
        eIterator operator--(int) { return {list_, index_--}; }
        eIterator& operator+=(difference_type n) { return index_ = size_t(difference_type(index_) + n), *this; }
        eIterator& operator-=(difference_type n) { return *this += -n; }
        friend eIterator operator+(eIterator it, difference_type n) { return it += n; }
        friend eIterator operator+(difference_type n, eIterator it) { return it += n; }
        friend eIterator operator-(eIterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const eIterator& a, const eIterator& b)
        {
            return difference_type(a.index_) - difference_type(b.index_);
        }
        friend bool operator==(const eIterator& a, const eIterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const eIterator& a, const eIterator& b) { return a.index_ <=> b.index_; }

    private:
        List* list_ = nullptr;
        size_t index_ = 0;
    };

public:
    using value_type = T;
    using size_type = size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = eIterator<eRecordList, T>;
    using const_iterator = eIterator<const eRecordList, const T>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    eRecordList() = default;
    eRecordList(const eRecordList& other) : blocks_(other.blocks_), size_(other.size_) {}
    eRecordList(eRecordList&& other) noexcept : blocks_(std::move(other.blocks_)), size_(other.size_)
    {
        other.blocks_.clear();
        other.clear();
    }
    eRecordList& operator=(const eRecordList& other)
    {
        if (this != &other) {
            blocks_ = other.blocks_;
            size_ = other.size_;
            Forget();
        }
        return *this;
    }
    eRecordList& operator=(eRecordList&& other) noexcept
    {
        if (this != &other) {
            blocks_ = std::move(other.blocks_);
            size_ = other.size_;
            Forget();
            other.blocks_.clear();
            other.clear();
        }
        return *this;
    }
    ~eRecordList() = default;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const T& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    // Checked: past the end throws std::out_of_range.
    T& at(size_t i) { return i < size_ ? (*this)[i] : throw std::out_of_range("record list index"); }
    const T& at(size_t i) const { return i < size_ ? (*this)[i] : throw std::out_of_range("record list index"); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        if (size_ >= room_)
            NextBlock();
        // Within its room a block never reallocates.
        T& item = current_->emplace_back(std::forward<Args>(args)...);
        ++size_;
        return item;
    }
    // Forgets the items; the blocks stay with their room.
    void clear()
    {
        for (std::vector<T>& block : blocks_)
            block.clear();
        size_ = 0;
        Forget();
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

private:
    // The block the next item goes to, made with its room when there is none.
    void NextBlock()
    {
        const size_t block = size_ / kBlock;
        if (block == blocks_.size())
            blocks_.emplace_back();
        current_ = &blocks_[block];
        current_->reserve(kBlock);
        room_ = (block + 1) * kBlock;
    }
    // The next add finds its block again.
    void Forget()
    {
        current_ = nullptr;
        room_ = 0;
    }

    std::vector<std::vector<T>> blocks_;
    size_t size_ = 0;
    // The block being filled and the count at which it is full.
    std::vector<T>* current_ = nullptr;
    size_t room_ = 0;
};

}  // namespace xPlatform::xInternal
