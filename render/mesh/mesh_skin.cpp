// The bone matrices of one paint.
#include "render/mesh/mesh_skin.h"

namespace xRender::xMesh {

eSkinMatrixArray::eSkinMatrixArray()
{
    for (Matrix34& m : matrices_)
        m = Matrix34::ID;
}

eSkinMatrixArray::eSkinMatrixArray(const eSkinMatrixArray& other) { *this = other; }

eSkinMatrixArray& eSkinMatrixArray::operator=(const eSkinMatrixArray& other)
{
    count_ = other.count_;
    for (int i = 0; i < kSize; ++i)
        matrices_[i] = other.matrices_[i];
    return *this;
}

void eSkinMatrixArray::Release()
{
    if (--references_ <= 0)
        delete this;
}

}  // namespace xRender::xMesh
