// Mesh container files: the table, the records and the cache of the last
// container read.
#include "render/mesh/mesh_container.h"

#include <memory>
#include <utility>

#include "base/check_point.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/outside_read.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/stream.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_kind.h"

namespace xRender::xMesh {

namespace {

constexpr xDebug::eWhere kBadFile{"mesh_serialize", 64};
constexpr xDebug::eWhere kNotOpened{"mesh_serialize", 58};
constexpr xDebug::eWhere kNoTable{"mesh_serialize", 68};
constexpr xDebug::eWhere kBadTable{"mesh_serialize", 75};
constexpr xDebug::eWhere kNotFound{"mesh_serialize", 101};
constexpr xDebug::eWhere kBadHeader{"mesh_serialize", 111};
constexpr xDebug::eWhere kUnknownType{"mesh_serialize", 116};
constexpr xDebug::eWhere kRefused{"mesh_serialize", 150};
constexpr int kReadBuffer = 32768;
// A table entry takes at least its name's length byte and its offset.
constexpr int kLeastEntry = 5;

// The folder part of a name, with its trailing "/"; empty without one.
string Folder(const string& name)
{
    const size_t slash = name.rfind('/');
    return slash == string::npos ? string() : name.substr(0, slash + 1);
}

// The title: after the last "/", up to the last ".".
string Title(const string& name)
{
    const size_t slash = name.rfind('/');
    string title = name;
    if (slash != string::npos)
        title = name.substr(slash + 1);
    const size_t dot = title.rfind('.');
    if (dot != string::npos)
        title.resize(dot);
    return title;
}

// The container read last, by its resolved name.
struct eCache {
    xIo::eName<xIo::eResourceNameTag> name{""};
    std::unique_ptr<eMeshContainer> container;
};
eCache cache;

}  // namespace

eMeshContainer::eMeshContainer(const xIo::eName<xIo::eResourceNameTag>& file) : file_(file)
{
    {
        const std::unique_ptr<xIo::eStream> in(xIo::GetStream(file, xIo::eModeRead, kReadBuffer));
        // Held by the repository but not to be opened (gone from the disk).
        if (!in)
            xDebug::Error(kNotOpened, format("Mesh file '%1%' cannot be opened") % file);
        bytes_.resize(static_cast<size_t>(in->Size()));
        in->Read(bytes_.data(), in->Size());
    }
    ReadTable();
}

eMeshContainer::eMeshContainer(const xIo::eName<xIo::eResourceNameTag>& file, std::vector<uint8_t> bytes)
    : bytes_(std::move(bytes)), file_(file)
{
    ReadTable();
}

void eMeshContainer::ReadTable()
{
    xIo::eBufferStream stream(bytes_.data(), bytes_.size());
    if (stream.Left() < 12 || stream.GetDword() != ChunkId("PMSH"))
        xDebug::Error(kBadFile, "Invalid mesh file format!");
    if (stream.GetDword() != ChunkId("MTBL"))
        xDebug::Error(kNoTable, "No mesh table!");
    const int32_t count = stream.GetInt();
    if (count < 0 || int64_t(count) * kLeastEntry > stream.Left())
        xDebug::Error(kBadTable, format("Mesh table corrupt: %1% entries in %2% bytes") % count % stream.Left());
    entries_.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        string name = stream.GetString();
        entries_.push_back({eTag(name), stream.GetInt(), 0});
    }
    if (stream.Enabled(xIo::eStateFailed))
        xDebug::Error(kBadTable, format("Mesh table corrupt: %1% entries run past the end") % count);
    const int table = stream.Position();
    const int size = static_cast<int>(bytes_.size());
    // Entries lie one after another, in ascending order: each runs to the
    // next one's offset, the last to the end of the file.
    for (size_t i = entries_.size(); i-- > 0;) {
        eEntry& entry = entries_[i];
        const int end = i + 1 == entries_.size() ? size : entries_[i + 1].offset;
        if (entry.offset < 0 || entry.offset > size - table)
            xDebug::Error(kBadTable, format("Mesh table corrupt: entry '%1%' at %2% outside the file") %
                                         entry.name.str() % entry.offset);
        if (table + entry.offset > end)
            xDebug::Error(kBadTable, format("Mesh table corrupt: entry '%1%' at %2% after the next one") %
                                         entry.name.str() % entry.offset);
        entry.offset += table;
        entry.size = end - entry.offset;
    }
}

eMesh* eMeshContainer::Find(const string& name) const
{
    const eTag tag(name);
    const eEntry* entry = nullptr;
    for (const eEntry& e : entries_)
        if (e.name == tag) {
            entry = &e;
            break;
        }
    if (entry == nullptr) {
        xDebug::Warning(0, kNotFound, format("Mesh '%1%' not found in container '%2%'") % name % file_);
        return nullptr;
    }
    xIo::eBufferStream body(bytes_.data() + entry->offset, static_cast<unsigned long>(entry->size));
    if (body.Left() < 8 || body.GetDword() != ChunkId("MESH"))
        xDebug::Error(kBadHeader, "Mesh header corrupt");
    std::unique_ptr<eMesh, void (*)(eMesh*)> mesh(CreateMesh(body.GetDword()),
                                                  [](eMesh* m) { ReleaseReference(m); });
    if (!mesh)
        xDebug::Error(kUnknownType, "Unknown mesh type");
    // Names inside the body are the container folder's; a body's errors
    // name the mesh and its file.
    struct ePath {
        ePath(const string& folder, const string& what)
        {
            xIo::xRepository::PushPath(folder);
            xDebug::xCheckPoint::eStack::Get().Push(what);
        }
        ~ePath()
        {
            xDebug::xCheckPoint::eStack::Get().Pop();
            xIo::xRepository::PopPath();
        }
    } path(Folder(file_), format("mesh '%1%' in \"%2%\"") % name % file_);
    mesh->Load(body);
    return mesh.release();
}

eMesh* Load(const xIo::eName<xIo::eResourceNameTag>& name)
{
    const xIo::eName<xIo::eResourceNameTag> file(Folder(name) + ".mesh");
    const xIo::eName<xIo::eResourceNameTag> resolved = xIo::xRepository::Name(file);
    const string title = Title(name);
    eMesh* mesh = nullptr;
    // A damaged container or record is the map's or the mod's: it is
    // reported and refused, and the caller goes on without the mesh.
    const string what = format("mesh '%1%' in \"%2%\"") % title % file;
    xDebug::ReadOutside(kRefused, what.c_str(), [&] {
        if (!cache.container || resolved != cache.name) {
            cache.container.reset();
            cache.name = resolved;
            cache.container = std::make_unique<eMeshContainer>(file);
        }
        mesh = cache.container->Find(title);
    });
    return mesh;
}

void Store(xIo::eStream& stream, uint32_t type, const eTag& name, const eMesh& mesh)
{
    stream << ChunkId("PMSH") << ChunkId("MTBL") << int32_t(1);
    stream.WriteString(name.str());
    stream << int32_t(0) << ChunkId("MESH") << type;
    mesh.Save(stream);
}

}  // namespace xRender::xMesh
