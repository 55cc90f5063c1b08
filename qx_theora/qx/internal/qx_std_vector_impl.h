/*
 * Grows an array of T in raw memory from memAlloc, where only the first _size of _capacity slots
 * hold live objects. When full, pushBack asks reserve for a larger block; reserve moves the
 * elements over and has release drop the old one. FLAG_NORESIZE makes the changing methods report
 * and return, and FLAG_NORESERVE forbids a new block.
 */
#pragma once
// The growing array's operations, kept out of its public header.
#include <memory>

#include "qx_theora/qx/qx_vector.h"

namespace qx {

template <class T>
bool StdVector<T>::arrayMode() const
{
    if ((_flags & FLAG_NORESIZE) == 0)
        return false;
    QX_REPORT("qx::StdVector", "(_flags & FLAG_NORESIZE) == 0", "Using vector methods in Array Mode");
    return true;
}

template <class T>
void StdVector<T>::release()
{
    // The flag is tested directly, since arrayMode would report. _size and _capacity are left for
    // the caller to set.
    if ((_flags & FLAG_NORESIZE) != 0 || _data == nullptr)
        return;
    std::destroy(_data, _data + _size);
    memFree(_data);
    _data = nullptr;
}

template <class T>
void StdVector<T>::pushBack(const T& item)
{
    if (arrayMode())
        return;
    if (_size > _capacity)
        QX_REPORT("qx::StdVector::pushBack", "_size <= _capacity", "Internal Error");
    if (_size >= _capacity) {
        // The item may live inside this vector: copied before the block moves.
        T copy(item);
        // Doubling gives capacities 1, 2, 4, 8 and so on, so pushes seldom move the block.
        reserve(_capacity == 0 ? 1 : 2 * _capacity);
        // reserve returns nothing, so an unchanged capacity is the sign that it failed; the item
        // is then not added.
        if (_size >= _capacity)
            return;
        new (_data + _size) T(std::move(copy));
    } else {
        new (_data + _size) T(item);
    }
    ++_size;
}

template <class T>
void StdVector<T>::reserve(int32_t n)
{
    if (arrayMode() || n <= _capacity)
        return;
    if ((_flags & FLAG_NORESERVE) != 0) {
        QX_REPORT("qx::StdVector::reserve", "(_flags & FLAG_NORESERVE) == 0", "Using Reserve in Non Reserve Mode");
        return;
    }
    if (_size > 0 && _data == nullptr) {
        QX_REPORT("qx::StdVector::reserve", "(_size == 0) || ((_size > 0) && (_data != NULL))", "Internal Error");
        return;
    }
    T* block = static_cast<T*>(memAlloc(sizeof(T) * static_cast<size_t>(n), "qx::StdVector::reserve"));
    // The old block is still untouched, so the vector keeps its contents.
    if (block == nullptr)
        return;
    // Moved-from elements are still objects; release destroys them before it frees their block.
    std::uninitialized_move(_data, _data + _size, block);
    int32_t size = _size;
    release();
    _data = block;
    _size = size;
    _capacity = n;
}

template <class T>
T* StdVector<T>::erase(T* where)
{
    if (arrayMode())
        return nullptr;
    if (!(begin() <= where && where < end())) {
        QX_REPORT("qx::StdVector::erase", "(begin() <= where) && (where < end())", "Incorrect Iterator");
        return nullptr;
    }
    // Erasing b from a, b, c moves c down and destroys the last slot; where then points to c.
    std::move(where + 1, end(), where);
    std::destroy_at(end() - 1);
    --_size;
    // After the last element is erased, where equals the new end(); an emptied vector gives null
    // instead.
    return _size == 0 ? nullptr : where;
}

template <class T>
void StdVector<T>::resize(int32_t n)
{
    if (arrayMode())
        return;
    // This only shrinks: an n above _size changes nothing, and the capacity stays.
    for (; _size > n && _size > 0; --_size)
        std::destroy_at(_data + _size - 1);
}

} // namespace qx
