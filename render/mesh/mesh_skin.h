#pragma once
// The bone matrices of a skinned mesh for one paint: 255 placements,
// reference counted, so that the queued drawing keeps them while it needs
// them.
//
//     auto* skin = new xRender::xMesh::eSkinMatrixArray;   // count 1
//     (*skin)[0] = bone->World();
//     parameters.skin = skin;
//     mesh->Render(parameters);
//     skin->Release();
#include <cstddef>
#include <cstdint>

#include "geometry/matrix34.h"
#include "render/render_api.h"

namespace xRender::xMesh {

// Final: the pool holds arrays of exactly this size.
class RENDER_API eSkinMatrixArray final {
public:
    static constexpr int kSize = 255;

    // One reference, every matrix the identity.
    eSkinMatrixArray();
    // The matrices and the count; the copy's reference count is 1.
    eSkinMatrixArray(const eSkinMatrixArray& other);
    eSkinMatrixArray& operator=(const eSkinMatrixArray& other);
    virtual ~eSkinMatrixArray() = default;

    void Capture() { ++references_; }
    // One reference less; the array is deleted at 0.
    void Release();

    // i in 0..kSize-1.
    Matrix34& operator[](int i) { return matrices_[i]; }
    const Matrix34& operator[](int i) const { return matrices_[i]; }
    int Count() const { return count_; }

    // From the process's pool of arrays, in blocks of 128 that stay while
    // the process lives; a freed slot is handed out again first. Memory
    // that is not the pool's is ignored when deleted.
    static void* operator new(size_t size);
    static void operator delete(void* pointer);
    // The debug forms, with the allocating file and line.
    static void* operator new(size_t size, const char* file, int line);
    static void operator delete(void* pointer, const char* file, int line);

private:
    int32_t references_ = 1;
    int32_t count_ = kSize;
    Matrix34 matrices_[kSize];
};

}  // namespace xRender::xMesh
