#pragma once
// Typed access to the elements of each vertex: a layout record for a
// vertex format, and a view over a locked mesh or a plain array.
//
//     xRender::xMesh::eVertices v = mesh->Vertices(0);
//     for (int i = 0; i < v.size(); ++i)
//         v[i].Position().z += 1;
#include <cstdint>
#include <type_traits>

#include "base/color.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "geometry/vec4.h"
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
    // Over the mesh's vertices: its vertex size is the stride.
    eVertexInfo(const eMesh& mesh, uint32_t format);
    // Offsets in the order of the format bits; the final offset is size.
    void Init(int stride, uint32_t format);

    uint32_t format;
    uint8_t offsets[COUNT];
    uint8_t size;
    int stride;
};

class eVertices;

// One vertex of a view, its elements at the offsets of the view's layout;
// a null accessor stands past the end. Byte is const for read-only access.
template <class Byte>
class eBasicVertexAccessor {
    template <class T>
    using eRef = std::conditional_t<std::is_const_v<Byte>, const T&, T&>;

public:
    eBasicVertexAccessor(Byte* vertex, const eVertexInfo* info) : vertex_(vertex), info_(info) {}
    // Read-only from a writable one.
    template <class Other, class = std::enable_if_t<std::is_const_v<Byte> && !std::is_const_v<Other>>>
    eBasicVertexAccessor(const eBasicVertexAccessor<Other>& other) : vertex_(other.Data()), info_(other.Info())
    {
    }

    bool Valid() const { return vertex_ != nullptr; }
    Byte* Data() const { return vertex_; }
    const eVertexInfo* Info() const { return info_; }
    // Whether the view's format has the element.
    bool Has(eVertexInfo::eElement element) const { return info_->offsets[element] != eVertexInfo::kAbsent; }

    eRef<Vec3> Position() const { return At<Vec3>(eVertexInfo::POSITION); }
    // Weight k in 0..2.
    eRef<float> Weight(int k) const { return At<float>(eVertexInfo::WEIGHT1 + k); }
    // The four bone index bytes.
    Byte* Bones() const { return vertex_ + info_->offsets[eVertexInfo::BONES]; }
    eRef<Vec3> Normal() const { return At<Vec3>(eVertexInfo::NORMAL); }
    eRef<eRGBAColor> Color() const { return At<eRGBAColor>(eVertexInfo::COLOR1); }
    eRef<eRGBAColor> Color2() const { return At<eRGBAColor>(eVertexInfo::COLOR2); }
    // Texture set 0..2.
    eRef<Vec2> UV(int set = 0) const { return At<Vec2>(eVertexInfo::TEX1 + set); }
    eRef<Vec4> Tangent() const { return At<Vec4>(eVertexInfo::TANGENT); }

private:
    template <class T>
    eRef<T> At(int element) const
    {
        return *reinterpret_cast<std::conditional_t<std::is_const_v<Byte>, const T*, T*>>(vertex_ +
                                                                                          info_->offsets[element]);
    }

    Byte* vertex_;
    const eVertexInfo* info_;
};

using eVertexAccessor = eBasicVertexAccessor<uint8_t>;
using eVertexConstAccessor = eBasicVertexAccessor<const uint8_t>;

// Walks a view's vertices; the end holds no pointer.
template <class Accessor>
class eBasicVertexIterator {
public:
    eBasicVertexIterator(int index, const eVertices* view) : index_(index), view_(view) {}
    Accessor operator*() const;
    eBasicVertexIterator& operator++()
    {
        ++index_;
        return *this;
    }
    bool operator==(const eBasicVertexIterator& other) const { return index_ == other.index_ && view_ == other.view_; }
    int Index() const { return index_; }

private:
    int index_;
    const eVertices* view_;
};

using eVertexIterator = eBasicVertexIterator<eVertexAccessor>;
using eVertexConstIterator = eBasicVertexIterator<eVertexConstAccessor>;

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
    eVertexIterator begin() { return eVertexIterator(0, this); }
    eVertexIterator end() { return eVertexIterator(count_, this); }
    eVertexConstIterator begin() const { return eVertexConstIterator(0, this); }
    eVertexConstIterator end() const { return eVertexConstIterator(count_, this); }
    uint32_t VertexFormat() const { return info_.format; }
    const eVertexInfo& Info() const { return info_; }

protected:
    friend class eMesh;
    // The view eMesh::Vertices gives: locks the mesh's whole vertex buffer.
    eVertices(eMesh* mesh, uint32_t format);

    uint8_t* VertexPtr(int n) const;
    bool ValidPtr(const uint8_t* p) const;
    int VertexSize() const { return info_.stride; }

private:
    eVertexInfo info_;
    eMesh* mesh_ = nullptr;
    uint8_t* first_ = nullptr;
    int count_ = 0;
};

template <class Accessor>
Accessor eBasicVertexIterator<Accessor>::operator*() const
{
    return view_->Vertex(index_);
}

}  // namespace xRender::xMesh
