#pragma once
// The editor's tool for editing a big mesh's triangles in place: triangles
// to add, triangles to cut away and faces to delete are collected, each
// growing a working area, then applied together through the grid. New
// triangles share the vertices of faces around them where positions meet,
// and take heights and colours from the face they lie on, texture
// coordinates from the mesh's basis and the sub-mesh of the face they
// replace. Positions are compared in XY within 0.025.
//
//     xBigMesh::eModifier modifier;
//     modifier.BigMesh(mesh);
//     modifier.DelTri(old, false);
//     modifier.AddTri(a);
//     modifier.AddTri(b);
//     modifier.Apply();
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "geometry/plane.h"
#include "scene/scene_api.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_selection.h"

namespace xBigMesh {

class SCENE_API eModifier {
public:
    using eTriangle = xGeometry::eTriangleGeneric<Vec3>;

    // The tolerance of every positional comparison, in XY.
    static constexpr float EPSILON = 0.025f;

    // A face that gives sub-mesh, height and colour to new triangles.
    struct eInfoFace {
        uint16_t subMesh = 0;
        uint32_t colors[3] = {};
        eTriangle triangle{};
    };

    // What RecognizeMeshFaces found among the triangles.
    struct eRMSresult {
        int recognized = 0;  // match an existing face
        int covered = 0;     // contain a smaller existing face
        int created = 0;     // the rest
    };

    // Attaches the mesh (not owned); with "dbg_bigmesh" on, checks it.
    void BigMesh(eBigMesh* mesh);
    eBigMesh* BigMesh() const { return mesh_; }
    const eBigMesh::eBasis& Basis() const { return mesh_->Basis(); }

    void AddTri(const eTriangle& triangle);
    // With fromAdds, also drops the pending additions of the same XY centroid.
    void DelTri(const eTriangle& triangle, bool fromAdds);
    // Deleted at the next apply that has a working area.
    void DelFace(int face) { deletes_.push_back(face); }
    // Applies what was collected; nothing without a working area.
    void Apply();
    // The box joins the working area first.
    void Apply(const xGeometry::eBox3& box);
    // With wholeMesh, every live face gives information until PickInfo(false).
    void PickInfo(bool wholeMesh);
    // Forgets the working area and the lists (and the info faces unless
    // they were picked for the whole mesh).
    void Reset();
    // Empties the mesh, then resets.
    void ClearMesh();

    int Removed() const { return removed_; }
    int Added() const { return added_; }
    const std::vector<int>& Deletes() const { return deletes_; }
    const std::vector<eInfoFace>& InfoFaces() const { return infos_; }

    // The info face over the point: the first that holds it in XY, else the
    // one whose XY centroid is nearest; null without info faces.
    const eInfoFace* InfoFace(const Vec3& point) const;
    // Which triangles match, cover or are new against the selected faces.
    eRMSresult RecognizeMeshFaces(const std::vector<eTriangle>& triangles, std::vector<int>& faceIds) const;

    bool _CheckFace(const Vec3&) const { return true; }
    // Reports duplicate vertices (errors) and unadjusted faces (a warning).
    bool _CheckMesh() const;

private:
    void Expand(const eTriangle& triangle);
    void PickInfo();
    eInfoFace MakeInfoFace(int face) const;
    void DeleteFaces(const std::vector<int>& faces);
    void DeleteFaces(const std::vector<eTriangle>& triangles);
    void InsertFaces(const std::vector<eTriangle>& triangles);

    eBigMesh* mesh_ = nullptr;
    std::vector<eTriangle> adds_;
    std::vector<eTriangle> cuts_;
    std::vector<int> deletes_;
    xGeometry::eBox3 area_{};
    bool hasArea_ = false;
    eFaceSelection faces_;
    std::vector<eInfoFace> infos_;
    bool keepInfo_ = false;
    int removed_ = 0;
    int added_ = 0;
};

}  // namespace xBigMesh
