#pragma once
// Typed access to the elements of each vertex: a layout record for a
// vertex format, and a view over a locked mesh or a plain array.
//
//     xRender::xMesh::eVertices v = mesh->Vertices(0);
//     for (int i = 0; i < v.size(); ++i)
//         v[i].Position().z += 1;
#include <cstdint>

#include "base/color.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xMesh {

class eMesh;

// Where each element lies inside a vertex of a format.
struct RENDER_API eVertexInfo {
    enum eElement : int {
        POSITION, WEIGHT1, WEIGHT2, WEIGHT3, BONES, NORMAL, COLOR1, COLOR2, TEX1, TEX2, TEX3, TANGENT, COUNT
    };
    static constexpr uint8_t kAbsent = 255;

    eVertexInfo(int stride, uint32_t format) { Init(stride, format); }
    // Offsets in the order of the format bits; the final offset is size.
    void Init(int stride, uint32_t format);

    uint32_t format;
    uint8_t offsets[COUNT];
    uint8_t size;
    int stride;
};

// One vertex of a view; a null accessor stands past the end.
class eVertexAccessor {
public:
    eVertexAccessor(uint8_t* vertex, const eVertexInfo* info) : vertex_(vertex), info_(info) {}
    bool Valid() const { return vertex_ != nullptr; }
    Vec3& Position() const { return At<Vec3>(eVertexInfo::POSITION); }
    Vec3& Normal() const { return At<Vec3>(eVertexInfo::NORMAL); }
    eRGBAColor& Color() const { return At<eRGBAColor>(eVertexInfo::COLOR1); }
    Vec2& UV() const { return At<Vec2>(eVertexInfo::TEX1); }

private:
    template <class T>
    T& At(int element) const
    {
        return *reinterpret_cast<T*>(vertex_ + info_->offsets[element]);
    }

    uint8_t* vertex_;
    const eVertexInfo* info_;
};

class RENDER_API eVertices {
public:
    // Over a plain array of count vertices; no mesh is locked.
    eVertices(void* data, int count, const eVertexInfo& info);
    // Another hold on the mesh's lock.
    eVertices(const eVertices& other);
    eVertices& operator=(const eVertices&) = delete;
    // The last view of a mesh unlocks its vertices.
    ~eVertices();

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Null accessor at or past the count.
    eVertexAccessor operator[](int n) const { return Vertex(n); }
    eVertexAccessor Vertex(int n) const { return eVertexAccessor(VertexPtr(n), &info_); }
    uint32_t VertexFormat() const { return info_.format; }
    const eVertexInfo& Info() const { return info_; }

protected:
    friend class eMesh;
    // The view eMesh::Vertices gives: locks the mesh's whole vertex buffer.
    eVertices(eMesh* mesh, uint32_t format);

    uint8_t* VertexPtr(int n) const;
    bool ValidPtr(const uint8_t* p) const;

private:
    eVertexInfo info_;
    eMesh* mesh_ = nullptr;
    uint8_t* first_ = nullptr;
    int count_ = 0;
};

}  // namespace xRender::xMesh
