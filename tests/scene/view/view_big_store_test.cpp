// The big mesh's chunk stream: Save, FastSave and the loader's LoadChunk,
// through memory streams and a mesh container.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "io/buffer_stream.h"
#include "io/folders.h"
#include "io/repository.h"
#include "render/mesh/mesh_container.h"
#include "scene/bone/bone.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_poly.h"
#include "tests/support/sdl_text.h"
#include "support/big_mesh_ground.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using xBigMesh::eBigMesh;
using xRender::xMesh::ChunkId;

// The size is read first and the stream then rewound, since writing leaves the position at the end
// and a read from there would find nothing. The result is the whole stream, wherever the position
// stood before.
std::string Bytes(xIo::eMemoryStream& stream)
{
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    stream.Reset();
    stream.Read(bytes.data(), stream.Size());
    return bytes;
}

// Takes exactly four characters, so the literal's terminator stays out of the bytes compared.
std::string Tag(const char* code) { return std::string(code, 4); }

// The template argument sets the width, so callers spell it out: 1 as uint16_t gives two bytes,
// while a bare 1 would give four. The bytes come in the machine's own order.
template <class T>
std::string Word(T value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// A new mesh read from the bytes as the container's loader reads a body.
std::unique_ptr<eBigMesh> Loaded(const std::string& bytes)
{
    xIo::eMemoryStream in;
    in.Write(bytes.data(), static_cast<int>(bytes.size()));
    in.Reset();
    // Built with 0 instead of the saved stride, so a stride of 20 seen after loading can only come
    // from the bytes. Create is left to the caller, because some tests look at the mesh straight
    // after Load.
    auto mesh = std::make_unique<eBigMesh>(0);
    mesh->Load(in);
    return mesh;
}

// Saves go to a writable root, where ".material" lands.
class BigMeshStore : public testing::Test {
protected:
    // The old resource path is copied in the initialiser list, before the body replaces it.
    // TempFolder is declared ahead of it and so exists by the time its path is used.
    BigMeshStore() : resources(xIo::ResourcePath())
    {
        xIo::ResourcePath(xIo::eFileName(temp.Path()));
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eFileName(temp.Path()), "/", 0);
    }
    ~BigMeshStore() override
    {
        // A destructor's body runs before the members go, so the mount is dropped and the path
        // restored while the temporary folder is still there.
        xIo::xRepository::Clear();
        xIo::ResourcePath(resources);
    }

    xTest::eThrowingHandlerGuard guard;
    TempFolder temp;
    const xIo::eFileName resources;
};

TEST_F(BigMeshStore, AnEmptyMeshStoresEmptyVerticesAndIndices)
{
    eBigMesh mesh(20);
    xIo::eMemoryStream out;
    mesh.Save(out);
    const std::string bytes = Bytes(out);
    // The vertex block holds its count and the stride, 0 and 20. With no vertex data to follow,
    // the index block must come straight after it, which one search over the joined bytes proves.
    EXPECT_NE(bytes.find(Tag("VERT") + Word<int32_t>(0) + Word<int32_t>(20) + Tag("IND4") + Word<int32_t>(0)),
              std::string::npos);
    EXPECT_EQ(bytes.find(Tag("BAS2")), std::string::npos);  // a zero basis is not stored
    const auto back = Loaded(bytes);
    back->Create();
    EXPECT_EQ(back->VertexCount(), 0);
    EXPECT_EQ(back->FaceCount(), 0);
    EXPECT_TRUE(back->Grid().cells.empty());
    EXPECT_EQ(back->VertexFormat(), 0x17u);
}

// An empty run between two others: packed away by Save, kept in its place
// by FastSave, which also keeps deleted faces and the grid.
TEST_F(BigMeshStore, EmptyRunsAndDeletedFaces)
{
    eBigMesh mesh(20, xTest::kGroundFormat);
    xTest::MakeTexturedGround(mesh);
    // The ground has 24 faces. The three runs become faces 0 to 11, an empty run at 12, and faces
    // 12 to 23.
    mesh.SubMeshes()[0].faceCount = 12;
    mesh.AddSubMesh({xTest::kGroundFormat, 12, 0, nullptr});
    mesh.AddSubMesh({xTest::kGroundFormat, 12, 12, nullptr});
    mesh.Grid().Clear();
    mesh.Create();
    Vec3 a, b, c;
    mesh.Triangle(5, a, b, c);
    // Face 5 is taken out of the grid only; its indices stay in the mesh. That is why FastSave
    // still gives 24 faces below and Save gives 23.
    mesh.Grid().Remove(a, b, c, 5);

    xIo::eMemoryStream fast;
    mesh.FastSave(fast);
    const std::string fastBytes = Bytes(fast);
    // In the stream an empty run has 0xFFFFFFFF as its count, with its first face, 12, kept.
    EXPECT_NE(fastBytes.find(Tag("BSUB") + Word<uint16_t>(xTest::kGroundFormat) + Word<uint32_t>(12) +
                             Word<uint32_t>(0xFFFFFFFF)),
              std::string::npos);
    // The marker belongs to the stream: the saved mesh keeps its count of 0, and loading turns the
    // marker back into 0.
    EXPECT_EQ(mesh.SubMeshes()[1].faceCount, 0u);
    const auto back = Loaded(fastBytes);
    back->Create();
    ASSERT_EQ(back->SubMeshes().size(), 3u);
    EXPECT_EQ(back->SubMeshes()[1].faceCount, 0u);
    EXPECT_EQ(back->SubMeshes()[2].firstFace, 12u);
    EXPECT_EQ(back->FaceCount(), 24);
    EXPECT_TRUE(back->Grid().faceInfo[5] & xBigMesh::eInfoGrid::FI_DELETED);
    // Face 20 lies in the third run, faces 12 to 23, so its entry holds that run's index, 2.
    EXPECT_EQ(back->Grid().faceInfo[20], 2);
    size_t linked = 0;
    for (const xBigMesh::eInfoCell& cell : back->Grid().cells) {
        linked += cell.faces.size();
        EXPECT_EQ(std::count(cell.faces.begin(), cell.faces.end(), 5), 0);
    }
    // One link for each face that is left, 24 less the deleted one. A face linked from two cells
    // would push the sum higher.
    EXPECT_EQ(linked, 23u);
    EXPECT_EQ(back->Stride(), 20);

    xIo::eMemoryStream packed;
    mesh.Save(packed);
    const auto saved = Loaded(Bytes(packed));
    saved->Create();
    ASSERT_EQ(saved->SubMeshes().size(), 2u);
    // The first run lost face 5 and has 11 faces left, and the empty run is gone, so the former
    // third run is now second and starts at 11. Its 12 faces make the total 23.
    EXPECT_EQ(saved->SubMeshes()[1].firstFace, 11u);
    EXPECT_EQ(saved->FaceCount(), 23);
    const std::string materials = ReadFileBytes(temp / ".material");
    EXPECT_NE(materials.find("\"mtl_001\""), std::string::npos) << materials;
    EXPECT_EQ(materials.find("mtl_002"), std::string::npos) << materials;
}

// Frame-0 axes of different lengths load adjusted, with a warning; a body
// of two texture-coordinate sets loads as one.
TEST_F(BigMeshStore, BasesAndObsoleteBodies)
{
    struct eCase {
        float ax, by;
        bool adjusted;
    } const cases[] = {{1, 1, false}, {2, 1, true}};
    for (const eCase& c : cases) {
        eBigMesh mesh(12, 1);
        eBigMesh::eBasis basis;
        // Element 2 is the x of axis A in frame 0 and element 5 the y of axis B, as the two checks
        // after loading show.
        basis.v[2] = c.ax;
        basis.v[5] = c.by;
        mesh.Basis(basis);
        xIo::eMemoryStream out;
        mesh.FastSave(out);
        // Opened after the save, so the captured text holds only what loading prints.
        xTest::eConsoleCapture capture;
        const auto back = Loaded(Bytes(out));
        EXPECT_EQ(capture.Text().find("Invalid mesh basis!") != string::npos, c.adjusted) << capture.Text();
        EXPECT_EQ(back->Basis().A(0), c.adjusted ? Vec2(c.ax, 0) : Vec2(c.ax, 0));
        // Lengths 1 and 1 come back unchanged. With 2 and 1 axis A stays (2, 0), while B comes
        // back as (0, 0) and not as (0, 1).
        EXPECT_EQ(back->Basis().B(0), c.adjusted ? Vec2(0, 0) : Vec2(0, c.by));
    }

    // One run without faces, whose material name "a" has its length byte 1 in front, then one
    // vertex of 28 bytes. The octal escape ends before the letter, so the literal is two bytes
    // long.
    const std::string old = Tag("BSUB") + Word<uint16_t>(0x21) + Word<uint32_t>(0) + Word<uint32_t>(0) +
                            std::string("\1a", 2) + Tag("VERT") + Word<int32_t>(1) + Word<int32_t>(28) +
                            std::string(28, '\0') + Tag("INDX") + Tag("IND4") + Word<int32_t>(0);
    xTest::eConsoleCapture capture;
    const auto back = Loaded(old);
    EXPECT_NE(capture.Text().find("BigMesh structure is obsolete. Resave map."), string::npos);
    // One pair of floats is dropped from the vertex: 28 - 8 = 20.
    EXPECT_EQ(back->Stride(), 20);
    EXPECT_EQ(back->VertexFormat(), 0x11u);
    EXPECT_EQ(back->SubMeshes()[0].format, 0x11);
}

// Counts beyond the bytes, indices beyond the vertices and runs beyond the
// faces are refused with a warning.
TEST_F(BigMeshStore, DamagedBodiesAreRefused)
{
    // Three vertices of 12 bytes, so 0, 1 and 2 are the only indices that fit.
    const std::string vertex = Tag("VERT") + Word<int32_t>(3) + Word<int32_t>(12) + std::string(36, '\0');
    // Announces three indices but holds two; each case appends the third, which decides whether
    // the face is good.
    const std::string face = Tag("IND4") + Word<int32_t>(3) + Word<uint32_t>(0) + Word<uint32_t>(1);
    // Index 2 is the last that fits and keeps the face; index 3 is one past the vertices. A count
    // of 1 << 30 at 12 bytes each needs three times 2^32 bytes, a product that wraps to 0 in 32
    // bits, so a check done in that width would let it through.
    struct eCase {
        std::string body;
        int faces;
    } const cases[] = {
        {vertex + face + Word<uint32_t>(2), 1},
        {vertex + face + Word<uint32_t>(3), 0},
        {Tag("VERT") + Word<int32_t>(1 << 30) + Word<int32_t>(12), 0},
        {vertex + Tag("IND4") + Word<int32_t>(-1), 0},
        {vertex + Tag("InfG") + std::string(16, '\xff') + std::string(8, '\0') + Word<uint32_t>(1u << 31), 0},
    };
    for (const eCase& c : cases) {
        xTest::eConsoleCapture capture;
        const auto back = Loaded(c.body);
        back->Create();
        EXPECT_EQ(back->FaceCount(), c.faces);
        // The warning has to appear exactly when no face is left, so the good first body also
        // proves that loading stays silent.
        EXPECT_EQ(capture.Text().find("BigMesh body corrupt") != string::npos, c.faces == 0) << capture.Text();
    }
    // A run beyond the faces, and one over the faces of an earlier run.
    const auto run = [&](uint32_t first, uint32_t count) {
        // The closing zero byte is the length of an empty material name.
        return Tag("BSUB") + Word<uint16_t>(1) + Word<uint32_t>(first) + Word<uint32_t>(count) + std::string(1, '\0');
    };
    const std::string twoFaces = Tag("IND4") + Word<int32_t>(6) + Word<uint32_t>(0) + Word<uint32_t>(1) +
                                 Word<uint32_t>(2) + Word<uint32_t>(0) + Word<uint32_t>(2) + Word<uint32_t>(1);
    // The first body's run claims two faces where one is stored. In the second, the run of faces 0
    // and 1 is followed by one that claims face 1 again. Either way the last run ends up with no
    // faces.
    for (const std::string& body : {run(0, 2) + vertex + face + Word<uint32_t>(2), run(0, 2) + run(1, 1) + vertex + twoFaces}) {
        xTest::eConsoleCapture capture;
        const auto back = Loaded(body);
        back->Create();
        EXPECT_EQ(back->SubMeshes().back().faceCount, 0u);
        EXPECT_LE(back->Grid().faceInfo.size(), size_t(back->FaceCount()));
        EXPECT_NE(capture.Text().find("BigMesh body corrupt"), string::npos);
    }
    // A material text the reader cannot read refuses the body, under the
    // handler a program has when it installs none.
    for (const std::string text : {"{simple \"a\" {blend", "{simple {alpharef x}}"}) {
        // Run, vertices and indices are all good here, so losing the face can only be due to the
        // text. Its length goes in front of it and matches, which leaves its content as the cause.
        const std::string body = run(0, 1) + vertex + face + Word<uint32_t>(2) + Tag("MTLS") +
                                 Word<int32_t>(int32_t(text.size())) + text;
        // Run in a child because the fixture's own handler throws. The string returned by the
        // lambda carries the face count and the console text back to this process.
        const ChildRun child = RunUnderDefaultHandler([&] {
            xTest::eConsoleCapture capture;
            const auto back = Loaded(body);
            back->Create();
            return std::to_string(back->FaceCount()) + "|" + capture.Text();
        });
        EXPECT_EQ(child.exitCode, 0) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "0|" passes and "10|" does not.
        EXPECT_EQ(child.text.rfind("0|", 0), 0u) << child.text;
        EXPECT_NE(child.text.find("BigMesh body corrupt: materials (view_polybig_mesh, 210)"), string::npos)
            << child.text;
    }
}

// Stored in a folder's container by its kind and loaded back by name.
TEST_F(BigMeshStore, ContainerEntriesComeBackAsBigMeshes)
{
    eBigMesh mesh(20, xTest::kGroundFormat);
    xTest::MakeTexturedGround(mesh);
    xIo::eMemoryStream out;
    // Stored as "Map" under "/ground" and asked for as "/Ground/map": the lookup must not depend
    // on case.
    xRender::xMesh::Store(out, ChunkId("BM01"), eTag("Map"), mesh);
    WriteFileBytes(temp / "ground/.mesh", Bytes(out));
    xIo::xRepository::Mount(xIo::eFileName(temp / "ground/.mesh"), "/ground/.mesh", 0);
    // The deleter gives back the reference instead of deleting the mesh, and does so as well when
    // an ASSERT leaves the test early.
    std::unique_ptr<xRender::xMesh::eMesh, void (*)(xRender::xMesh::eMesh*)> loaded(
        xRender::xMesh::Load(xIo::eResourceName("/Ground/map")), [](xRender::xMesh::eMesh* m) { ReleaseReference(m); });
    // Load returns the base type; the cast succeeds only if the stored kind led to the right class
    // being made.
    auto* back = dynamic_cast<eBigMesh*>(loaded.get());
    ASSERT_NE(back, nullptr);
    back->Create();
    ASSERT_EQ(back->FaceCount(), mesh.FaceCount());
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        Vec3 a[3], b[3];
        mesh.Triangle(f, a[0], a[1], a[2]);
        back->Triangle(f, b[0], b[1], b[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(a[k], b[k]) << f;
    }
    EXPECT_EQ(back->Bound().max, mesh.Bound().max);

    // A big poly view loads it by its block's value and builds its grid;
    // a view without a big mesh is refused.
    xTest::eTextReader r("{name \"Land\"} {view polybig \"/Ground/Map\"}");
    xBone::eBone bone;
    bone.Load(r.reader);
    ASSERT_EQ(bone.Views().size(), 1u);
    const auto* view = static_cast<const xBigMesh::eBigPolyView*>(bone.Views()[0]);
    ASSERT_NE(view->Mesh(), nullptr);
    // Create is not called on this mesh here: loading the view has already built the grid, with
    // one entry for each of the 24 faces.
    EXPECT_EQ(view->Mesh()->Grid().faceInfo.size(), 24u);
    xGeometry::eBox3 box;
    EXPECT_EQ(view->GetBoundingBox(box, Matrix34::ID), eView::BT_LOCAL);
    EXPECT_EQ(box.max, mesh.Bound().max);
    // The first text names no mesh and the second a mesh that does not exist. Both leave a view on
    // the bone, without mesh and inactive, so code that walks views must expect a null mesh.
    for (const char* text : {"{view polybig}", "{view polybig \"/ground/none\"}"}) {
        xTest::eConsoleCapture capture;
        xTest::eTextReader bad(text);
        xBone::eBone other;
        other.Load(bad.reader);
        ASSERT_EQ(other.Views().size(), 1u);
        const auto* refused = static_cast<const xBigMesh::eBigPolyView*>(other.Views()[0]);
        EXPECT_EQ(refused->Mesh(), nullptr);
        EXPECT_FALSE(refused->Active());
        EXPECT_NE(capture.Text().find("Invalid mesh for BigPolyView"), string::npos) << text;
    }
}

}  // namespace
