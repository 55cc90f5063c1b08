#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/repository.h"
#include "render/material/material.h"
#include "render/mesh/mesh_kind.h"
#include "render/mesh/mesh_skin.h"
#include "render/mesh/mesh_vertices.h"
#include "render/context/paint_targets.h"
#include "render/effect/fog.h"
#include "render/mesh/poly_mesh.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/context/operation_id.h"
#include "render/context/render_queue.h"
#include "support/poly_mesh_body.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh_targets.h"
#include "render/light/shadow.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "render/material/material_registry.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xPolyMesh;
using xMesh::ChunkId;
using xTest::eBody;

struct eHeld {
    explicit eHeld(ePolyMesh* mesh) : m(mesh) {}
    ~eHeld() { ReleaseReference(m); }
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    ePolyMesh* operator->() const { return m; }
    ePolyMesh* m;
};

ePolyMesh* Loaded(const eBody& body)
{
    auto* mesh = static_cast<ePolyMesh*>(xMesh::CreateMesh(ChunkId("PM01")));
    xIo::eBufferStream stream(body.bytes.data(), body.bytes.size());
    mesh->Load(stream);
    return mesh;
}

std::string LoadError(const eBody& body)
{
    return xTest::ErrorTextOf([&] {
        eHeld mesh(new ePolyMesh(false));
        xIo::eBufferStream stream(body.bytes.data(), body.bytes.size());
        mesh->Load(stream);
    });
}

// Two triangles of a square, one sub-mesh each.
eBody Square()
{
    eBody b;
    b.Bounds(Vec3(0, 0, 0), Vec3(1, 1, 0))
        .Sub(VF_POSITION, 0, 1, 0, 3, 0, "stone")
        .Sub(VF_POSITION, 1, 1, 0, 4, eSMInfo::TWO_SIDED, "Glass\\Pane")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)})
        .Indices({0, 1, 2, 0, 2, 3});
    return b;
}

class PolyMeshTest : public testing::Test {
protected:
    PolyMeshTest() { paintTargets = PT_SCENE; }
    ~PolyMeshTest() override
    {
        ClearLayers();
        paintTargets = 0;
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

TEST_F(PolyMeshTest, KindIsMadeByItsTypeId)
{
    xMesh::eMesh* poly = xMesh::CreateMesh(ChunkId("PM01"));
    xMesh::eMesh* plain = xMesh::CreateMesh(ChunkId("MESH"));
    EXPECT_NE(dynamic_cast<ePolyMesh*>(poly), nullptr);
    EXPECT_EQ(dynamic_cast<ePolyMesh*>(plain), nullptr);
    EXPECT_NE(plain, nullptr);
    EXPECT_EQ(xMesh::CreateMesh(ChunkId("XXXX")), nullptr);
    ReleaseReference(poly);
    ReleaseReference(plain);
}

TEST_F(PolyMeshTest, LoadsBoundsSubMeshesAndBuffers)
{
    eHeld mesh(Loaded(Square()));
    EXPECT_EQ(mesh->Bound().max.y, 1.0f);
    ASSERT_EQ(mesh->SubMeshes().size(), 2u);
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->IndexCount(), 6);
    EXPECT_EQ(mesh->VertexSize(), 12);
    EXPECT_EQ(mesh->VertexFormat(), VF_POSITION);
    const eSubMesh& second = mesh->SubMeshes()[1];
    EXPECT_EQ(second.Record().firstFace, 1);
    EXPECT_TRUE(second.info->TwoSided());
    EXPECT_FALSE(second.Dummy());
    EXPECT_EQ(mesh->Vertices(0)[2].Position().y, 1.0f);
    uint16_t* indices = mesh->LockIndices(LOCK_READONLY, 0, 0);
    EXPECT_EQ(indices[5], 3);
    mesh->UnlockIndices();
}

// The widest sub-mesh format wins, an equal one replaces it, a narrower one
// leaves it; a "VERT" size wins over them all.
TEST_F(PolyMeshTest, VertexFormatFollowsSubMeshesUntilVerticesSayOtherwise)
{
    const uint16_t f32 = VF_POSITION | VF_NORMAL | (1u << 4);  // 32 bytes
    const uint16_t f36 = f32 | VF_COLOR1;                        // 36 bytes
    eBody b;
    b.Sub(f32, 0, 0, 0, 0, 0, "a").Sub(f36, 0, 0, 0, 0, 0, "b").Sub(f32, 0, 0, 0, 0, 0, "c");
    eHeld mesh(Loaded(b));
    EXPECT_EQ(mesh->VertexSize(), 36);
    EXPECT_EQ(mesh->VertexFormat(), f36);

    eBody sized;
    sized.Sub(f32, 0, 0, 0, 0, 0, "a").Vertices({Vec3(0, 0, 0)}, 40);
    eHeld wide(Loaded(sized));
    EXPECT_EQ(wide->VertexSize(), 40);
    EXPECT_EQ(wide->VertexFormat(), f32);
}

// Damaged bodies are refused before anything is allocated from their
// counts, and sub-meshes that reach past the buffers are refused at the end.
TEST_F(PolyMeshTest, DamagedBodiesAreRefusedWithTheirText)
{
    struct eCase {
        const char* what;
        eBody body;
        std::string text;
    };
    eBody hugeVertices;
    hugeVertices.Word(ChunkId("VERT")).Word(0x10000000).Half(32).Half(0);
    eBody negativeIndices;
    negativeIndices.Word(ChunkId("INDX")).Word(0xFFFFFFFF);
    eBody shortIndices;
    shortIndices.Word(ChunkId("INDX")).Word(4).Half(0);
    eBody hugeSkin;
    hugeSkin.Word(ChunkId("SKIN")).Word(1000);
    eBody widePalette;
    widePalette.Sub(VF_POSITION | (1u << 9), 0, 0, 0, 0, eSMInfo::SUB_SKIN, "m", std::vector<uint8_t>(26, 1));
    eBody outside = Square();
    outside.Sub(VF_POSITION, 1, 2, 0, 4, 0, "m");
    eBody badIndex;
    badIndex.Sub(VF_POSITION, 0, 1, 0, 2, 0, "m").Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0)}).Indices({0, 1, 7});
    eBody narrow;
    narrow.Sub(VF_POSITION | VF_NORMAL, 0, 1, 0, 3, 0, "m")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, 12)
        .Indices({0, 1, 2});
    eBody oddStride;
    oddStride.Sub(VF_POSITION, 0, 1, 0, 3, 0, "m")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, 14)
        .Indices({0, 1, 2});
    eBody noPositions;
    noPositions.Sub(VF_NORMAL, 0, 1, 0, 3, 0, "m")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)})
        .Indices({0, 1, 2});
    eBody noLayout;
    noLayout.Vertices({Vec3(0, 0, 0)});
    eBody cutShort;
    cutShort.Sub(VF_POSITION, 0, 1, 0, 3, 0, "a long material name");
    cutShort.bytes.resize(cutShort.bytes.size() - 4);
    eBody manyBones;
    manyBones.Skin(std::vector<std::string>(256, "b"));
    eBody strangerBone;
    strangerBone.Skin({"root", "arm"}).Sub(VF_POSITION | (1u << 9), 0, 0, 0, 0, eSMInfo::SUB_SKIN, "m", {2, 0, 3});
    eBody unknown = Square();
    unknown.Word(ChunkId("XXXX"));
    const eCase cases[] = {
        {"vertices past the end", hugeVertices,
         "Mesh body corrupt: 268435456 vertices of 32 bytes, 0 bytes left (poly_mesh, 161)\n"},
        {"negative index count", negativeIndices,
         "Mesh body corrupt: -1 indices of 2 bytes, 0 bytes left (poly_mesh, 161)\n"},
        {"indices past the end", shortIndices, "Mesh body corrupt: 4 indices of 2 bytes, 2 bytes left (poly_mesh, 161)\n"},
        {"skin past the end", hugeSkin, "Mesh body corrupt: 1000 skin bones of 1 bytes, 0 bytes left (poly_mesh, 161)\n"},
        {"palette too wide", widePalette, "Sub-skin palette of 26 bones: at most 25 fit (poly_mesh, 118)\n"},
        {"faces outside", outside,
         "Mesh body corrupt: sub-mesh 2 lies outside the buffers (4 vertices, 6 indices) (poly_mesh, 188)\n"},
        {"index past the vertices", badIndex, "Mesh body corrupt: sub-mesh 0 uses vertex 7 of 2 (poly_mesh, 188)\n"},
        {"chunk cut short", cutShort, "Mesh body corrupt: chunk \"SUBM\" runs past the end (poly_mesh, 161)\n"},
        {"vertices narrower than their format", narrow,
         "Mesh body corrupt: vertices of 12 bytes, their format needs 24 (poly_mesh, 188)\n"},
        {"vertices of no whole words", oddStride, "Mesh body corrupt: vertices of 14 bytes, not whole words (poly_mesh, 188)\n"},
        // The adjacency would read each corner's position past its vertex.
        {"vertices without positions", noPositions, "Mesh body corrupt: vertices without positions (poly_mesh, 188)\n"},
        {"vertices of no format", noLayout, "Mesh body corrupt: vertices without positions (poly_mesh, 188)\n"},
        // Bone indices are bytes.
        {"256 skin bones", manyBones, "Mesh body corrupt: 256 skin bones, at most 255 fit (poly_mesh, 175)\n"},
        {"palette slot past the skin", strangerBone,
         "Mesh body corrupt: sub-mesh 0 drives slot 2 with bone 2 of 2 (poly_mesh, 175)\n"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(LoadError(c.body), c.text) << c.what;
    EXPECT_EQ(LoadError(unknown).rfind("Invalid chunk in .PLY file!", 0), 0u);
}

// A second skin replaces the first (the leak checker sees the first go).
TEST_F(PolyMeshTest, SkinNamesAreTags)
{
    eBody b;
    b.Skin({"Old"}).Skin({"Spine", "", "L_Hand"});
    eHeld mesh(Loaded(b));
    ASSERT_NE(mesh->SkinDefinition(), nullptr);
    const auto& bones = mesh->SkinDefinition()->bones;
    ASSERT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones[0].name, eTag("spine"));
    EXPECT_TRUE(bones[1].name.empty());
    EXPECT_EQ(bones[2].name.str(), "l_hand");
}

// Sub-mesh materials come from the library of their folder, the name
// lower-cased with forward slashes; skinned formats set the geometry type
// by their weight count.
TEST_F(PolyMeshTest, SubMeshMaterialsComeFromTheirLibrary)
{
    TempFolder temp;
    WriteFileBytes(temp / "stone/.material", "{simple \"granite\" {blend test}}\n");
    xIo::xRepository::Mount(xIo::eFileName(temp / "stone/.material"), xIo::eResourceName("/stone/.material"), 0);
    struct eCase {
        uint16_t format;
        int geometry;
    };
    const eCase cases[] = {{VF_POSITION, GT_SIMPLE}, {VF_POSITION | (1u << 9), GT_SKIN_2B},
                           {VF_POSITION | (2u << 9), GT_SKIN_3B}, {VF_POSITION | (3u << 9), GT_SKIN_3B}};
    for (const eCase& c : cases) {
        eBody b;
        b.Sub(c.format, 0, 0, 0, 0, 0, "/Stone\\GRANITE");
        eHeld mesh(Loaded(b));
        const xMaterial::eMaterial* m = mesh->SubMeshes()[0].material;
        EXPECT_EQ(m->BlendMode(), xMaterial::TEST) << c.format;
        EXPECT_EQ(m->GeometryType(), c.geometry) << c.format;
    }
    xIo::xRepository::Unmount("/stone/.material");
}

// Save writes the bound and the non-empty sub-meshes, named by position.
TEST_F(PolyMeshTest, SaveNamesMaterialsByPosition)
{
    eBody b;
    b.Bounds(Vec3(-1, -2, -3), Vec3(1, 2, 3))
        .Sub(VF_POSITION, 0, 1, 0, 3, 0, "x")
        .Sub(VF_POSITION, 1, 0, 0, 0, 0, "y")
        .Sub(VF_POSITION, 1, 1, 0, 3, 0, "z");
    eHeld mesh(Loaded(b));
    xIo::eMemoryStream out;
    mesh->Save(out);
    std::string bytes(static_cast<size_t>(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    EXPECT_NE(bytes.find("mtl_000"), std::string::npos);
    EXPECT_EQ(bytes.find("mtl_001"), std::string::npos);
    EXPECT_NE(bytes.find("mtl_002"), std::string::npos);

    eBody copy;
    copy.Bytes(bytes.data(), bytes.size());
    eHeld back(Loaded(copy));
    EXPECT_EQ(back->Bound().min.z, -3.0f);
    ASSERT_EQ(back->SubMeshes().size(), 2u);
    EXPECT_EQ(back->SubMeshes()[1].Record().firstFace, 1);
}

// Instances share the records and the skin; the buffers are shared unless
// the key asks for copies.
TEST_F(PolyMeshTest, InstancesShareRecordsAndSkin)
{
    eBody b = Square();
    b.Skin({"root"});
    eHeld mesh(Loaded(b));
    for (const unsigned long key : {1ul, 5ul}) {
        eHeld copy(static_cast<ePolyMesh*>(mesh->GetInstance(key)));
        ASSERT_NE(copy.m, mesh.m);
        EXPECT_EQ(copy->SkinDefinition(), mesh->SkinDefinition());
        ASSERT_EQ(copy->SubMeshes().size(), 2u);
        EXPECT_EQ(copy->SubMeshes()[0].info, mesh->SubMeshes()[0].info);
        EXPECT_NE(copy->SubMeshes()[0].material, nullptr);
        EXPECT_EQ(copy->VertexBuffer() == mesh->VertexBuffer(), key == 1);
        EXPECT_EQ(copy->IndexBuffer(), mesh->IndexBuffer());
        EXPECT_EQ(copy->Vertices(0)[3].Position().y, 1.0f);
        EXPECT_EQ(copy->Bound().max.x, 1.0f);
    }
    // The template itself for a shared request.
    eHeld same(static_cast<ePolyMesh*>(mesh->GetInstance(0)));
    EXPECT_EQ(same.m, mesh.m);
}

// One primitive per non-empty sub-mesh on the layer its material's blend
// mode chooses, drawn with the sub-mesh's range.
TEST_F(PolyMeshTest, RenderQueuesOnePrimitivePerSubMesh)
{
    eHeld mesh(Loaded(Square()));
    struct eCase {
        uint16_t blend;
        eLayerId layer;
    };
    const eCase cases[] = {
        {xMaterial::NONE, L_OPAQUE}, {xMaterial::TEST, L_ENTITY}, {xMaterial::BLEND, L_ALPHA}, {xMaterial::ADD, L_ALPHA}};
    const Matrix34 world = Matrix34::ID;
    for (const eCase& c : cases) {
        for (eSubMesh& sub : mesh->SubMeshes())
            sub.material->BlendMode(c.blend);
        eRenderParameters p;
        p.transform = &world;
        mesh->Render(p);
        EXPECT_EQ(LayerQueue(c.layer).size(), 2u) << c.blend;
        ClearLayers();
    }

    eRenderParameters p;
    p.transform = &world;
    p.flags = RP_TFACTOR_BLEND;
    p.globalLight = 1;
    for (eSubMesh& sub : mesh->SubMeshes())
        sub.material->BlendMode(xMaterial::NONE);
    mesh->Render(p);
    const auto& queued = LayerQueue(L_OPAQUE);
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->flags & ePrimitive::CULL_CCW, ePrimitive::CULL_CCW);
    EXPECT_EQ(queued[1]->flags & ePrimitive::CULL_CCW, 0u);  // two-sided
    EXPECT_EQ(queued[1]->firstFace, 1);
    EXPECT_EQ(queued[1]->subMesh, 1u);
    EXPECT_EQ(queued[0]->globalLight, 1);
    EXPECT_EQ(queued[0]->params & (P_TFACTOR | P_FORCE_BLEND), P_TFACTOR | P_FORCE_BLEND);
    EXPECT_EQ(queued[0]->Mesh(), mesh.m);
    DrawLayer(L_OPAQUE);
    const auto& drawn = headless.Device().Record().primitives;
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].startIndex, 3u);
    EXPECT_EQ(drawn[1].primitiveCount, 1u);
    EXPECT_EQ(drawn[1].vertexCount, 4u);
    EXPECT_EQ(drawn[0].vertices, mesh->VertexBuffer());
    EXPECT_EQ(drawn[0].stride, 12u);

    // Nothing outside the scene's paint.
    paintTargets = PT_SHADOW;
    mesh->Render(p);
    EXPECT_TRUE(LayerQueue(L_OPAQUE).empty());
}

// Skinned sub-meshes upload the world and the bones from constant 13:
// without a palette one slot per skin bone after the world; with one, the
// palette's slots.
TEST_F(PolyMeshTest, SkinnedDrawUploadsBoneSlots)
{
    const uint16_t skinned = VF_POSITION | (1u << 9);  // one weight: 20 bytes
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i)
        names.push_back("b" + std::to_string(i));
    eBody b;
    b.Skin(names)
        .Sub(skinned, 0, 1, 0, 3, 0, "m")
        .Sub(skinned, 0, 1, 0, 3, eSMInfo::SUB_SKIN, "m", {3, 0, 5, 6})
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, 20)
        .Indices({0, 1, 2});
    eHeld mesh(Loaded(b));
    for (int i = 0; i < 10; ++i) {
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(float(i), 0, 0);
        mesh->InitSkinBone(i, at, Matrix34::ID);
    }
    auto* skin = new xMesh::eSkinMatrixArray;
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(0, 0, 100);
    eRenderParameters p;
    p.transform = &world;
    p.skin = skin;
    mesh->Render(p);
    skin->Release();  // the primitives hold it
    ASSERT_EQ(LayerQueue(L_OPAQUE).size(), 2u);
    ePrimitive* second = LayerQueue(L_OPAQUE)[1];
    EXPECT_EQ(second->SkinMatrices(), LayerQueue(L_OPAQUE)[0]->SkinMatrices());

    // The first sub-mesh alone: world then bones 0..9 from register 13, as
    // the device holds them once a shader draws with them.
    const xPlatform::eRecordingDevice& d = headless.Device();
    auto sent = [] {
        dev->SetVertexShader(1);
        dev->ApplyChanges();
    };
    // The registers the draw itself uploaded from 13 on, each call sent as
    // it is made.
    xTest::eSetting<bool> straight("r_stateOptimize", false);
    auto uploaded = [&] {
        for (auto c = d.Record().vertexConstants.rbegin(); c != d.Record().vertexConstants.rend(); ++c)
            if (c->firstRegister == 13)
                return c->values.size() / 4;
        return size_t(0);
    };
    LayerQueue(L_OPAQUE)[0]->Execute();
    sent();
    EXPECT_EQ(d.VertexConstant(13 + 2)[3], 100.0f);  // slot 0, row z, position
    EXPECT_EQ(d.VertexConstant(13 + 30)[3], 9.0f);   // slot 10 = bone 9, row x, position
    EXPECT_EQ(uploaded(), 33u);
    // The palette: bones 2, none, 4, 5 into slots 0..3; slot 1 keeps bone 0
    // from the draw before.
    second->Execute();
    sent();
    EXPECT_EQ(d.VertexConstant(13)[3], 2.0f);
    EXPECT_EQ(d.VertexConstant(13 + 3)[3], 0.0f);
    EXPECT_EQ(d.VertexConstant(13 + 5)[3], 0.0f);  // slot 1 row z: bone 0 has no height
    EXPECT_EQ(d.VertexConstant(13 + 6)[3], 4.0f);
    EXPECT_EQ(d.VertexConstant(13 + 9)[3], 5.0f);
    EXPECT_EQ(uploaded(), 12u);
}

// An unskinned sub-mesh of a wind material uploads its wind (one register
// at 16) and no bones (at 13 only the material's placement, three
// registers); the UV transform puts its offset into c7 and c8.
TEST_F(PolyMeshTest, WindAndUVTransformConstants)
{
    xTest::eSetting<bool> straight("r_stateOptimize", false);
    eHeld mesh(Loaded(Square()));
    mesh->SubMeshes()[0].material->GeometryType(GT_WIND);
    mesh->UVTransform(true, 0.25f, 0.5f);
    eRenderParameters p;
    mesh->Render(p);
    ASSERT_EQ(LayerQueue(L_OPAQUE).size(), 2u);
    const xPlatform::eRecordingDevice& d = headless.Device();
    auto registers = [&](uint32_t first) {
        size_t calls = 0, count = 0;
        for (const auto& c : d.Record().vertexConstants)
            if (c.firstRegister == first)
                ++calls, count = std::max(count, c.values.size() / 4);
        return std::make_pair(calls, count);
    };
    LayerQueue(L_OPAQUE)[0]->Execute();
    EXPECT_EQ(registers(16), std::make_pair(size_t(1), size_t(1)));
    LayerQueue(L_OPAQUE)[1]->Execute();  // not a wind material
    EXPECT_EQ(registers(16).first, 1u);
    EXPECT_EQ(registers(13).second, 3u);
    dev->SetVertexShader(1);
    dev->ApplyChanges();
    EXPECT_EQ(d.VertexConstant(7)[2], 0.25f);
    EXPECT_EQ(d.VertexConstant(8)[2], 0.5f);
}

// A closed tetrahedron: every edge has its neighbour, each pair both ways.
// An edge two faces share in the same direction gives none.
TEST_F(PolyMeshTest, AdjacencyOfAClosedMesh)
{
    eBody b;
    b.Sub(VF_POSITION, 0, 4, 0, 4, 0, "m")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
        .Indices({0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3});
    eHeld mesh(Loaded(b));
    const eAdjacency& adjacency = mesh->Adjacency();
    ASSERT_EQ(adjacency.faceCount, 4);
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 3; ++k) {
            const uint16_t g = adjacency.Neighbour(f, k);
            ASSERT_LT(g, 4) << f << " " << k;
            EXPECT_NE(g, f);
            bool back = false;
            for (int e = 0; e < 3; ++e)
                back = back || adjacency.Neighbour(g, e) == f;
            EXPECT_TRUE(back);
        }
    EXPECT_EQ(&mesh->Adjacency(), &adjacency);  // built once

    eBody same;
    same.Sub(VF_POSITION, 0, 2, 0, 4, 0, "m")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0)})
        .Indices({0, 1, 2, 0, 1, 3});
    eHeld open(Loaded(same));
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(open->Adjacency().Neighbour(f, k), eAdjacency::NONE);
}

TEST_F(PolyMeshTest, GrowingKeepsOrDiscardsTheOldContents)
{
    eHeld mesh(Loaded(Square()));
    mesh->GrowVertexBuffer(2, false);
    EXPECT_EQ(mesh->VertexCount(), 6);
    EXPECT_EQ(mesh->VertexBuffer()->Length(), 72u);
    EXPECT_EQ(mesh->Vertices(0)[2].Position().y, 1.0f);
    mesh->GrowIndexBuffer(3, false);
    uint16_t* kept = mesh->LockIndices(LOCK_READONLY, 0, 0);
    EXPECT_EQ(kept[5], 3);
    mesh->UnlockIndices();
    mesh->GrowVertexBuffer(1, true);
    EXPECT_EQ(mesh->Vertices(0)[2].Position().y, 0.0f);
    mesh->GrowVertexBuffer(0, false);
    EXPECT_EQ(mesh->VertexCount(), 7);
}

// A new mesh counts as unchanged; Invalidate restarts the count.
TEST_F(PolyMeshTest, ChangeStampFollowsTheRenderFrame)
{
    eHeld mesh(new ePolyMesh(false));
    EXPECT_TRUE(mesh->Stable());
    const int32_t frame = renderFrame;
    mesh->Invalidate();
    EXPECT_EQ(mesh->ChangeStamp(), frame);
    EXPECT_FALSE(mesh->Stable());
    renderFrame = frame + 101;
    EXPECT_TRUE(mesh->Stable());
    renderFrame = frame;
    mesh->Validate();
    EXPECT_TRUE(mesh->Stable());
    EXPECT_EQ(xTest::ErrorTextOf([&] { mesh->InitSkinBone(0, Matrix34::ID, Matrix34::ID); }),
              "Skin bone 0 of 0 (poly_mesh, 412)\n");
}

// A bind matrix that cannot be inverted counts as the identity: the bone
// keeps the current placement, and the warning names the mesh.
TEST_F(PolyMeshTest, SingularBindCountsAsTheIdentity)
{
    eBody b;
    b.Skin({"Root", "Arm"});
    eHeld mesh(Loaded(b));
    mesh->Name("models/Knight/body");
    Matrix34 current = Matrix34::ID;
    current.Position() = Vec3(1, 2, 3);
    Matrix34 flat = Matrix34::ID;
    flat.e[4] = 0;  // the y axis gone
    xTest::eConsoleCapture console;
    mesh->InitSkinBone(1, current, flat);
    EXPECT_TRUE(mesh->SkinDefinition()->bones[1].matrix.IsEqual(current, 0));
    EXPECT_NE(console.Text().find("Mesh 'models/Knight/body': the bind matrix of skin bone 1 'arm' cannot be "
                                  "inverted; the identity is used"),
              std::string::npos)
        << console.Text();
}

// A bump material on geometry without tangents loses its bump slot with a
// warning once the body ends; every material learns it may follow the wind.
TEST_F(PolyMeshTest, BodyEndRepairsBumpWithoutTangents)
{
    eBody b;
    b.Sub(VF_POSITION, 0, 0, 0, 0, 0, "m").Sub(VF_POSITION | VF_TANGENT, 0, 0, 0, 0, 0, "m");
    eHeld mesh(Loaded(b));
    eSurface* normals = new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    for (eSubMesh& sub : mesh->SubMeshes()) {
        ReleaseReference(sub.material);
        sub.material = xMaterial::Create("bump");
        sub.material->Texture(eTexture(normals), 1);
        ASSERT_TRUE(sub.material->TangentSpace());
    }
    normals->Release();
    xTest::eConsoleCapture console;
    const eBody empty;
    xIo::eBufferStream stream(empty.bytes.data(), empty.bytes.size());
    mesh->Load(stream);  // the end notice runs over the sub-meshes read before
    EXPECT_EQ(mesh->SubMeshes()[0].material->Surface(1), nullptr);
    EXPECT_NE(mesh->SubMeshes()[1].material->Surface(1), nullptr);
    EXPECT_EQ(console.Text().find("Using bump material on non-bump geometry. Bump disabled."),
              console.Text().rfind("Using bump material on non-bump geometry. Bump disabled."));
    EXPECT_NE(console.Text().find("Using bump material on non-bump geometry. Bump disabled."), std::string::npos);
    for (const eSubMesh& sub : mesh->SubMeshes())
        EXPECT_TRUE(sub.material->ExternalParams().Flag(xMaterial::EP_DEPEND_ON_WIND));
}

// A grouped mesh changed every frame stays out of the groups and draws on
// its own; left alone for more than r_meshGroupStableFrames frames it is
// entered, and from then on its groups paint it.
TEST_F(PolyMeshTest, GroupedOnceUnchangedLongEnough)
{
    eHeld mesh(Loaded(Square()));
    GroupMeshUpdate(mesh.m, GMU_ADD, xGroupMesh::eParameters());  // entered while loading
    ASSERT_TRUE(mesh->GroupMesh());
    xGroupMesh::xInternal::eUpdateRecorder recorder;
    const int32_t start = renderFrame;
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(5, 0, 0);
    eRenderParameters p;
    p.transform = &world;
    p.flags = RP_RECEIVE_SHADOW;
    for (int frame = 0; frame < 150; ++frame, ++renderFrame) {
        mesh->Invalidate();
        mesh->Render(p);
    }
    // Hidden once, on the first change; never painted grouped.
    ASSERT_EQ(recorder.updates.size(), 1u);
    EXPECT_EQ(recorder.updates[0].mode, GMU_HIDE);
    EXPECT_EQ(recorder.updates[0].parameters.transform.Position().x, 5.0f);
    EXPECT_TRUE(recorder.paints.empty());
    EXPECT_EQ(LayerQueue(L_OPAQUE).size(), 300u);
    ClearLayers();

    const int32_t last = renderFrame - 1;
    for (; renderFrame - last <= 100; ++renderFrame)
        mesh->Render(p);
    EXPECT_EQ(recorder.updates.size(), 1u);  // 100 frames do not make it stable
    mesh->Render(p);                         // the 101st does
    ASSERT_EQ(recorder.updates.size(), 2u);
    EXPECT_EQ(recorder.updates[1].mode, GMU_ADD);
    ASSERT_EQ(recorder.paints.size(), 1u);
    EXPECT_EQ(recorder.paints[0].flags, PT_SCENE + 16u);  // receives shadows; casts none
    // A stable mesh painted apart (its own global light) stays entered.
    p.globalLight = 3;
    mesh->Render(p);
    EXPECT_EQ(recorder.updates.size(), 2u);
    EXPECT_EQ(recorder.paints.size(), 1u);
    renderFrame = start;
    xGroupMesh::Clear();
}

// Casters and reflections go through the hooks their modules fill; the
// receiver test marks the shadow type; only the scene gets a queued copy.
TEST_F(PolyMeshTest, ShadowAndReflectionTakePrimitivesThroughTheirHooks)
{
    static std::vector<std::pair<char, uint32_t>> taken;
    taken.clear();
    ePrimitiveTargets hooks;
    hooks.shadowReceiver = [](const ePrimitive& p) { return p.subMesh == 1; };
    hooks.shadowCaster = [](const ePrimitive& p) { taken.emplace_back('s', p.params); };
    hooks.reflection = [](const ePrimitive& p) { taken.emplace_back('w', p.subMesh); };
    const ePrimitiveTargets saved = SetPrimitiveTargets(hooks);
    const int shadowType = xShadow::type;
    xShadow::type = 2;
    eHeld mesh(Loaded(Square()));
    eRenderParameters p;
    p.flags = RP_CAST_SHADOW;
    paintTargets = PT_SHADOW | PT_REFLECTION;
    mesh->Render(p);
    EXPECT_TRUE(LayerQueue(L_OPAQUE).empty());
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].first, 's');
    EXPECT_EQ(P_SHADOW_TYPE.Get(taken[0].second), 0u);
    EXPECT_EQ(taken[1], std::make_pair('w', 0u));
    EXPECT_EQ(P_SHADOW_TYPE.Get(taken[2].second), 2u);
    paintTargets = PT_SCENE;
    p.flags = 0;  // casts no shadow
    mesh->Render(p);
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(LayerQueue(L_OPAQUE).size(), 2u);
    xShadow::type = shadowType;
    SetPrimitiveTargets(saved);
}

// Drawn for the fog map, the mesh's outline goes to the "fogofwar" layer
// (while the fog map is on) and to no scene layer.
TEST_F(PolyMeshTest, TheFogMapTakesACopyOnItsLayer)
{
    const eLayerId fogLayer(static_cast<eLayerDescription*>(eOperationDescription::Find("fogofwar")));
    eHeld mesh(Loaded(Square()));
    eRenderParameters p;
    p.layer = fogLayer;
    paintTargets = PT_FOGMAP;
    xFog::Enabled(true);
    mesh->Render(p);
    xFog::Enabled(false);
    EXPECT_EQ(LayerQueue(fogLayer).size(), 2u);
    EXPECT_TRUE(LayerQueue(L_OPAQUE).empty());
    ClearLayers();
    mesh->Render(p);  // the fog map off: nothing
    EXPECT_TRUE(LayerQueue(fogLayer).empty());
}

}  // namespace
