#pragma once
// Small poly meshes built in memory for the group-mesh tests: a "tree" is
// a fan of faces with one sub-mesh, its vertices known by number.
//
//     xTest::eMaterialHolder bark;
//     xTest::eTree tree(bark.m);                 // 2 faces, 4 vertices
//     xRender::GroupMeshUpdate(tree.m, xRender::GMU_ADD, parameters);
#include <cstdint>

#include "geometry/box.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"

namespace xTest {

// Position, normal, first colour, one texture set.
constexpr uint32_t kTreeFormat = xRender::VF_POSITION | xRender::VF_NORMAL | xRender::VF_COLOR1 | (1u << 4);
constexpr int kTreeVertices = 4;

// A material of the test's own, released at the end of the scope; with
// envmap set it reflects the global environment map.
class eMaterialHolder {
public:
    explicit eMaterialHolder(bool envmap = false) : m(new eEnvmapMaterial(envmap)) {}
    ~eMaterialHolder() { ReleaseReference(m); }
    eMaterialHolder(const eMaterialHolder&) = delete;
    eMaterialHolder& operator=(const eMaterialHolder&) = delete;

    xRender::xMaterial::eMaterial* m;

private:
    class eEnvmapMaterial : public xRender::xMaterial::eMaterial {
    public:
        explicit eEnvmapMaterial(bool envmap) { GlobalEnvmap(envmap); }
    };
};

// One sub-mesh of faces faces fanned around vertex 0: vertices 0 to 3 at
// (0, 0, 0), (1, 1, 0), (0, 1, 2), (1, 0, 4), the rest at (i, 0, 0), all
// moved by offset; normal (1, 0, 0) for vertex 1, (0, 0, 1) for the others;
// colour (200, 100, 50, 40); texture (i, 0); tangent (1, 0, 0, -1).
class eTree {
public:
    explicit eTree(xRender::xMaterial::eMaterial* material, int faces = 2, uint32_t format = kTreeFormat,
                   const Vec3& offset = Vec3(0, 0, 0))
        : m(new xRender::xPolyMesh::ePolyMesh(false))
    {
        const int vertices = faces + 2;
        m->Create(format, vertices, faces * 3);
        {
            xRender::xMesh::eVertices view = m->Vertices(0);
            const Vec3 first[kTreeVertices] = {Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 2), Vec3(1, 0, 4)};
            for (int i = 0; i < vertices; ++i) {
                const xRender::xMesh::eVertexAccessor v = view[i];
                v.Position() = (i < kTreeVertices ? first[i] : Vec3(float(i), 0, 0)) + offset;
                if (v.Has(xRender::xMesh::eVertexInfo::NORMAL))
                    v.Normal() = i == 1 ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
                if (v.Has(xRender::xMesh::eVertexInfo::COLOR1))
                    v.Color() = eRGBAColor(200, 100, 50, 40);
                if (v.Has(xRender::xMesh::eVertexInfo::TEX1))
                    v.UV(0) = Vec2(float(i), 0);
                if (v.Has(xRender::xMesh::eVertexInfo::TANGENT))
                    v.Tangent() = Vec4(1, 0, 0, -1);
            }
        }
        uint16_t* indices = m->LockIndices(xRender::LOCK_WRITE, 0, 0);
        for (int f = 0; f < faces; ++f) {
            indices[3 * f] = 0;
            indices[3 * f + 1] = static_cast<uint16_t>(f + 1);
            indices[3 * f + 2] = static_cast<uint16_t>(f + 2);
        }
        m->UnlockIndices();
        m->Bound(xGeometry::eBox3{Vec3(0, 0, 0) + offset, Vec3(1, 1, 4) + offset});
        xRender::xPolyMesh::eSubMesh& sub = m->SubMeshes().emplace_back();
        sub.info = new xRender::xPolyMesh::eSMInfo();
        sub.info->record = {static_cast<uint16_t>(format), 0, static_cast<uint16_t>(faces), 0,
                            static_cast<uint16_t>(vertices), xRender::xPolyMesh::eSMInfo::TWO_SIDED};
        if (material != nullptr) {
            material->AddReference();
            sub.material = material;
        }
    }
    ~eTree() { ReleaseReference(m); }
    eTree(const eTree&) = delete;
    eTree& operator=(const eTree&) = delete;

    xRender::xPolyMesh::ePolyMesh* operator->() const { return m; }

    xRender::xPolyMesh::ePolyMesh* m;
};

}  // namespace xTest
