#pragma once
// Buffers that a step of the quant borrows for its length and gives back,
// so that a quant allocates nothing once they have grown to their work.
// Steps nest (a handler may bring another step about inside one), so each
// lease takes a set of its own, and leases come back in the order they
// went. One pool per kind of step, kept in the step's source file.
//
//     eBufferPool<std::vector<Vec3>> points;      // in the .cpp, at namespace scope
//     eBufferPool<std::vector<Vec3>>::eLease lease(points);
//     lease->clear();                             // as the last lease left it
#include <cstddef>
#include <memory>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity::xInternal {

template <class T>
class SCENE_LOCAL eBufferPool {
public:
    class eLease {
    public:
        explicit eLease(eBufferPool& pool) : pool_(pool), buffer_(pool.Take()) {}
        ~eLease() { --pool_.taken_; }
        eLease(const eLease&) = delete;
        eLease& operator=(const eLease&) = delete;
        T& operator*() const { return buffer_; }
        T* operator->() const { return &buffer_; }

    private:
        eBufferPool& pool_;
        T& buffer_;
    };

private:
    T& Take()
    {
        if (taken_ == buffers_.size())
            buffers_.push_back(std::make_unique<T>());
        return *buffers_[taken_++];
    }

    std::vector<std::unique_ptr<T>> buffers_;
    size_t taken_ = 0;
};

}  // namespace xEntity::xInternal
