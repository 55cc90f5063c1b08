// Reading the sky's entry of its folder's mesh container. Every offset and
// count read is checked against the file before it is used.
#include "scene/env/internal/env_sky_mesh.h"

#include <memory>
#include <vector>

#include "base/text.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "render/mesh.h"

namespace xScene::xEnvironment::xInternal {
namespace {

using xRender::xMesh::ChunkId;

// The smallest table entry: an empty name and its offset.
constexpr int kMinEntry = 5;
// "MESH" and the kind's id.
constexpr int kRecordHead = 8;

// Keeps the folder pushed on the repository's path for a scope, so that the push is undone even
// when loading throws.
struct ePathScope {
    explicit ePathScope(const string& folder) { xIo::xRepository::PushPath(xIo::eResourceName(folder)); }
    ~ePathScope() { xIo::xRepository::PopPath(); }
    ePathScope(const ePathScope&) = delete;
    ePathScope& operator=(const ePathScope&) = delete;
};

}  // namespace

xRender::xMesh::eMesh* LoadSkyMesh(const string& folder)
{
    const std::unique_ptr<xIo::eStream> file(
        xIo::GetStream(xIo::eResourceName(folder + ".mesh"), xIo::eModeRead, xIo::defaultBufferSize));
    return file ? ReadSkyMesh(*file, folder) : nullptr;
}

xRender::xMesh::eMesh* ReadSkyMesh(xIo::eStream& stream, const string& folder)
{
    xIo::eStream* const file = &stream;
    if (file->Left() < 12 || file->GetDword() != ChunkId("PMSH") || file->GetDword() != ChunkId("MTBL"))
        return nullptr;
    const int32_t count = file->GetInt();
    // An entry takes at least 5 bytes, so with 50 bytes left a count of 11 is refused before the
    // loop starts.
    if (count < 0 || count > file->Left() / kMinEntry)
        return nullptr;
    std::vector<uint32_t> offsets;
    int found = -1;
    for (int32_t i = 0; i < count; ++i) {
        string name = file->GetString();
        if (file->Eos() || file->Left() < 4)
            return nullptr;
        offsets.push_back(file->GetDword());
        AsciiLower(&name);
        // The first match wins, but the loop reads on: the next entry's offset is needed, and the
        // records start only after the whole table.
        if (found < 0 && name == "sky")
            found = i;
    }
    if (found < 0)
        return nullptr;
    // Offsets count from the table's end, where the stream now stands. With the table ending at 40
    // and offsets 0 and 100, the first record spans 40 to 140; the last one runs to the end of the
    // file.
    const int64_t table = file->Position();
    const int64_t size = table + file->Left();
    const int64_t begin = table + offsets[size_t(found)];
    const int64_t end = found + 1 < count ? table + offsets[size_t(found) + 1] : size;
    // Offsets that run backwards make the difference negative and are refused here as well; the
    // 64-bit sums keep large offsets from wrapping.
    if (end > size || end - begin < kRecordHead)
        return nullptr;
    file->Seek(int(begin), xIo::eSeekBegin);
    if (file->GetDword() != ChunkId("MESH") || file->GetDword() != ChunkId("MESH"))
        return nullptr;
    const int length = int(end - begin - kRecordHead);
    // A record that is nothing but its head has length 0; the stream is still given a size of 1.
    xIo::eMemoryStream body(length > 0 ? length : 1);
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    file->Read(bytes.data(), length);
    body.Write(bytes.data(), length);
    body.Trunc();
    body.Reset();
    auto mesh = std::make_unique<xRender::xMesh::eMesh>(false, false);
    const ePathScope path(folder);
    // Load gets a copy holding this record's body alone, so it cannot read on into the next entry.
    mesh->Load(body);
    return mesh.release();
}

}  // namespace xScene::xEnvironment::xInternal
