#pragma once
// Mesh container files: one ".mesh" file per folder of the resource tree,
// holding named meshes of any registered kind. The name "models/tree/trunk"
// is the mesh "trunk" of "models/tree/.mesh".
//
//     xRender::xMesh::eMesh* mesh = xRender::xMesh::Load("/models/tree/trunk");   // null: not there
//     xRender::xMesh::Store(stream, xRender::xMesh::ChunkId("PM01"), eTag("trunk"), *mesh);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "io/name.h"
#include "loombase/tag.h"
#include "render/render_api.h"

namespace xIo {
class eStream;
}

namespace xRender::xMesh {

class eMesh;

class RENDER_API eMeshContainer {
public:
    // One mesh record of the file.
    struct eEntry {
        eTag name;
        int32_t offset;  // from the start of the file
        int32_t size;
    };

    // Reads the whole file and its table; a damaged file is an error.
    explicit eMeshContainer(const xIo::eName<xIo::eResourceNameTag>& file);
    // Over the bytes of the file of that name, read already.
    eMeshContainer(const xIo::eName<xIo::eResourceNameTag>& file, std::vector<uint8_t> bytes);
    eMeshContainer(const eMeshContainer&) = delete;
    eMeshContainer& operator=(const eMeshContainer&) = delete;
    virtual ~eMeshContainer() = default;

    // A new mesh read from the entry of the name (case does not matter);
    // null, with a warning, when the table has no such entry.
    eMesh* Find(const string& name) const;

    const std::vector<eEntry>& Entries() const { return entries_; }
    const xIo::eName<xIo::eResourceNameTag>& FileName() const { return file_; }

private:
    void ReadTable();

    std::vector<eEntry> entries_;
    std::vector<uint8_t> bytes_;
    xIo::eName<xIo::eResourceNameTag> file_;
};

// The mesh of a resource name: the entry named by the title in the
// container of the name's folder. The caller owns the mesh; null when the
// container has no such entry or when the container or the record is
// damaged (reported as a warning with the mesh and its file). The last container read is kept while
// requests come from its folder.
RENDER_API eMesh* Load(const xIo::eName<xIo::eResourceNameTag>& name);
// Writes a container of one entry: the name, the kind and the mesh's body.
RENDER_API void Store(xIo::eStream& stream, uint32_t type, const eTag& name, const eMesh& mesh);

}  // namespace xRender::xMesh
