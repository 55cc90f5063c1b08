/*
 * Exercises meshes on a headless device, whose buffers expose their bytes and record each lock, so
 * that what was written through a mesh can be compared with what its buffers hold. The fixture
 * supplies the throwing error handler and the device, and a small holder gives each mesh's
 * reference back before the device goes. Buffers are filled, limited, grown, shared between
 * instances and carried over a lost device. Vertex layouts, mesh kinds, views over plain arrays
 * and the skin matrix pool are tested without a device. A test kind at the end records the chunks
 * and notices that a load passes to it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "io/buffer_stream.h"
#include "render/context/internal/block_pool.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_kind.h"
#include "render/mesh/mesh_skin.h"
#include "render/mesh/mesh_vertices.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xMesh;

// A mesh released at the end of the scope.
struct eHeldMesh {
    // Takes over the reference that comes with a new mesh and adds none of its own. The holder
    // must therefore not be copied, or the same reference would be given back twice.
    explicit eHeldMesh(eMesh* mesh) : m(mesh) {}
    ~eHeldMesh() { ReleaseReference(m); }
    eMesh* operator->() const { return m; }
    eMesh* m;
};

class MeshTest : public testing::Test {
protected:
    // Declared before the device and so destroyed after it: the throwing handler is still in place
    // while the device is taken down.
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

// Filled through the locks, read back as written; each lock and unlock is
// in the buffer's record.
TEST_F(MeshTest, FillThroughLocksAndReadBack)
{
    eHeldMesh mesh(new eMesh(false, false));
    mesh->Create(VF_POSITION | VF_COLOR1, 3, 3);
    ASSERT_NE(mesh->VertexBuffer(), nullptr);
    ASSERT_NE(mesh->IndexBuffer(), nullptr);
    // 12 bytes of position and 4 of color make 16, so three vertices take 48 bytes. Three 16-bit
    // indices take 6.
    EXPECT_EQ(mesh->VertexSize(), 16);
    EXPECT_EQ(mesh->VertexBuffer()->Length(), 48u);
    EXPECT_EQ(mesh->IndexBuffer()->Length(), 6u);
    {
        // The view holds the lock for as long as it lives, so the inner scope is what unlocks the
        // buffer. The checks on both sides of its closing brace depend on that.
        eVertices v = mesh->Vertices(0);
        ASSERT_EQ(v.size(), 3);
        for (int i = 0; i < 3; ++i) {
            v[i].Position() = Vec3(float(i), 2, 3);
            v[i].Color() = eRGBAColor(uint8_t(i), 0, 0, 255);
        }
        EXPECT_TRUE(mesh->VertexBuffer()->IsLocked());
    }
    EXPECT_FALSE(mesh->VertexBuffer()->IsLocked());
    // A count of 0 locks the whole buffer, not an empty range.
    uint16_t* indices = mesh->LockIndices(LOCK_WRITE, 0, 0);
    ASSERT_NE(indices, nullptr);
    indices[0] = 2;
    indices[1] = 1;
    indices[2] = 0;
    mesh->UnlockIndices();

    const auto* bytes = mesh->VertexBuffer()->Bytes();
    float x;
    std::memcpy(&x, bytes + 2 * 16, sizeof x);
    EXPECT_EQ(x, 2.0f);
    // Vertex 2 starts at byte 32 and its color at 44. Red is the third byte of the color, after
    // blue and green, hence 46.
    EXPECT_EQ(bytes[2 * 16 + 12 + 2], 2);  // the red byte of vertex 2
    uint16_t first;
    std::memcpy(&first, mesh->IndexBuffer()->Bytes(), sizeof first);
    EXPECT_EQ(first, 2);
    const auto& locks = mesh->IndexBuffer()->Locks();
    // A lock and its unlock are recorded separately, so one pair makes two records and the next
    // lock is found at index 2.
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_FALSE(locks[0].unlock);
    EXPECT_EQ(locks[0].flags, 0u);
    EXPECT_TRUE(locks[1].unlock);

    // A range of indices, read only.
    const uint16_t* second = mesh->LockIndices(LOCK_READONLY, 1, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second[0], 1);
    EXPECT_EQ(second[1], 0);
    mesh->UnlockIndices();
    // The record counts in bytes while LockIndices counts in indices: starting at index 1 gives
    // offset 2, and two indices give size 4.
    EXPECT_EQ(mesh->IndexBuffer()->Locks()[2].offset, 2u);
    EXPECT_EQ(mesh->IndexBuffer()->Locks()[2].size, 4u);
    EXPECT_EQ(mesh->IndexBuffer()->Locks()[2].flags, D3DLOCK_READONLY);
    // Past the end: nothing is locked.
    EXPECT_EQ(mesh->LockIndices(LOCK_WRITE, 2, 2), nullptr);
}

// Indices are 16 bits: every vertex up to 65535 is reachable, more are not.
TEST_F(MeshTest, SixteenBitIndicesLimitTheVertices)
{
    eHeldMesh mesh(new eMesh(false, false));
    mesh->Create(VF_POSITION, kMaxIndexedVertices, 3);
    uint16_t* indices = mesh->LockIndices(LOCK_WRITE, 0, 0);
    // The largest value a uint16_t holds. It addresses the last of the 65536 vertices, so the
    // limit is exact and not one too low.
    indices[0] = 65535;
    mesh->UnlockIndices();
    EXPECT_EQ(mesh->LockIndices(LOCK_READONLY, 0, 1)[0], 65535);
    mesh->UnlockIndices();

    // The mesh is created inside the callable so that its holder gives it back when the error is
    // thrown. Only the start of the text is compared, which leaves whatever follows the message
    // free.
    EXPECT_EQ(xTest::ErrorTextOf([] {
                  eHeldMesh big(new eMesh(false, false));
                  big->Create(VF_POSITION, kMaxIndexedVertices + 1, 3);
              }).rfind("65537 vertices: more than 16-bit indices reach (65536)", 0),
              0u);
    // Growing has to meet the same limit as creating: the mesh starts with a valid 3 vertices and
    // is refused only on Resize.
    EXPECT_EQ(xTest::ErrorTextOf([] {
                  eHeldMesh grown(new eMesh(false, false));
                  grown->Create(VF_POSITION, 3, 3);
                  grown->Resize(kMaxIndexedVertices + 1, 3);
              }).rfind("65537 vertices", 0),
              0u);
    EXPECT_EQ(xTest::ErrorTextOf([] {
                  eHeldMesh bad(new eMesh(false, false));
                  bad->Create(VF_POSITION, -1, 0);
              }).rfind("-1 vertices, 0 indices: invalid mesh size", 0),
              0u);
    // Without indices any count is fine.
    eHeldMesh points(new eMesh(false, false));
    // The same count that was refused above passes here, because with 0 indices nothing has to
    // address the vertices. No index buffer is made either.
    points->Create(VF_POSITION, kMaxIndexedVertices + 1, 0);
    EXPECT_EQ(points->IndexBuffer(), nullptr);
}

struct ePlacementCase {
    bool systemMemory, dynamic;
    D3DPOOL pool;
    uint32_t usage;
};

TEST_F(MeshTest, BufferPlacementFollowsTheFlags)
{
    // System memory decides the pool even for a dynamic mesh, while the usage follows the dynamic
    // flag alone. The first and third rows therefore share 0x208 but differ in their pool.
    const ePlacementCase cases[] = {
        {true, true, D3DPOOL_SYSTEMMEM, 0x208},
        {true, false, D3DPOOL_SYSTEMMEM, 0},
        {false, true, D3DPOOL_DEFAULT, 0x208},
        {false, false, D3DPOOL_MANAGED, 0},
    };
    for (const ePlacementCase& c : cases) {
        eHeldMesh mesh(new eMesh(c.systemMemory, c.dynamic));
        mesh->Create(VF_POSITION, 1, 0);
        EXPECT_EQ(mesh->VertexBuffer()->Pool(), c.pool);
        EXPECT_EQ(mesh->VertexBuffer()->Usage(), c.usage);
    }
}

TEST_F(MeshTest, ResizeOnlyGrows)
{
    eHeldMesh mesh(new eMesh(false, false));
    mesh->Create(VF_POSITION, 4, 6);
    // The raw buffer pointers serve as identity: an unchanged pointer shows that a resize kept the
    // buffer.
    IDirect3DVertexBuffer9* vertices = mesh->VertexBuffer();
    IDirect3DIndexBuffer9* indices = mesh->IndexBuffer();
    mesh->Resize(4, 6);
    mesh->Resize(2, 3);
    EXPECT_EQ(mesh->VertexBuffer(), vertices);
    EXPECT_EQ(mesh->IndexBuffer(), indices);
    // Only the index count exceeds what is there, so the vertex buffer must stay while the index
    // buffer grows to 12 * 2 = 24 bytes.
    mesh->Resize(4, 12);
    EXPECT_EQ(mesh->VertexBuffer(), vertices);
    EXPECT_EQ(mesh->IndexCount(), 12);
    EXPECT_EQ(mesh->IndexBuffer()->Length(), 24u);
}

// Two views share one lock, given back when the last one goes.
TEST_F(MeshTest, ViewsHoldOneLockTogether)
{
    eHeldMesh mesh(new eMesh(false, false));
    mesh->Create(VF_POSITION, 2, 0);
    {
        eVertices a = mesh->Vertices(0);
        {
            // Asks for the vertices while the first view still holds the lock, and the next line
            // copies that view. Neither may lock the buffer again or unlock it when it goes.
            eVertices b = mesh->Vertices(0);
            eVertices c = b;
            c[1].Position() = Vec3(7, 8, 9);
            EXPECT_EQ(a[1].Position().y, 8.0f);
            // Index 2 is one past the end and gives an accessor that reports itself invalid.
            EXPECT_FALSE(a[2].Valid());
        }
        EXPECT_TRUE(mesh->VertexBuffer()->IsLocked());
    }
    EXPECT_FALSE(mesh->VertexBuffer()->IsLocked());
    // One lock and one unlock for three views. A lock for each request would have left more
    // records.
    EXPECT_EQ(mesh->VertexBuffer()->Locks().size(), 2u);
}

TEST(VertexInfo, OffsetsFollowTheFormatBits)
{
    // Position takes 12 bytes, the normal 12 and one texture set 8, so the offsets are 0, 12 and
    // 24 and the size is 32.
    const eVertexInfo info(32, 0x13);  // position, normal, one texture set
    EXPECT_EQ(info.offsets[eVertexInfo::POSITION], 0);
    EXPECT_EQ(info.offsets[eVertexInfo::NORMAL], 12);
    EXPECT_EQ(info.offsets[eVertexInfo::TEX1], 24);
    for (const int absent : {eVertexInfo::WEIGHT1, eVertexInfo::BONES, eVertexInfo::COLOR1, eVertexInfo::COLOR2,
                             eVertexInfo::TEX2, eVertexInfo::TANGENT})
        EXPECT_EQ(info.offsets[absent], eVertexInfo::kAbsent);
    EXPECT_EQ(info.size, 32);
    EXPECT_EQ(VertexSizeByFormat(0x13), 32);
    // A size of 0 asks for the computed one. Two weights of 4 bytes follow the position at 12 and
    // 16, then the bones at 20, which gives 24 bytes.
    const eVertexInfo skinned(0, VF_POSITION | (2u << 9));
    EXPECT_EQ(skinned.offsets[eVertexInfo::WEIGHT2], 16);
    EXPECT_EQ(skinned.offsets[eVertexInfo::BONES], 20);
    EXPECT_EQ(skinned.size, 24);
}

// Instances share the template's buffers unless the key asks for copies.
TEST_F(MeshTest, InstancesShareOrCopyBuffers)
{
    eHeldMesh source(new eMesh(false, false));
    source->Create(VF_POSITION, 1, 3);
    // The view is a temporary, so its lock is gone at the end of this statement and the buffer is
    // unlocked before an instance is made from it.
    source->Vertices(0)[0].Position() = Vec3(1, 2, 3);
    for (const unsigned long key : {0ul, 12ul}) {
        {
            // The inner scope ends the instance before the count is checked again below. NewObject
            // and MakeInstance must get the same key.
            eHeldMesh copy(static_cast<eMesh*>(source->NewObject(key)));
            copy->MakeInstance(source.m, key);
            EXPECT_EQ(copy->VertexCount(), 1);
            EXPECT_EQ(copy->IndexCount(), 3);
            EXPECT_EQ(copy->VertexBufferObject() == source->VertexBufferObject(), key == 0);
            EXPECT_EQ(copy->IndexBufferObject() == source->IndexBufferObject(), key == 0);
            // Shared: the source's objects have a second holder (a count
            // of 0 is the first one alone).
            if (key == 0) {
                EXPECT_EQ(source->VertexBufferObject()->ReferenceCount(), 2);
                EXPECT_EQ(source->IndexBufferObject()->ReferenceCount(), 2);
            }
            // The position must arrive either way, read from the shared buffer for key 0 and from
            // the copied one for key 12.
            EXPECT_EQ(copy->Vertices(0)[0].Position().z, 3.0f);
        }
        // Once the instance is gone the source is the only holder again. Its count can then be 0
        // or 1, so the check accepts both.
        EXPECT_LE(source->VertexBufferObject()->ReferenceCount(), 1);
    }
}

// A mesh made while the device is lost keeps what was written into it
// until the device is found.
TEST(MeshWithoutDevice, KeepsItsBytesUntilTheDeviceIsFound)
{
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    // The device has to be lost before Create, so that the mesh starts out without a device
    // buffer.
    RenderObject_DeviceLost();
    eHeldMesh mesh(new eMesh(false, false));
    mesh->Create(VF_POSITION, 2, 3);
    EXPECT_EQ(mesh->VertexBuffer(), nullptr);
    // Works without a device buffer: the bytes go into memory that the mesh keeps, and they must
    // turn up in the buffer made once the device is found.
    mesh->Vertices(0)[1].Position() = Vec3(4, 5, 6);
    RenderObject_DeviceFound();
    ASSERT_NE(mesh->VertexBuffer(), nullptr);
    EXPECT_EQ(mesh->Vertices(0)[1].Position().y, 5.0f);
}

TEST(MeshKinds, EachKindAnswersItsRecord)
{
    eHeldMesh plain(CreateMesh(ChunkId("MESH")));
    eHeldMesh poly(CreateMesh(ChunkId("PM01")));
    EXPECT_EQ(plain->IR_Id(), ChunkId("MESH"));
    EXPECT_EQ(poly->IR_Id(), ChunkId("PM01"));
    EXPECT_EQ(ChunkId("MESH"), 0x4853454Du);  // the first character in the low byte
}

// Iterators walk the view; the end is no vertex.
TEST(VertexView, IteratesAPlainArray)
{
    // The padding makes the struct 20 bytes while its format needs only 16. The view must
    // therefore step by the size it is given, or the second position would be read from the wrong
    // place.
    struct eVertex {
        Vec3 position;
        eRGBAColor color;
        float pad;
    } vertices[3] = {{Vec3(1, 0, 0), xColors::RED, 0}, {Vec3(2, 0, 0), xColors::GREEN, 0}, {Vec3(3, 0, 0), xColors::BLUE, 0}};
    const eVertices view(vertices, 3, eVertexInfo(sizeof(eVertex), VF_POSITION | VF_COLOR1));
    float sum = 0;
    for (const eVertexConstAccessor v : view)
        sum += v.Position().x;
    EXPECT_EQ(sum, 6.0f);
    EXPECT_EQ(view[2].Color(), xColors::BLUE);
    // Dereferencing the end gives an invalid accessor instead of reading behind the array. Index
    // -1 and index 3 are treated the same way.
    EXPECT_FALSE((*view.end()).Valid());
    EXPECT_FALSE(view[-1].Valid());
    EXPECT_FALSE(view.Vertex(3).Valid());
    EXPECT_FALSE(view[0].Has(eVertexInfo::NORMAL));
}

// Arrays come from a pool of blocks of 128 and go back to it.
TEST(SkinMatrixArray, PoolBlocksAndFreedSlots)
{
    xInternal::eBlockPool<eSkinMatrixArray, 128> pool;
    std::vector<void*> arrays;
    // The first 128 allocations fill one block and the 129th opens the second.
    for (int i = 0; i < 129; ++i)
        arrays.push_back(pool.Allocate());
    EXPECT_EQ(pool.Blocks(), 2u);
    // The freed slot must be reused for the next request, so the number of blocks stays at two.
    pool.Free(arrays[5]);
    EXPECT_EQ(pool.Allocate(), arrays[5]);
    EXPECT_EQ(pool.Blocks(), 2u);

    auto* skin = new eSkinMatrixArray;
    (*skin)[3].Position() = Vec3(1, 2, 3);
    eSkinMatrixArray* copy = new eSkinMatrixArray(*skin);
    EXPECT_EQ((*copy)[3].Position().z, 3.0f);
    EXPECT_EQ(copy->Count(), eSkinMatrixArray::kSize);
    // Adds a second reference, so the first Release below leaves the array alive and the second
    // gives it up.
    skin->Capture();
    skin->Release();
    skin->Release();  // the last reference: back to the pool
    // Released after the other array, which makes this slot the next to be handed out.
    copy->Release();
    eSkinMatrixArray* again = new eSkinMatrixArray;
    EXPECT_EQ(again, copy);  // the slot freed last is handed out first
    // The reused slot last held a z of 3 in this matrix, so 0 shows that a new array is
    // initialized and does not inherit old contents.
    EXPECT_EQ((*again)[3].Position().z, 0.0f);
    again->Release();
}

// A kind that takes "VERT" chunks: a count and that many floats.
class eChunked : public eMesh {
public:
    eChunked() : eMesh(false, false) {}
    std::vector<std::string> seen;

protected:
    bool LoadChunk(xIo::eStream& stream, uint32_t id) override
    {
        if (id == ChunkId("LBEG") || id == ChunkId("LEND")) {
            seen.push_back(id == ChunkId("LBEG") ? "LBEG" : "LEND");
            return true;
        }
        // Refuses the id before reading anything further from the stream.
        if (id != ChunkId("VERT"))
            return false;
        // The chunk stores no byte length that could be skipped, so the count and exactly that
        // many floats have to be consumed. Otherwise the next id would be read from the middle of
        // the data.
        const int32_t count = stream.GetInt();
        for (int32_t i = 0; i < count; ++i)
            stream.GetFloat();
        seen.push_back("VERT");
        return true;
    }
};

// Copies each word in as four raw bytes with an explicit length, so zero bytes are kept. A word of
// 0 can stand for a count or for the float 0.
std::string Body(std::initializer_list<uint32_t> words)
{
    std::string bytes;
    for (const uint32_t w : words)
        bytes.append(reinterpret_cast<const char*>(&w), 4);
    return bytes;
}

TEST_F(MeshTest, LoadReadsChunksBetweenTheNotices)
{
    struct eCase {
        std::string body;
        std::vector<std::string> seen;
    };
    // An empty body still brings both notices. The second body holds a chunk with one float and a
    // chunk with none, so a count of 0 must lead straight on to the next id.
    const eCase cases[] = {
        {"", {"LBEG", "LEND"}},
        {Body({ChunkId("VERT"), 1, 0, ChunkId("VERT"), 0}), {"LBEG", "VERT", "VERT", "LEND"}},
    };
    for (const eCase& c : cases) {
        eChunked mesh;
        xIo::eBufferStream stream(c.body.data(), c.body.size());
        mesh.Load(stream);
        EXPECT_EQ(mesh.seen, c.seen);
    }
    // The first chunk is complete and accepted, which leaves the unknown id behind it as the only
    // cause of the error.
    const std::string bad = Body({ChunkId("VERT"), 0, ChunkId("XXXX")});
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  eChunked mesh;
                  xIo::eBufferStream stream(bad.data(), bad.size());
                  mesh.Load(stream);
              }).rfind("Invalid chunk in .PLY file!", 0),
              0u);
}

}  // namespace
