// The big mesh's chunk stream: what Save and FastSave write and what the
// loader hands LoadChunk. Counts read are checked against the bytes left
// before anything is sized, and indices and runs against the vertices and
// faces once the body is read; a damaged body is refused with a warning and
// leaves the mesh empty.
#include <cmath>
#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/outside_read.h"
#include "io/buffer_stream.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/stream.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "scene/view/view_big_mesh.h"

namespace xBigMesh {
namespace {

using xRender::xMesh::ChunkId;

constexpr xDebug::eWhere kObsolete{"view_polybig_mesh", 187};
constexpr xDebug::eWhere kBadBasis{"view_polybig_mesh", 201};
constexpr xDebug::eWhere kCorrupt{"view_polybig_mesh", 210};

// A run stored by a fast store while it held no face.
constexpr uint32_t kEmptyRun = 0xFFFFFFFF;
// The stored form of a run: format, first face, face count.
constexpr int kRunBytes = 10;
// The format of a body that named none: position, normal, first colour,
// one texture-coordinate set.
constexpr uint32_t kDefaultFormat = 0x17;

// The index is padded to three digits, so 7 gives "mtl_007". LoadMaterials drops this name when it
// reads a block, and pairs blocks with runs by their order instead.
string MaterialName(int index) { return format("mtl_%03d") % index; }

// True when count records of size bytes can still be read. A negative count is refused before the
// product is taken, and 64-bit operands keep a large 32-bit count from wrapping: 100 vertices of
// 32 bytes need 3200 bytes left.
bool Fits(const xIo::eStream& stream, int64_t count, int64_t size)
{
    return count >= 0 && size >= 0 && count * size <= stream.Left();
}

// The number of sets sits in bits 4 to 7 of the format: 0x17 gives 1.
int TexCoordSets(uint32_t format) { return static_cast<int>((format >> 4) & 0xF); }

}  // namespace

void eBigMesh::eSubMesh::Store(xIo::eStream& stream, const int* index) const
{
    if (Empty())
        return;
    // Load reads these fields back in the same order, as a word, two double words and a string;
    // the chunk id has been taken from the stream by then.
    stream << ChunkId("BSUB") << format << firstFace << faceCount << MaterialName(*index);
}

void eBigMesh::eSubMesh::Load(xIo::eStream& stream)
{
    format = stream.GetWord();
    firstFace = stream.GetDword();
    faceCount = stream.GetDword();
    const string name = xIo::eResourceName(stream.GetString());
    // The run lets go of what it held before the pointer to its material is overwritten.
    Free();
    material = xRender::xMaterial::LoadFromLibrary(name.c_str());
}

// Writes the part both stores share. The runs go ahead of the vertices, so on loading they set a
// format and a least stride first, and the VERT chunk then sets the stride its data was written
// with.
void eBigMesh::SaveMesh(xIo::eStream& stream) const
{
    stream << ChunkId("BNDS");
    stream.Write(&bound_, sizeof bound_);
    for (size_t k = 0; k < subMeshes_.size(); ++k) {
        const int index = static_cast<int>(k);
        subMeshes_[k].Store(stream, &index);
    }
    // A basis that is not valid gets no chunk, and the loader then keeps the one it has.
    if (basis_.Valid()) {
        stream << ChunkId("BAS2");
        stream.Write(basis_.v, sizeof basis_.v);
    }
    stream << ChunkId("VERT") << VertexCount() << Stride();
    if (!vertexData_.empty())
        stream.Write(vertexData_.data(), static_cast<int>(vertexData_.size()));
    // The count is of indices, three to a face, not of faces.
    stream << ChunkId("IND4") << static_cast<int>(indices_.size());
    if (!indices_.empty())
        stream.Write(indices_.data(), static_cast<int>(indices_.size() * sizeof(uint32_t)));
}

// Writes one block per run that is not empty. The blocks must stay in run order, because loading
// matches the first block to the first run and so on.
void eBigMesh::SaveMaterials(xIo::xSdl::eWriter& writer) const
{
    int k = 0;
    for (const eSubMesh& run : subMeshes_) {
        if (run.Empty())
            continue;
        xIo::xSdl::eWriter::eBlock blend(writer, "blend");
        writer << MaterialName(k++) << xIo::xSdl::endl;
        for (int slot = 0; slot < 2; ++slot) {
            const xRender::xBitmap::eBitmap* bitmap = run.material ? run.material->Bitmap(slot) : nullptr;
            // A run without material or bitmap still gets its block, with the name alone, so that
            // the blocks after it keep their places.
            if (bitmap)
                writer[slot == 0 ? "diffuse" : "diffuse1"]
                    << xIo::GetItem(string(bitmap->Name()), xIo::eItemNoExtension);
        }
    }
}

void eBigMesh::LoadMaterials(xIo::xSdl::eReader& reader)
{
    // The index moves on with every block, a skipped one included, so an unregistered class costs
    // only its own run the new material. Blocks beyond the last run are not read.
    size_t i = 0;
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end() && i < subMeshes_.size(); ++it, ++i) {
        it.MarkHandled();
        const string kind = it.Token().text;
        // A class nobody registered is passed over, as the library does.
        if (xRender::xMaterial::eStaticInfo::Find(kind.c_str()) == nullptr) {
            reader.SkipBlock(true);
            continue;
        }
        reader.GetString();
        eSubMesh& run = subMeshes_[i];
        // Held until it is read: an error in its text loses nothing.
        std::unique_ptr<xRender::xMaterial::eMaterial, void (*)(xRender::xMaterial::eMaterial*)> material(
            xRender::xMaterial::Create(kind.c_str()), [](xRender::xMaterial::eMaterial* m) { ReleaseReference(m); });
        // Loading comes before the run gives up its present material: if the text raises an error,
        // the run still has the one that Load found in the library.
        material->Load(reader);
        run.Free();
        // The reference passes from the holder to the run, so the holder's deleter no longer
        // releases it.
        run.material = material.release();
    }
}

void eBigMesh::Save(xIo::eStream& stream) const
{
    // Storing packs the mesh itself, as the editor expects of a stored
    // ground; meshes are never constant objects.
    auto* self = const_cast<eBigMesh*>(this);
    // Packing must come before SaveMesh, which writes the runs, vertices and indices as they
    // stand.
    self->Pack();
    SaveMesh(stream);
    std::unique_ptr<xIo::eStream> file(xIo::GetStream(xIo::eResourceName(".material"),
                                                      xIo::eModeWrite | xIo::eModeCreate, 32768));
    // The mesh is already in the stream here; when the material file cannot be opened, only the
    // material blocks are left out.
    if (!file)
        return;
    xIo::xSdl::eWriter writer(file.get());
    SaveMaterials(writer);
}

void eBigMesh::FastSave(xIo::eStream& stream) const
{
    // Empty runs keep their places with the mark of an empty run.
    eBigMesh& self = *const_cast<eBigMesh*>(this);
    // The true face counts, put back once both the runs and the materials are written. Until then
    // the mesh itself carries the marks, so nothing in between may use its runs as face ranges.
    std::vector<uint32_t> counts;
    for (eSubMesh& run : self.subMeshes_) {
        counts.push_back(run.faceCount);
        if (run.faceCount == 0)
            run.faceCount = kEmptyRun;
    }
    SaveMesh(stream);
    xIo::eMemoryStream text(256, -1);
    {
        // The writer lives in a scope of its own so that it is finished with the text before the
        // size is taken below.
        xIo::xSdl::eWriter writer(&text);
        SaveMaterials(writer);
    }
    for (size_t k = 0; k < counts.size(); ++k)
        self.subMeshes_[k].faceCount = counts[k];
    // Seven values of four bytes, the 28 that LoadChunk asks for, then two bytes per face. The
    // face lists of the cells are not written.
    stream << ChunkId("InfG") << grid_.columnBegin << grid_.rowBegin << grid_.columnEnd << grid_.rowEnd
           << grid_.lowestAltitude << grid_.highestAltitude << static_cast<uint32_t>(grid_.faceInfo.size());
    if (!grid_.faceInfo.empty())
        stream.Write(grid_.faceInfo.data(), static_cast<int>(grid_.faceInfo.size() * sizeof(uint16_t)));
    const int length = text.Size();
    stream << ChunkId("MTLS") << length;
    if (length > 0) {
        // Back to the start of the text, since writing left the position at its end.
        text.Reset();
        stream.CopyFrom(text, length);
    }
}

// Empties the mesh and passes over the rest of the stream. It returns true, so that LoadChunk can
// hand the result on as a chunk that was dealt with.
bool eBigMesh::Refuse(xIo::eStream& stream, const char* what)
{
    xDebug::Warning(0, kCorrupt, format("BigMesh body corrupt: %1%") % what);
    ReleaseSubMeshes();
    indices_.clear();
    vertexData_.clear();
    grid_.Clear();
    OwnCounts(0, 0);
    stream.Skip(stream.Left());
    return true;
}

// The tests build on each other: vertices, then indices, grid and runs. If the vertex data is
// dropped, the count becomes 0, any index is then out of range, no faces remain, and each run that
// had some is emptied.
void eBigMesh::CheckLoaded()
{
    const int stride = Stride();
    // A run read after the vertices can raise the stride: 100 vertices of 24 bytes fill 2400
    // bytes, but a run of 32-byte vertices makes 3200 expected.
    if (stride > 0 ? vertexData_.size() != static_cast<size_t>(VertexCount()) * static_cast<size_t>(stride)
                   : !vertexData_.empty()) {
        xDebug::Warning(0, kCorrupt, "BigMesh body corrupt: vertex size changed by a run");
        vertexData_.clear();
        OwnCounts(0, 0);
    }
    const uint32_t vertices = static_cast<uint32_t>(VertexCount());
    for (uint32_t v : indices_)
        if (v >= vertices) {
            xDebug::Warning(0, kCorrupt, format("BigMesh body corrupt: index %1% of %2% vertices") % v % vertices);
            // One bad index drops them all, and the grid with them, as its face info describes
            // those faces. The loop must end here because its iterators are no longer valid.
            indices_.clear();
            grid_.Clear();
            break;
        }
    const uint64_t faces = indices_.size() / 3;
    if (!grid_.faceInfo.empty() && grid_.faceInfo.size() != faces) {
        xDebug::Warning(0, kCorrupt, "BigMesh body corrupt: face info of other faces");
        grid_.Clear();
    }
    // The face at which the next run has to start when there is no grid: after runs of 100 and 50
    // faces it is 150.
    uint64_t next = 0;
    for (eSubMesh& run : subMeshes_) {
        // Without a stored grid the runs must follow each other.
        if (grid_.faceInfo.empty() && run.faceCount != 0 && run.firstFace != next) {
            xDebug::Warning(0, kCorrupt, format("BigMesh body corrupt: a run at face %1% after face %2%") %
                                             run.firstFace % next);
            run.faceCount = 0;
        }
        next += run.faceCount;
        // The sum is taken in 64 bits; in 32, a first face near the top of the range would wrap to
        // a small number and pass.
        if (uint64_t(run.firstFace) + run.faceCount > faces) {
            xDebug::Warning(0, kCorrupt, format("BigMesh body corrupt: faces %1% to %2% of %3%") % run.firstFace %
                                             (uint64_t(run.firstFace) + run.faceCount) % faces);
            run.firstFace = 0;
            run.faceCount = 0;
        }
    }
    OwnCounts(VertexCount(), static_cast<int>(indices_.size()));
}

bool eBigMesh::LoadChunk(xIo::eStream& stream, uint32_t id)
{
    // A new body starts without runs, because each BSUB chunk appends one to the list.
    if (id == ChunkId("LBEG")) {
        grid_.Clear();
        ReleaseSubMeshes();
    } else if (id == ChunkId("BNDS")) {
        if (!Fits(stream, 1, sizeof bound_))
            return Refuse(stream, "bound");
        else
            stream.Read(&bound_, sizeof bound_);
    } else if (id == ChunkId("BSUB")) {
        if (!Fits(stream, 1, kRunBytes + 1))
            return Refuse(stream, "run");
        eSubMesh& run = subMeshes_.emplace_back();
        run.Load(stream);
        const int size = xRender::VertexSizeByFormat(run.format);
        // The stride only grows here, to the largest run vertex met. The mesh takes over a run's
        // format only if that vertex fills the stride exactly, so a smaller run leaves the format
        // alone.
        if (size > Stride())
            VertexLayout(VertexFormat(), size);
        if (size == Stride())
            VertexLayout(run.format, Stride());
    } else if (id == ChunkId("BAS2")) {
        if (!Fits(stream, 1, sizeof basis_.v))
            return Refuse(stream, "basis");
        else
            stream.Read(basis_.v, sizeof basis_.v);
    } else if (id == ChunkId("VERT")) {
        if (!Fits(stream, 1, 8))
            return Refuse(stream, "vertices");
        const int32_t count = stream.GetInt();
        const int stride = stream.GetWord();
        // The stride was stored in four bytes; its second word is read only to move past it.
        stream.GetWord();
        if (count < 0 || (count > 0 && stride < 12) || !Fits(stream, count, stride))
            return Refuse(stream, string(format("%1% vertices of %2% bytes") % count % stride).c_str());
        VertexLayout(VertexFormat(), stride);
        vertexData_.resize(static_cast<size_t>(count) * static_cast<size_t>(stride));
        if (count != 0)
            stream.Read(vertexData_.data(), static_cast<int>(vertexData_.size()));
        OwnCounts(count, IndexCount());
    } else if (id == ChunkId("IND4")) {
        if (!Fits(stream, 1, 4))
            return Refuse(stream, "indices");
        const int32_t count = stream.GetInt();
        if (!Fits(stream, count, 4))
            return Refuse(stream, string(format("%1% indices") % count).c_str());
        indices_.resize(static_cast<size_t>(count));
        if (count != 0)
            stream.Read(indices_.data(), count * 4);
        OwnCounts(VertexCount(), count);
    } else if (id == ChunkId("InfG")) {
        if (!Fits(stream, 1, 28))
            return Refuse(stream, "grid");
        eInfoGrid& g = grid_;
        g.Clear();
        g.columnBegin = stream.GetInt();
        g.rowBegin = stream.GetInt();
        g.columnEnd = stream.GetInt();
        g.rowEnd = stream.GetInt();
        g.lowestAltitude = stream.GetFloat();
        g.highestAltitude = stream.GetFloat();
        // Widened before subtracting, since the difference of two 32-bit bounds may not fit in 32
        // bits.
        const int64_t width = int64_t(g.columnEnd) - g.columnBegin, height = int64_t(g.rowEnd) - g.rowBegin;
        const uint32_t count = stream.GetDword();
        if (width < 0 || height < 0 || width * height > eInfoGrid::MOST_CELLS || !Fits(stream, count, 2))
            return Refuse(stream, "grid");
        // The cells are made without faces; the stream holds only their bounds and the info per
        // face.
        g.cells.resize(static_cast<size_t>(width * height));
        g.faceInfo.resize(count);
        if (count != 0)
            stream.Read(g.faceInfo.data(), static_cast<int>(count * 2));
    } else if (id == ChunkId("MTLS")) {
        if (!Fits(stream, 1, 4))
            return Refuse(stream, "materials");
        const int32_t length = stream.GetInt();
        if (!Fits(stream, length, 1))
            return Refuse(stream, "materials");
        // The text is copied out first, so the reader works within this chunk's length and cannot
        // run into the chunk behind it.
        xIo::eMemoryStream text(256, -1);
        text.CopyFrom(stream, length);
        text.Reset();
        // A material text the reader cannot read refuses the body as any
        // other damaged chunk does.
        if (!xDebug::ReadOutside(kCorrupt, "BigMesh materials", [&] {
                xIo::xSdl::eReader reader(&text);
                LoadMaterials(reader);
            }))
            return Refuse(stream, "materials");
    } else if (id == ChunkId("INDX")) {
        // An older index chunk, read as absent.
    } else if (id == ChunkId("LEND")) {
        // The marks must go before CheckLoaded, which would take them for real counts and warn of
        // runs past the last face.
        for (eSubMesh& run : subMeshes_)
            if (run.faceCount == kEmptyRun)
                run.faceCount = 0;
        CheckLoaded();
        if (TexCoordSets(VertexFormat()) == 2) {
            xDebug::Warning(0, kObsolete, "BigMesh structure is obsolete. Resave map.");
            ConvertToOneTexCoord();
        }
        if (VertexFormat() == 0)
            VertexLayout(kDefaultFormat, Stride());
        // Compares the squared lengths of the two axes: 10 and 10.04 differ by about 0.8 and pass,
        // 10 and 10.1 differ by about 2 and the basis is adjusted.
        const Vec2 a = basis_.A(0), b = basis_.B(0);
        if (basis_.Valid() && std::fabs((b.x * b.x + b.y * b.y) - (a.x * a.x + a.y * a.y)) > 1.0f) {
            xDebug::Warning(0, kBadBasis, "Invalid mesh basis!");
            basis_.Adjust();
        }
        // Unlike LBEG, the end chunk also goes to the base class, after the checks and conversions
        // above are done.
        return eMesh::LoadChunk(stream, id);
    } else {
        return eMesh::LoadChunk(stream, id);
    }
    return true;
}

}  // namespace xBigMesh
