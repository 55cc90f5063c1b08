#pragma once
// A convex polyhedron: triangles with a side id each, loaded from a small
// tagged binary block ("VERT", "INDX", "SIDE") or its hexadecimal text form,
// re-centred on its interior, with a BSP tree of its face planes for the
// line test.
//
//     xTraceable::ePolyhedron* hull = static_cast<xTraceable::ePolyhedron*>(xTraceable::Create("polyhedron"));
//     hull->Load(reader);                    // "0000000056455254..."
//     placement.Position() += hull->Offset() * placement.Rotation();   // where the data had its origin
#include <memory>

#include "geometry/plane.h"
#include "traceable/object.h"

namespace xIo {
class eStream;
}

namespace xTraceable {

// A triangle; its plane's unit normal points into the solid. The plane is
// set when the polyhedron loads.
struct eFace {
    Vec3 a, b, c;
    ePlaneID side;
    xGeometry::ePlaneGeneric<Vec3> plane{Vec3::K, 0};
};

// A node of the tree of face planes: the faces in its plane, the faces in
// front of it (inside) and those behind.
struct eBspNode {
    // The ray parameter of the plane in the current line test.
    mutable float t = 0;
    xGeometry::ePlaneGeneric<Vec3> plane;
    std::vector<const eFace*> faces;
    eBspNode* parent = nullptr;
    std::unique_ptr<eBspNode> front;
    std::unique_ptr<eBspNode> back;
};

class TRACEABLE_API ePolyhedron : public eObject {
public:
    static eIntrusiveRegInfo<eObject, const char*> ir_info;

    // Empty: no data, volume 0, no tree.
    ePolyhedron() = default;
    // The copy gets a tree of its own over its own faces.
    ePolyhedron(const ePolyhedron& other);
    ePolyhedron& operator=(const ePolyhedron& other);
    ~ePolyhedron() override;

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<ePlaneID>& Sides() const { return sides_; }
    // The stored position of the local origin: stored coordinates − Offset()
    // are local ones.
    const Vec3& Offset() const { return offset_; }
    const std::vector<eFace>& Faces() const { return faces; }
    const eBspNode* Tree() const { return bsp.get(); }

    eIntersection Intersecting(const eTransform& at, const Vec3& start, const Vec3& direction,
                               eIntersectionLine& result) const override;
    eIntersection Intersecting(const eTransform& at, const Vec3& point, eIntersectionPoint& result) const override;
    void GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const override;
    int Type() const override;
    Vec3 Support(const Vec3& v) const override;
    void Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                   const eRGBAColor& colour) const override;
    // The hexadecimal text of the binary data.
    void Load(xIo::xSdl::eReader& reader) override;
    const eIntrusiveRegInfo<eObject, const char*>* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // Loads the binary data, replacing what the polyhedron held. Bad data is
    // an error: an unknown tag, a count or an index out of range, too few
    // sides, no triangle, a triangle the centre is not inside of.
    void Load(xIo::eStream& stream);

protected:
    // Reads one block's payload; false for an unknown tag.
    bool Load(xIo::eStream& stream, unsigned long tag);
    void CalculateBBox();
    void BuildBSP();

    std::vector<eFace> faces;
    std::unique_ptr<eBspNode> bsp;

private:
    void Clear();
    void FreeBSP();
    // The largest extent of the bounding box.
    float Size() const;

    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    std::vector<ePlaneID> sides_;
    Vec3 offset_ = Vec3(ZERO_VALUE);
};

}  // namespace xTraceable
