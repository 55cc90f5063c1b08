// The bone matrices of one paint.
#include "render/mesh/mesh_skin.h"

#include "render/context/internal/block_pool.h"

namespace xRender::xMesh {

namespace {

// Built on first use, so an array allocated during another file's static initialisation still
// finds the pool ready.
xInternal::eBlockPool<eSkinMatrixArray, 128>& Pool()
{
    static xInternal::eBlockPool<eSkinMatrixArray, 128> pool;
    return pool;
}

}  // namespace

void* eSkinMatrixArray::operator new(size_t) { return Pool().Allocate(); }

void eSkinMatrixArray::operator delete(void* pointer) { Pool().Free(pointer); }

void* eSkinMatrixArray::operator new(size_t size, const char*, int) { return operator new(size); }

// Called by the language only when a constructor throws after the matching debug form of new; an
// ordinary delete uses the form above.
void eSkinMatrixArray::operator delete(void* pointer, const char*, int) { operator delete(pointer); }

eSkinMatrixArray::eSkinMatrixArray()
{
    for (Matrix34& m : matrices_)
        m = Matrix34::ID;
}

eSkinMatrixArray::eSkinMatrixArray(const eSkinMatrixArray& other) { *this = other; }

// The reference count is left alone, since it counts the holders of this object and not of its
// contents.
eSkinMatrixArray& eSkinMatrixArray::operator=(const eSkinMatrixArray& other)
{
    count_ = other.count_;
    for (int i = 0; i < kSize; ++i)
        matrices_[i] = other.matrices_[i];
    return *this;
}

void eSkinMatrixArray::Release()
{
    // Deleting returns the slot to the pool, so no member may be touched afterwards.
    if (--references_ <= 0)
        delete this;
}

}  // namespace xRender::xMesh
