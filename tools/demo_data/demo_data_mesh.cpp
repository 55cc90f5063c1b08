// The poly-mesh body of a solid, chunk by chunk as the mesh reads it, and
// the container the render library's own Store writes around it.
#include "tools/demo_data/demo_data_mesh.h"

#include <cstdint>

#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/poly_mesh_submesh.h"

namespace DemoData {
namespace {

using xRender::xMesh::ChunkId;

// One set of texture coordinates, one bone weight.
constexpr uint32_t kTexcoordsOne = 1u << 4;
constexpr uint32_t kWeightsOne = 1u << 9;

// Collects the stored body by appending. Every writer returns the object, so a chained line reads
// left to right in stored order.
class Body {
public:
    Body& Word(uint32_t w) { return Raw(&w, 4); }
    Body& Half(uint16_t h) { return Raw(&h, 2); }
    Body& Byte(uint8_t b) { return Raw(&b, 1); }
    Body& Float(float f) { return Raw(&f, 4); }
    // A length byte, then the characters with no terminator: "castle_demo" is 11 and its letters.
    // A name may have at most 255 characters, the most that byte can count.
    Body& Text(const std::string& s)
    {
        Byte(uint8_t(s.size()));
        bytes.append(s);
        return *this;
    }
    Body& Raw(const void* p, size_t n)
    {
        bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string bytes;
};

// A mesh whose stored body is the one made here.
class WrittenMesh : public xRender::xMesh::eMesh {
public:
    explicit WrittenMesh(std::string body) : eMesh(false, false), body_(std::move(body)) {}
    void Save(xIo::eStream& stream) const override { stream.Write(body_.data(), int(body_.size())); }

private:
    std::string body_;
};

}  // namespace

std::string MeshContainer(const std::string& name, const Solid& solid, const std::vector<std::string>& skin)
{
    // This one flag decides the format bits, the sub-mesh flag, the slot list, the weights in each
    // vertex and the last chunk. They have to agree, so a change to one needs a look at the
    // others.
    const bool skinned = !skin.empty();
    const uint32_t format =
        xRender::VF_POSITION | xRender::VF_NORMAL | kTexcoordsOne | (skinned ? kWeightsOne : 0u);
    // The stride comes from the format, while the vertex loop below writes its fields by hand: 32
    // bytes for position, normal and texture coordinates, 40 with a weight and four bone bytes. A
    // field added to the loop needs its format bit as well.
    const auto size = uint16_t(xRender::VertexSizeByFormat(format));
    Body b;
    b.Word(ChunkId("BNDS"));
    for (const float f : {solid.min.x, solid.min.y, solid.min.z, solid.max.x, solid.max.y, solid.max.z})
        b.Float(f);
    // Three indices make a triangle, so a box with 36 indices counts 12. The counts here are 16
    // bits wide, which the vertex limit in MakeModels keeps sufficient for the vertices.
    b.Word(ChunkId("SUBM")).Half(uint16_t(format)).Half(0).Half(uint16_t(solid.indices.size() / 3)).Half(0);
    b.Half(uint16_t(solid.vertices.size()));
    b.Half(skinned ? xRender::xPolyMesh::eSMInfo::SUB_SKIN : 0);
    if (skinned) {
        // Slot i drives skin bone i (slot numbers count from 1).
        b.Byte(uint8_t(skin.size()));
        // For the skin "root body head" this writes 1 2 3.
        for (size_t i = 0; i < skin.size(); ++i)
            b.Byte(uint8_t(i + 1));
    }
    b.Text(name);
    b.Word(ChunkId("VERT")).Word(uint32_t(solid.vertices.size())).Half(size).Half(0);
    for (const Vertex& v : solid.vertices) {
        b.Float(v.position.x).Float(v.position.y).Float(v.position.z);
        if (skinned) {
            const uint8_t bones[4] = {v.bone, 0, 0, 0};
            // The first bone carries the whole weight and the other three entries stay 0, so a
            // vertex moves rigidly with its shape's bone.
            b.Float(1.0f).Raw(bones, 4);
        }
        b.Float(v.normal.x).Float(v.normal.y).Float(v.normal.z).Float(v.u).Float(v.v);
    }
    b.Word(ChunkId("INDX")).Word(uint32_t(solid.indices.size()));
    for (const uint16_t i : solid.indices)
        b.Half(i);
    if (skinned) {
        // The names keep the order of the slot list, so a shape's bone number, counted from 0,
        // picks the name at that place.
        b.Word(ChunkId("SKIN")).Word(uint32_t(skin.size()));
        for (const std::string& bone : skin)
            b.Text(bone);
    }
    xIo::eMemoryStream out;
    xRender::xMesh::Store(out, ChunkId("PM01"), eTag(name.c_str()), WrittenMesh(b.bytes));
    std::string bytes(size_t(out.Size()), '\0');
    out.Reset();
    out.Read(bytes.data(), out.Size());
    return bytes;
}

}  // namespace DemoData
