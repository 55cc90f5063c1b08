#pragma once
// The frame data blocks of one keyword atom, kept for reuse: a block the
// stack releases waits here for the next frame of the same atom, so that a
// keyword run again and again (an "if" in a recursive function) allocates
// nothing once it has as many blocks as frames of it ever stood at once.
//
//     void* DataCreate() const override { return blocks_.Take(); }
//     void DataDestroy(void* data) const override { blocks_.Give(data); }
//     mutable xInternal::eDataPool<eForData> blocks_;
#include <memory>
#include <vector>

namespace xScript::xInternal {

template <class T>
class eDataPool {
public:
    eDataPool() = default;
    eDataPool(const eDataPool&) = delete;
    eDataPool& operator=(const eDataPool&) = delete;

    // A block holding a value-initialised T.
    T* Take()
    {
        if (spare_.empty()) {
            // The pool owns every block it hands out: one whose frame an
            // error unwound is never given back, and goes with the atom.
            blocks_.push_back(std::make_unique<T>());
            return blocks_.back().get();
        }
        T* block = spare_.back();
        spare_.pop_back();
        *block = T();
        return block;
    }
    // Takes the block back; null is ignored.
    void Give(void* data)
    {
        if (data)
            spare_.push_back(static_cast<T*>(data));
    }

private:
    std::vector<std::unique_ptr<T>> blocks_;
    std::vector<T*> spare_;
};

}  // namespace xScript::xInternal
