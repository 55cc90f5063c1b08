/*
 * Builds a mesh body as one growing string: small writers append raw values in the machine's byte
 * order, and the chunk writers put a four-letter tag before their fields. Each returns the body
 * itself, so the order of the chained calls is the order of the chunks. Made then loads a mesh
 * from whatever has been written so far.
 */
#pragma once
// A poly-mesh body written chunk by chunk at run time, for tests that load
// meshes without files.
//
//     xTest::eBody b;
//     b.Sub(xRender::VF_POSITION, 0, 1, 0, 3, 0, "stone").Vertices({...}).Indices({0, 1, 2});
//     xIo::eBufferStream stream(b.bytes.data(), b.bytes.size());
//     mesh->Load(stream);
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "geometry/vec3.h"
#include "io/buffer_stream.h"
#include "render/mesh/mesh.h"
#include "render/mesh/poly_mesh.h"
#include "render/mesh/poly_mesh_submesh.h"

namespace xTest {

// A poly-mesh body written chunk by chunk.
class eBody {
public:
    eBody& Word(uint32_t w) { return Bytes(&w, 4); }
    eBody& Half(uint16_t h) { return Bytes(&h, 2); }
    eBody& Byte(uint8_t b) { return Bytes(&b, 1); }
    // One length byte, then the characters without a terminating zero, so a text can have at most
    // 255 bytes: "stone" takes 6.
    eBody& Text(const std::string& s)
    {
        Byte(static_cast<uint8_t>(s.size()));
        bytes.append(s);
        return *this;
    }
    eBody& Floats(std::initializer_list<float> fs)
    {
        for (const float f : fs)
            Bytes(&f, 4);
        return *this;
    }
    eBody& Bytes(const void* data, size_t n)
    {
        bytes.append(static_cast<const char*>(data), n);
        return *this;
    }
    eBody& Bounds(const Vec3& min, const Vec3& max)
    {
        Word(xRender::xMesh::ChunkId("BNDS"));
        return Floats({min.x, min.y, min.z, max.x, max.y, max.z});
    }
    // The tag and six 16-bit fields take 16 bytes and the material follows, so an unskinned
    // "stone" chunk is 22 bytes long.
    eBody& Sub(uint16_t format, uint16_t firstFace, uint16_t faces, uint16_t firstVertex, uint16_t vertices,
               uint16_t flags, const std::string& material, std::vector<uint8_t> palette = {})
    {
        Word(xRender::xMesh::ChunkId("SUBM")).Half(format).Half(firstFace).Half(faces).Half(firstVertex).Half(vertices).Half(flags);
        // The palette goes in only with SUB_SKIN set; without the flag a palette passed in is
        // ignored. Its count is one byte, so at most 255 entries.
        if (flags & xRender::xPolyMesh::eSMInfo::SUB_SKIN) {
            Byte(static_cast<uint8_t>(palette.size()));
            for (const uint8_t b : palette)
                Byte(b);
        }
        return Text(material);
    }
    // Positions only (12 bytes each) unless the size says more.
    eBody& Vertices(const std::vector<Vec3>& positions, uint16_t size = 12)
    {
        Word(xRender::xMesh::ChunkId("VERT")).Word(static_cast<uint32_t>(positions.size())).Half(size).Half(0);
        for (const Vec3& p : positions) {
            Floats({p.x, p.y, p.z});
            // Zeros fill the rest of each vertex: size 32 leaves 20 after the position. The size
            // must be at least 12, or the difference turns into a huge count.
            bytes.append(size - 12, '\0');
        }
        return *this;
    }
    eBody& Indices(const std::vector<uint16_t>& indices)
    {
        // The count is of indices, not triangles: {0, 1, 2} writes 3.
        Word(xRender::xMesh::ChunkId("INDX")).Word(static_cast<uint32_t>(indices.size()));
        for (const uint16_t i : indices)
            Half(i);
        return *this;
    }
    eBody& Skin(const std::vector<std::string>& names)
    {
        Word(xRender::xMesh::ChunkId("SKIN")).Word(static_cast<uint32_t>(names.size()));
        for (const std::string& n : names)
            Text(n);
        return *this;
    }

    // A new poly mesh read from the body.
    xRender::xPolyMesh::ePolyMesh* Made() const
    {
        // Each call makes a separate mesh and leaves the body unchanged, so more chunks can be
        // added and loaded again.
        auto* mesh = new xRender::xPolyMesh::ePolyMesh(false);
        xIo::eBufferStream stream(bytes.data(), bytes.size());
        mesh->Load(stream);
        return mesh;
    }

    std::string bytes;
};

}  // namespace xTest
