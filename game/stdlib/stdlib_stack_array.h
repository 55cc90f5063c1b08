#pragma once
// A fixed-capacity array with a count: the small lists whose capacity is a
// limit of the data model (party members, hit records, emotions). A loader
// appends with TryPushBack: past the capacity it reports
// "StackArray<capacity>: overflow <count it would reach>" on the report
// channel and answers false, the array unchanged. Only the entries held are
// built: the slots past the count hold nothing until an append fills them.
//
//     StackArray<eTag, 8> perks;
//     if (!perks.TryPushBack(tag)) return;   // reported: "StackArray<8>: overflow 9"
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

// Reports the overflow of a capacity by an append.
GAME_API void ReportStackArrayOverflow(const xDebug::eWhere& where, size_t capacity, size_t count);
// The overflow's text: "StackArray<capacity>: overflow <count>".
GAME_API string StackArrayOverflowText(size_t capacity, size_t count);
// Reports the assertion "elems <= static_size" when elems pass the capacity.
GAME_API void CheckStackArrayReserve(size_t elems, size_t static_size);

inline constexpr xDebug::eWhere kStackArrayWhere{"StdLib/StackArray", 41};

// Builds a list whose free slots are not filled: for a result whose entries
// are all appended before they are read, never for a record written out as
// a block.
struct UnsetSlots {};
inline constexpr UnsetSlots kUnsetSlots{};

namespace Internal {

// The slots of a StackArray and its count. Plain values (copied as bytes,
// nothing to undo) live in a value-initialised array, so that a record of
// them stays a block of bytes; a list built with unset slots leaves them as
// the storage held them. Any other kind of entry is built in its slot when
// it is appended and unmade when it leaves, so that an array of records
// costs only the entries it holds.
template <class T, size_t N, bool Plain = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>>
class StackStore {
public:
    StackStore() noexcept : items_{} {}
    // The array is begun without filling its slots; as a union member it is
    // copied as its bytes, set or not.
    explicit StackStore(UnsetSlots) noexcept { ::new (static_cast<void*>(&items_)) std::array<T, N>; }

    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    // Built over the slot's value, with nothing to undo.
    template <class... Args>
    void Make(Args&&... args)
    {
        ::new (static_cast<void*>(&items_[count_])) T(std::forward<Args>(args)...);
        ++count_;
    }
    void Unmake() { items_[--count_] = T(); }

private:
    union {
        std::array<T, N> items_;
    };

public:
    uint32_t count_ = 0;
};

template <class T, size_t N>
class StackStore<T, N, false> {
public:
    // The slots stay raw until appends fill them.
    StackStore() noexcept {}
    explicit StackStore(UnsetSlots) noexcept {}
    StackStore(const StackStore& other) { *this = other; }
    StackStore(StackStore&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { *this = std::move(other); }
    StackStore& operator=(const StackStore& other)
    {
        if (this != &other)
            Take(other.data(), other.count_, [](const T& from) -> const T& { return from; });
        return *this;
    }
    StackStore& operator=(StackStore&& other) noexcept(std::is_nothrow_move_assignable_v<T>)
    {
        if (this != &other)
            Take(other.data(), other.count_, [](T& from) -> T&& { return std::move(from); });
        return *this;
    }
    ~StackStore()
    {
        while (count_ > 0)
            Unmake();
    }

    T* data() { return std::launder(reinterpret_cast<T*>(bytes_)); }
    const T* data() const { return std::launder(reinterpret_cast<const T*>(bytes_)); }
    template <class... Args>
    void Make(Args&&... args)
    {
        ::new (static_cast<void*>(bytes_ + count_ * sizeof(T))) T(std::forward<Args>(args)...);
        ++count_;
    }
    void Unmake() { data()[--count_].~T(); }

private:
    // The other's entries become these: the slots both hold are assigned,
    // the rest built or unmade.
    template <class From, class Pass>
    void Take(From* from, uint32_t count, Pass pass)
    {
        const uint32_t both = count < count_ ? count : count_;
        for (uint32_t i = 0; i < both; ++i)
            data()[i] = pass(from[i]);
        while (count_ > count)
            Unmake();
        while (count_ < count)
            Make(pass(from[count_]));
    }

    alignas(T) unsigned char bytes_[sizeof(T) * N];

public:
    uint32_t count_ = 0;
};

}  // namespace Internal

template <class T, size_t N>
class StackArray {
public:
    static constexpr size_t capacity = N;
    static constexpr size_t static_size = N;

    StackArray() = default;
    explicit StackArray(UnsetSlots unset) noexcept : store_(unset) {}

    // False, reported and unchanged when full.
    bool TryPushBack(T value, const xDebug::eWhere& where = kStackArrayWhere)
    {
        if (store_.count_ >= N) {
            ReportStackArrayOverflow(where, N, store_.count_ + 1);
            return false;
        }
        store_.Make(std::move(value));
        return true;
    }
    // The same for an entry built in its slot from the arguments.
    template <class... Args>
    bool TryEmplaceBack(const xDebug::eWhere& where, Args&&... args)
    {
        if (store_.count_ >= N) {
            ReportStackArrayOverflow(where, N, store_.count_ + 1);
            return false;
        }
        store_.Make(std::forward<Args>(args)...);
        return true;
    }
    // The later items move down one slot; index below size().
    void erase(size_t index)
    {
        T* items = store_.data();
        for (size_t i = index + 1; i < store_.count_; ++i)
            items[i - 1] = std::move(items[i]);
        store_.Unmake();
    }
    void clear()
    {
        while (store_.count_ > 0)
            store_.Unmake();
    }

    size_t size() const { return store_.count_; }
    bool empty() const { return store_.count_ == 0; }
    bool full() const { return store_.count_ == N; }
    T& back() { return store_.data()[store_.count_ - 1]; }
    const T& back() const { return store_.data()[store_.count_ - 1]; }
    void pop_back() { store_.Unmake(); }
    // A loader about to append elems entries: more than the capacity is
    // asserted before the append that overflows is reported.
    static void CheckReserve(size_t elems) { CheckStackArrayReserve(elems, N); }
    T& operator[](size_t index) { return store_.data()[index]; }
    const T& operator[](size_t index) const { return store_.data()[index]; }
    T* begin() { return store_.data(); }
    T* end() { return store_.data() + store_.count_; }
    const T* begin() const { return store_.data(); }
    const T* end() const { return store_.data() + store_.count_; }

    // Equal counts and equal entries in order.
    friend bool operator==(const StackArray& a, const StackArray& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }

private:
    // A 32-bit count: the records of plain entries holding it are
    // block-copied.
    Internal::StackStore<T, N> store_;
};

}  // namespace Game
