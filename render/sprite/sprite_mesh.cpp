// The sprite mesh pool: meshes with a fixed index buffer of two triangles
// per sprite, written through vertex locks held until the frame's end or
// the end of an exclusive run.
#include "render/sprite/sprite_mesh.h"
#include "render/sprite/sprite_mesh_op.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/internal/render_settings.h"
#include "render/mesh/mesh.h"

namespace xRender::xSprite {

namespace {

constexpr xDebug::eWhere kTooManySprites{"sprite_mesh", 88};
constexpr xDebug::eWhere kTooManyMeshes{"sprite_mesh", 101};

xSet::eSet<int>& meshSize = xInternal::spriteMeshSize;
xSet::eSet<int>& meshMaxCount = xInternal::spriteMeshMaxCount;

class eSpriteMesh : public xMesh::eMesh {
public:
    explicit eSpriteMesh(int capacity) : eMesh(false, true), capacity_(capacity) {}

    // Room for n sprites at the used position, or null when they do not fit.
    eVertex* Alloc(int n)
    {
        if (VertexCount() == 0)
            Build();
        if (used_ + 4 * n > VertexCount())
            return nullptr;
        if (!locked_)
            locked_ = static_cast<eVertex*>(LockVertices(LOCK_NOOVERWRITE, 0, 0));
        return locked_ ? locked_ + used_ : nullptr;
    }
    void Unlock()
    {
        if (locked_)
            UnlockVertices();
        locked_ = nullptr;
    }
    int Capacity() const { return capacity_; }
    int used_ = 0;

private:
    void Build()
    {
        Create(kVertexFormat, 4 * capacity_, 6 * capacity_);
        uint16_t* index = LockIndices(LOCK_WRITE, 0, 0);
        if (!index)
            return;
        for (int k = 0; k < capacity_; ++k) {
            const auto v = static_cast<uint16_t>(4 * k);
            const uint16_t six[6] = {v, uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 1), uint16_t(v + 2),
                                     uint16_t(v + 3)};
            std::copy(six, six + 6, index + 6 * k);
        }
        UnlockIndices();
    }

    int capacity_;
    eVertex* locked_ = nullptr;
};

struct ePool {
    ~ePool() { Release(); }
    void SetUp()
    {
        current = 0;
        exclusive = -1;
        pending = -1;
    }
    void Release()
    {
        for (eSpriteMesh*& mesh : meshes) {
            mesh->Unlock();
            ReleaseReference(mesh);
        }
        meshes.clear();
        lastUse.clear();
        SetUp();
    }
    std::vector<eSpriteMesh*> meshes;
    size_t current = 0;
    int pending = -1;
    // The first mesh of the exclusive run, or -1.
    long exclusive = -1;
    // Sprites each mesh held in the last frame.
    std::vector<int> lastUse;
};

ePool pool;

// Sprites per mesh: at least one, and no more than 16-bit indices reach
// (the setting is clamped to that range too).
int Size() { return std::clamp(meshSize.Value(), 1, xMesh::kMaxIndexedVertices / 4); }

// A mesh at the current index, made when missing; false with the warning
// at the mesh limit.
bool EnsureMesh()
{
    if (pool.current < pool.meshes.size())
        return true;
    if (pool.meshes.size() >= static_cast<size_t>(std::max(1, meshMaxCount.Value()))) {
        xDebug::Warning(0, kTooManyMeshes, format("Trying to allocate more than %1% sprite meshes") % meshMaxCount.Value());
        return false;
    }
    pool.meshes.push_back(new eSpriteMesh(Size()));
    return true;
}

}  // namespace

int MeshMaxSize() { return Size(); }

eVertex* MeshAlloc(int count)
{
    pool.pending = -1;
    // No sprites take no room.
    if (count < 1)
        return nullptr;
    if (count > Size()) {
        xDebug::Warning(0, kTooManySprites,
                        format("Trying to allocate too many sprites at once %1% (max size %2%") % count % Size());
        return nullptr;
    }
    // Without a device there is nothing to draw into.
    if (!dev)
        return nullptr;
    for (;;) {
        if (!EnsureMesh())
            return nullptr;
        if (eVertex* room = pool.meshes[pool.current]->Alloc(count)) {
            pool.pending = count;
            return room;
        }
        // The rest of the refused mesh stays empty this frame.
        ++pool.current;
    }
}

void MeshEnd(ePrimitive* primitive, int count, bool insert)
{
    const int sprites = count > 0 ? count : pool.pending;
    if (!primitive || sprites <= 0 || pool.current >= pool.meshes.size()) {
        // A primitive handed over to be queued is ours to let go.
        if (insert)
            delete primitive;
        return;
    }
    eSpriteMesh* mesh = pool.meshes[pool.current];
    primitive->firstFace = mesh->used_ / 2;
    primitive->faceCount = 2 * sprites;
    primitive->firstVertex = mesh->used_;
    primitive->vertexCount = 4 * sprites;
    primitive->Mesh(mesh);
    mesh->used_ += 4 * sprites;
    pool.pending = -1;
    if (insert)
        primitive->Insert();
}

int MeshAvailableCount()
{
    if (pool.current >= pool.meshes.size())
        return Size();
    const eSpriteMesh* mesh = pool.meshes[pool.current];
    const int left = (mesh->VertexCount() - mesh->used_) / 4;
    return left > 0 && mesh->VertexCount() > 0 ? left : Size();
}

bool MeshBeginExclusive()
{
    if (!EnsureMesh())
        return false;
    if (pool.meshes[pool.current]->used_ > 0)
        ++pool.current;
    pool.exclusive = static_cast<long>(pool.current);
    return true;
}

void MeshEndExclusive()
{
    if (pool.exclusive >= 0)
        for (size_t i = static_cast<size_t>(pool.exclusive); i <= pool.current && i < pool.meshes.size(); ++i)
            pool.meshes[i]->Unlock();
    ++pool.current;
    pool.exclusive = -1;
}

void MeshFrameEnd()
{
    pool.lastUse.clear();
    for (eSpriteMesh* mesh : pool.meshes) {
        pool.lastUse.push_back(mesh->used_ / 4);
        mesh->Unlock();
        mesh->used_ = 0;
    }
    pool.SetUp();
}

void MeshSetUp() { pool.SetUp(); }

void eOp_SpriteMesh::Process() { MeshFrameEnd(); }
void eOp_SpriteMesh::DeviceFound() { MeshSetUp(); }
void eOp_SpriteMesh::DeviceLost() { MeshRelease(); }

void MeshRelease() { pool.Release(); }

string MeshStatistics()
{
    int sprites = 0;
    for (int use : pool.lastUse)
        sprites += use;
    string text = format("%1%x%2%, %3% (") % pool.lastUse.size() % Size() % sprites;
    for (size_t i = 0; i < pool.lastUse.size(); ++i) {
        const int capacity = pool.meshes[i]->Capacity();
        text += std::to_string(capacity > 0 ? pool.lastUse[i] * 100 / capacity : 0) + "%";
        if (i + 1 < pool.lastUse.size())
            text += ",";
    }
    return text + ")";
}

}  // namespace xRender::xSprite
