// Mesh container files written at run time: meshes found by folder and
// title, the table's slicing, and damaged files refused with their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/debug.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "support/console_capture.h"
#include "support/default_handler_child.h"
#include "support/poly_mesh_body.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xMesh::ChunkId;

// Reset has to come between Size and Read: the stream stands behind its last write, and reading
// from there would not give the written bytes. The string is sized beforehand because Read fills
// it in place.
std::string Bytes(xIo::eMemoryStream& stream)
{
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    stream.Reset();
    stream.Read(bytes.data(), stream.Size());
    return bytes;
}

class MeshContainer : public testing::Test {
protected:
    MeshContainer()
        : level_(xDebug::dbg_warning_level), errorLevel_(xDebug::dbg_warningErrorLevel)
    {
        xIo::xRepository::Clear();
        // The warning levels are globals shared by the whole process, so the initializer list
        // saves both before this changes one. The missing mesh looked up in the first test depends
        // on it: it has to end in a null result, not in an error thrown by the guard's handler.
        xDebug::dbg_warningErrorLevel = -1;
    }
    ~MeshContainer() override
    {
        // A destructor's body runs before its members are destroyed, so the mounts are dropped
        // while the temporary folder they point into still exists.
        xIo::xRepository::Clear();
        xDebug::dbg_warning_level = level_;
        xDebug::dbg_warningErrorLevel = errorLevel_;
    }
    // Writes the bytes as the resource (a "/"-rooted name) and mounts it.
    void Put(const std::string& resource, const std::string& bytes)
    {
        // Dropping the leading slash turns "/models/tree/.mesh" into a path below the temporary
        // folder. A name passed without the slash would lose its first letter.
        WriteFileBytes(temp / resource.substr(1), bytes);
        xIo::xRepository::Mount(xIo::eFileName(temp / resource.substr(1)), xIo::eResourceName(resource), 0);
    }
    // A container of one poly mesh of two sub-meshes, bound up to (1, 2, 3).
    static std::string OnePoly(const char* name)
    {
        xTest::eBody body;
        body.Bounds(Vec3(0, 0, 0), Vec3(1, 2, 3))
            .Sub(VF_POSITION, 0, 1, 0, 3, 0, "bark")
            .Sub(VF_POSITION, 1, 1, 0, 3, 0, "leaf");
        // The mesh is needed only until Store has written it. Its reference is given back here,
        // and callers get plain bytes that they can mount or damage.
        xPolyMesh::ePolyMesh* mesh = body.Made();
        xIo::eMemoryStream out;
        xMesh::Store(out, ChunkId("PM01"), eTag(name), *mesh);
        ReleaseReference(mesh);
        return Bytes(out);
    }

    int32_t level_, errorLevel_;
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    TempFolder temp;
};

TEST_F(MeshContainer, MeshesAreFoundByFolderAndTitle)
{
    Put("/models/tree/.mesh", OnePoly("Trunk"));
    // Both names must reach the entry "Trunk": the first differs in case, the second carries an
    // extension that is not part of the title.
    for (const char* name : {"/models/tree/trunk", "/models/tree/Trunk.lod"}) {
        xMesh::eMesh* mesh = xMesh::Load(name);
        // A dynamic_cast of null is null, so the one assertion catches both a failed load and a
        // mesh of the wrong kind.
        auto* poly = dynamic_cast<xPolyMesh::ePolyMesh*>(mesh);
        ASSERT_NE(poly, nullptr) << name;
        EXPECT_EQ(poly->SubMeshes().size(), 2u);
        EXPECT_EQ(poly->Bound().max.z, 3.0f);
        ReleaseReference(mesh);
    }
    EXPECT_EQ(xMesh::Load("/models/tree/branch"), nullptr);  // warned, null
    // Without a folder: the container of the current path.
    xIo::xRepository::PushPath("/models/tree/");
    xMesh::eMesh* here = xMesh::Load("TRUNK");
    xIo::xRepository::PopPath();
    EXPECT_NE(dynamic_cast<xPolyMesh::ePolyMesh*>(here), nullptr);
    ReleaseReference(here);
}

// The container read last is kept while the requests stay in its folder:
// a file changed under it is seen only once another folder was asked for.
TEST_F(MeshContainer, TheLastContainerIsKeptForItsFolder)
{
    Put("/kept/a/.mesh", OnePoly("one"));
    Put("/kept/b/.mesh", OnePoly("two"));
    // Gives the reference back before answering, so no mesh stays held from one request to the
    // next and only the kept container can explain a hit.
    auto found = [](const char* name) {
        xMesh::eMesh* mesh = xMesh::Load(name);
        const bool there = mesh != nullptr;
        ReleaseReference(mesh);
        return there;
    };
    // Makes b the kept container, so the first request for a below has to open its file, whatever
    // ran before this test.
    EXPECT_TRUE(found("/kept/b/two"));
    // The callback is a lambda without captures and can reach the list only because it is static.
    // It outlives the test, hence the clear before use when the test is repeated.
    static std::vector<std::string> opened;
    opened.clear();
    xIo::xRepository::PushGetStreamCallback([](const xIo::eName<xIo::eResourceNameTag>& name) {
        opened.push_back(name);
    });
    EXPECT_TRUE(found("/kept/a/one"));
    WriteFileBytes(temp / "kept/a/.mesh", OnePoly("other"));
    // The file on disk now holds only "other", yet "One" is still found, because the container
    // read for the previous request answers.
    EXPECT_TRUE(found("/kept/a/One.lod"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(found("/kept/b/two"));
    EXPECT_FALSE(found("/kept/a/one"));
    EXPECT_TRUE(found("/kept/a/other"));
    xIo::xRepository::PopGetStreamCallback(nullptr);
    // Five requests open three files: a, then b, then a again. The second request for a and the
    // final one for "other" are answered by the container already read.
    EXPECT_EQ(opened, (std::vector<std::string>{"/kept/a/.mesh", "/kept/b/.mesh", "/kept/a/.mesh"}));
}

// A kind of the test's own, with one chunk: a stored number.
class eNumbered : public xMesh::eMesh {
public:
    eNumbered() : eMesh(false, false) {}
    static const xMesh::eMeshKind kind;
    const xMesh::eMeshKind* IR_Info() const override { return &kind; }
    // Writes the body alone. The record header and the kind's id in front of it come from Store.
    void Save(xIo::eStream& stream) const override { stream << ChunkId("NUMB") << number; }
    int32_t number = 0;
    std::string folder;  // the current path as the body was read

protected:
    bool LoadChunk(xIo::eStream& stream, uint32_t id) override
    {
        // This notice arrives before the first chunk of the body, so the path noted here is the
        // one in force while the body is read.
        if (id == ChunkId("LBEG"))
            folder = xIo::xRepository::CurrentPath();
        if (id == ChunkId("NUMB"))
            number = stream.GetInt();
        // The two notices have to be accepted along with the kind's own chunk. An id answered with
        // false makes the load fail.
        return id == ChunkId("NUMB") || id == ChunkId("LBEG") || id == ChunkId("LEND");
    }
};
// Defined at namespace scope, so the id and its factory exist before a test runs. The factory
// returns a new object whose reference passes to whoever loads the mesh.
const xMesh::eMeshKind eNumbered::kind(ChunkId("NM01"), []() -> xMesh::eMesh* { return new eNumbered; });

TEST_F(MeshContainer, StoredMeshesReadBackAsTheirKind)
{
    eNumbered stored;
    stored.number = 1234;
    xIo::eMemoryStream out;
    xMesh::Store(out, stored.IR_Id(), eTag("Map"), stored);
    // Mounted as "Isle" with the title "Map" but requested in lower case, so folder and title must
    // both match regardless of case.
    Put("/maps/Isle/.mesh", Bytes(out));
    // Taken before the load to prove that the container's folder, current while the body is read,
    // is taken off again afterwards.
    const std::string path = xIo::xRepository::CurrentPath();
    xMesh::eMesh* mesh = xMesh::Load("/maps/isle/map");
    auto* read = dynamic_cast<eNumbered*>(mesh);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->number, 1234);
    EXPECT_EQ(read->IR_Id(), ChunkId("NM01"));
    EXPECT_EQ(read->folder, "/maps/isle/");  // names in the body are the container's neighbours
    EXPECT_EQ(xIo::xRepository::CurrentPath(), path);
    ReleaseReference(mesh);
}

// Entries at offsets 0 and 100 of a file whose table ends at byte 30 and
// whose size is 250: the first 100 bytes from 30, the rest from 130.
TEST_F(MeshContainer, EntriesRunToTheNextOne)
{
    xIo::eMemoryStream out;
    out << ChunkId("PMSH") << ChunkId("MTBL") << int32_t(2);
    out.WriteString("abcd");
    out << int32_t(0);
    out.WriteString("efgh");
    out << int32_t(100);
    // Three words make 12 bytes, and each entry adds 5 for its four-letter title and 4 for its
    // offset: 12 + 2 * 9 = 30. The numbers expected below all rest on this.
    ASSERT_EQ(out.Size(), 30);
    std::string bytes = Bytes(out);
    bytes.resize(250, '\0');
    Put("/slices/.mesh", bytes);
    const xMesh::eMeshContainer container("/slices/.mesh");
    ASSERT_EQ(container.Entries().size(), 2u);
    EXPECT_EQ(container.Entries()[0].offset, 30);
    EXPECT_EQ(container.Entries()[0].size, 100);
    EXPECT_EQ(container.Entries()[1].offset, 130);
    // The last entry has no successor and runs to the end of the file: 250 - 130 = 120. The first
    // ends where the second begins: 130 - 30 = 100.
    EXPECT_EQ(container.Entries()[1].size, 120);
}

TEST_F(MeshContainer, DamagedFilesAreRefused)
{
    // With the one-letter title the layout is fixed: signature at 0, table id at 4, count at 8,
    // title at 12, offset at 14, and the record from 18. The edits below rely on these positions.
    const std::string good = OnePoly("m");
    struct eCase {
        const char* what;
        std::string bytes;
        std::string text;
    };
    std::string unknownKind = good;
    unknownKind.replace(unknownKind.find("PM01"), 4, "ZZ01");
    std::string badHeader = good;
    badHeader.replace(badHeader.find("MESH"), 4, "MASH");
    std::string hugeTable = good;
    // Overwrites the low byte of the count, so 1 entry becomes 127, far more than the remaining
    // bytes can hold.
    hugeTable[8] = '\x7f';
    std::string pastEnd = good;
    pastEnd[14] = '\x7f';  // the entry's offset
    std::string unordered;
    {
        xIo::eMemoryStream out;
        out << ChunkId("PMSH") << ChunkId("MTBL") << int32_t(2);
        out.WriteString("a");
        out << int32_t(100);
        out.WriteString("b");
        out << int32_t(0);
        unordered = Bytes(out);
        // The table ends at byte 24, so both offsets fall inside the 250 bytes and only their
        // order can be the reason for the refusal.
        unordered.resize(250, '\0');
    }
    const eCase cases[] = {
        {"signature", "PMSX" + good.substr(4), "Invalid mesh file format! (mesh_serialize, 64)\n"},
        {"short file", "PM", "Invalid mesh file format! (mesh_serialize, 64)\n"},
        {"table signature", good.substr(0, 4) + "MTBX" + good.substr(8), "No mesh table! (mesh_serialize, 68)\n"},
        {"entry count", hugeTable,
         "Mesh table corrupt: 127 entries in " + std::to_string(good.size() - 12) + " bytes (mesh_serialize, 75)\n"},
        {"entry outside", pastEnd, "Mesh table corrupt: entry 'm' at 127 outside the file (mesh_serialize, 75)\n"},
        {"offsets not ascending", unordered,
         "Mesh table corrupt: entry 'a' at 100 after the next one (mesh_serialize, 75)\n"},
        {"table past the end", good.substr(0, 17), "Mesh table corrupt: 1 entries run past the end (mesh_serialize, 75)\n"},
        {"record header", badHeader, "Mesh header corrupt (mesh_serialize, 111)\n"},
        {"unknown kind", unknownKind, "Unknown mesh type (mesh_serialize, 116)\n"},
    };
    int n = 0;
    for (const eCase& c : cases) {
        // A new folder for each case keeps an earlier case's file from answering.
        const std::string folder = "/damaged" + std::to_string(n++) + "/";
        Put(folder + ".mesh", c.bytes);
        // Files derived from the good one are asked for "m", the unordered table for its first
        // title "a". The two files of at most 20 bytes also get "a", since they fail before a
        // title matters. Wrapping the literal in std::string compares text instead of pointers.
        const std::string first = c.bytes.size() > 20 && c.what != std::string("offsets not ascending") ? "m" : "a";
        // Under the handler a program has when it installs none, the
        // damaged file is reported and refused and the process goes on.
        const ChildRun child = RunUnderDefaultHandler([&] {
            xTest::eConsoleCapture capture;
            xMesh::eMesh* mesh = xMesh::Load(xIo::eResourceName(folder + first));
            ReleaseReference(mesh);
            // The result travels in front of the console text because the child can hand back only
            // a string.
            return std::string(mesh == nullptr ? "null|" : "mesh|") + capture.Text();
        });
        EXPECT_EQ(child.exitCode, 0) << c.what;
        // The inner message loses its newline, since the outer one continues on the same line with
        // its own place: "... (mesh_serialize, 64) (mesh_serialize, 150)".
        const std::string report = "mesh '" + first + "' in \"" + folder + ".mesh\": " +
                                   c.text.substr(0, c.text.size() - 1) + " (mesh_serialize, 150)\n";
        // With position 0, rfind matches only at the start, which makes this a prefix test.
        EXPECT_EQ(child.text.rfind("null|", 0), 0u) << c.what << ": " << child.text;
        EXPECT_TRUE(child.text.ends_with(report)) << c.what << ": " << child.text;
    }
}

// A body's refusal names the mesh and its container.
TEST_F(MeshContainer, BodyErrorsNameTheMeshAndItsFile)
{
    xTest::eBody body;
    // The format has normals but no VF_POSITION, while vertices and indices are present. That
    // combination is what the body reader refuses.
    body.Sub(VF_NORMAL, 0, 1, 0, 3, 0, "bark")
        .Vertices({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)})
        .Indices({0, 1, 2});
    xIo::eMemoryStream out;
    // The container is put together by hand because the body exists only as raw bytes, not as a
    // mesh that Store could write. Offset 0 places the record directly behind the table.
    out << ChunkId("PMSH") << ChunkId("MTBL") << int32_t(1);
    out.WriteString("flat");
    out << int32_t(0) << ChunkId("MESH") << ChunkId("PM01");
    out.Write(body.bytes.data(), int(body.bytes.size()));
    Put("/models/Flat/.mesh", Bytes(out));
    xTest::eConsoleCapture capture;
    EXPECT_EQ(xMesh::Load("/models/flat/flat"), nullptr);
    EXPECT_NE(capture.Text().find("mesh 'flat' in \"/models/flat/.mesh\": Mesh body corrupt: vertices without "
                                  "positions (poly_mesh, 188) (mesh_serialize, 150)\n"),
              std::string::npos)
        << capture.Text();
}

}  // namespace
