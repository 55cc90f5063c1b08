#pragma once
// Arrays: `Vector<T, N>` holds N items in place, `StdVector<T>` grows on the
// library's allocator.
//
//     qx::Vector<int, 4> small;
//     small.pushBack(1);                  // false once 4 are held
//     qx::StdVector<int> grown;
//     grown.pushBack(1);                  // capacity 1, then 2, 4, 8 ...
//
// Misuse is reported and the operation goes on safely.
#include <cstdint>
#include <new>
#include <utility>

#include "qx_theora/qx/qx_memory.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

template <class T, int32_t N>
class Vector {
public:
    // Copies item to the end; a full vector is reported and answers false.
    bool pushBack(const T& item)
    {
        if (_size >= N) {
            QX_REPORT("qx::Vector::pushBack", "FALSE", "Vector overflow");
            return false;
        }
        _items[_size++] = item;
        return true;
    }
    // Removes the item at index, moving the later ones down.
    void erase(int32_t index)
    {
        if (index < 0 || index >= _size) {
            QX_REPORT("qx::Vector::erase", "FALSE", "Index out of range");
            return;
        }
        for (int32_t i = index; i + 1 < _size; ++i)
            _items[i] = std::move(_items[i + 1]);
        --_size;
    }
    // An index at or beyond the size is reported and gives the first item.
    T& operator[](int32_t index) { return _items[checked(index)]; }
    const T& operator[](int32_t index) const { return _items[checked(index)]; }
    int32_t size() const { return _size; }
    static constexpr int32_t capacity() { return N; }
    void clear() { _size = 0; }
    T* begin() { return _items; }
    T* end() { return _items + _size; }

private:
    int32_t checked(int32_t index) const
    {
        if (index < 0 || index >= _size) {
            QX_REPORT("qx::Vector::operator []", "index < _size", "Index out of range");
            return 0;
        }
        return index;
    }

    T _items[N]{};
    int32_t _size = 0;
};

template <class T>
class StdVector {
public:
    enum : int32_t { FLAG_NORESIZE = 1, FLAG_NORESERVE = 2 };

    explicit StdVector(int32_t flags = 0) : _flags(flags & FLAG_NORESERVE) {}
    // Array mode over count items the caller owns: no growing.
    StdVector(T* items, int32_t count) : _data(items), _size(count), _capacity(count), _flags(FLAG_NORESIZE) {}
    ~StdVector() { release(); }
    StdVector(const StdVector&) = delete;
    StdVector& operator=(const StdVector&) = delete;

    // Appends item, doubling the capacity when full (1 from 0).
    void pushBack(const T& item);
    // Makes room for n items; less than the capacity does nothing.
    void reserve(int32_t n);
    // Removes the item at where; answers where, or null once empty.
    T* erase(T* where);
    // Shortens to n items (n above the size keeps the size).
    void resize(int32_t n);

    T& operator[](int32_t index) { return _data[index]; }
    int32_t size() const { return _size; }
    int32_t capacity() const { return _capacity; }
    T* begin() { return _data; }
    T* end() { return _data + _size; }

private:
    bool arrayMode() const;
    void release();

    T* _data = nullptr;
    int32_t _size = 0;
    int32_t _capacity = 0;
    int32_t _flags = 0;
};

} // namespace qx

#include "qx_theora/qx/internal/qx_std_vector_impl.h"
