#pragma once
// A list that keeps up to N elements in itself and more on the heap, for
// what the contact solver builds each solve: a small island allocates
// nothing. T is trivially copyable; elements that resize adds are unset.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Physics::xInternal {

template <class T, std::size_t N>
class eSmallList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    eSmallList() = default;
    eSmallList(const eSmallList&) = delete;
    eSmallList& operator=(const eSmallList&) = delete;

    std::size_t size() const { return size_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& back() { return data_[size_ - 1]; }

    void reserve(std::size_t n)
    {
        if (n <= capacity_)
            return;
        if (data_ == local_) {
            heap_.resize(n);
            if (size_ > 0)
                std::memcpy(static_cast<void*>(heap_.data()), local_, size_ * sizeof(T));
        } else {
            heap_.resize(n);
        }
        data_ = heap_.data();
        capacity_ = n;
    }
    void resize(std::size_t n)
    {
        reserve(n);
        size_ = n;
    }
    void assign(std::size_t n, const T& value)
    {
        resize(n);
        for (std::size_t i = 0; i < n; ++i)
            data_[i] = value;
    }
    void push_back(const T& value)
    {
        if (size_ == capacity_)
            reserve(2 * capacity_);
        data_[size_++] = value;
    }

private:
    T local_[N];
    std::vector<T> heap_;
    T* data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

}  // namespace Physics::xInternal
